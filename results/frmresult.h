#pragma once
// The results window: the eight indices at the measured pH, one value box per index, and one
// interpretation button per index whose background gives the verdict of the interpretation table.
// A click on such a button shows the index's interpretation; "&More results" opens the
// equilibrium data.

#include <string>

#include "forms.h"
#include "frmMain.h"
#include "indexdef.h"

class tidewell;

class frmresult : public form {
public:
    explicit frmresult(tidewell& app);
    tidewell& app;

    // The interpretation text last built by an interpretation button; empty until the first click.
    std::string interptext;

    TW_CTL(frame, fraindex)
    TW_CTL(label, lbllan)
    TW_CTL(textbox, txtlan)
    TW_CTL(label, lblryz)
    TW_CTL(textbox, txtryz)
    TW_CTL(label, lblpor)
    TW_CTL(textbox, txtpor)
    TW_CTL(label, lbllr)
    TW_CTL(textbox, txtlr)
    TW_CTL(label, lblai)
    TW_CTL(textbox, txtai)
    TW_CTL(label, lbldfi)
    TW_CTL(textbox, txtdfi)
    TW_CTL(label, lblsl)
    TW_CTL(textbox, txtsl)
    TW_CTL(label, lblme)
    TW_CTL(textbox, txtme)
    TW_CTL(frame, frainter)
    TW_CTL(label, Label1)
    TW_CTL(button, cmdlan)
    TW_CTL(button, cmdri)
    TW_CTL(button, cmdpor)
    TW_CTL(button, cmdlr)
    TW_CTL(button, cmdai)
    TW_CTL(button, cmddfi)
    TW_CTL(button, cmdsl)
    TW_CTL(button, cmdme)
    TW_CTL(button, cmdmore)

    // An index's controls by its description.
    label& indexlabel(indexid id) { return ctl<label>(indexdefof(id).label); }
    textbox& indexbox(indexid id) { return ctl<textbox>(indexdefof(id).box); }
    button& indexbutton(indexid id) { return ctl<button>(indexdefof(id).button); }

    // "&More results": fills both result windows again and shows the equilibrium data.
    void cmdmore_Click();
    // The interpretation buttons.
    void cmdlan_Click();
    void cmdri_Click();
    void cmdpor_Click();
    void cmdai_Click();
    void cmddfi_Click();
    void cmdlr_Click();
    void cmdme_Click();
    void cmdsl_Click();

    // What every interpretation button does for its index: disables Calculate, shows the
    // interpretation window with the index's caption, and gives it the colour and text of the
    // row that decides element 0 of the index's step array.
    void interpret(indexid id);
    // Where the interpretation window opens: beside this window, right or left of it, where the
    // screen allows; else below or above it; else below the interpretation buttons. Nowhere
    // clear of them, the platform places it.
    void placeinterpretation();

protected:
    formdesign makeformdesign() const override;
    std::vector<design> makedesign() const override;
};
