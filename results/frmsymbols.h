#pragma once
// The symbol window: a fixed legend of the symbols of the equilibrium-data window. Nothing in it
// changes while it is open.

#include "forms.h"
#include "frmMain.h"

class tidewell;

class frmsymbols : public form {
public:
    explicit frmsymbols(tidewell& app);
    tidewell& app;

protected:
    formdesign makeformdesign() const override;
    std::vector<design> makedesign() const override;
};
