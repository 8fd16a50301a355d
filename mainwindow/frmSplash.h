#pragma once
// The splash window shown for three seconds at start-up.

#include "forms.h"
#include "frmMain.h"

class mainapp;

class frmSplash : public form {
public:
    explicit frmSplash(mainapp& app);
    mainapp& app;

    TW_CTL(frame, fraMainFrame)
    TW_CTL(picture, Image1)
    TW_CTL(label, lblProductName)
    TW_CTL(label, lblPlatform)
    TW_CTL(label, lblVersion)
    TW_CTL(label, lblLicenseTo)

protected:
    formdesign makeformdesign() const override;
    std::vector<design> makedesign() const override;
    void formload() override;
};
