#pragma once
// The About box, shown modal over the main window.

#include "forms.h"
#include "frmMain.h"

class mainapp;

class frmAbout : public form {
public:
    explicit frmAbout(mainapp& app);
    mainapp& app;

    TW_CTL(picture, Image1)
    TW_CTL(label, lblTitle)
    TW_CTL(label, lblVersion)
    TW_CTL(label, lblDescription)
    TW_CTL(line, Line1)
    TW_CTL(button, cmdOK)

    void cmdOK_Click();

protected:
    formdesign makeformdesign() const override;
    std::vector<design> makedesign() const override;
    void formload() override;
};
