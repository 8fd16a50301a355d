#pragma once
// The interpretation window: one read-only text box with the interpretation of one index. Its own
// background, the index row's colour, shows in the strip right of the text box. One window serves
// all eight indices; each interpretation button replaces its caption, colour and text.

#include "forms.h"
#include "frmMain.h"

class tidewell;

class frmenterper : public form {
public:
    explicit frmenterper(tidewell& app);
    tidewell& app;

    TW_CTL(textbox, Text1)

protected:
    formdesign makeformdesign() const override;
    std::vector<design> makedesign() const override;
};
