// Entry validation of the twenty analysis boxes, the readiness gate of Read Data and the workflow
// state that the change handling compares.
//
// Every change of a box's text, typed or assigned by code, runs the same steps on that box:
// checkentry (an invalid text is reported and the box emptied, which runs the handling again for
// the empty box), Clear and Show results disabled, checkready (boxes the ionic-strength equation
// may require), edittail, and checkempty (required boxes other than sulphate and chloride).
#include "app.h"
#include "ctlgroups.h"

namespace {

const std::string invalidtitle = "Invalid input data";
const std::string notanumber = "You must enter a number!";
const std::string phoutofrange = "pH must be a positive number up to 14 .";

// Which of the shared steps a box runs besides checkentry and edittail.
enum class boxrole {
    required,  // checkready and checkempty
    anion,     // txtcl, txtso4: checkready (with its Larson-Skold step), no checkempty
    optional,  // neither
};

void entrychange(frmMain& m, textbox& box, boxrole role)
{
    if (!m.checkentry(box))
        return;
    m.cmdclear().setenabled(false);
    m.cmdshow().setenabled(false);
    if (role != boxrole::optional)
        m.checkready(box);
    m.edittail();
    if (role == boxrole::required)
        m.checkempty(box);
}

// The readiness gates: the boxes each ionic-strength equation needs before Read Data.
constexpr ctlnames lewisset = {"txtt", "txtph", "txtalk", "txtca"};
constexpr ctlnames langset = {"txtt", "txtph", "txtalk", "txtca", "txttds"};
constexpr ctlnames langlrset = {"txtt", "txtph", "txtalk", "txtca", "txttds", "txtcl", "txtso4"};
constexpr ctlnames russet = {"txtt", "txtph", "txtalk", "txtca", "txtec"};
constexpr ctlnames ruslrset = {"txtt", "txtph", "txtalk", "txtca", "txtec", "txtcl", "txtso4"};

}  // namespace

bool frmMain::checkentry(textbox& box)
{
    const std::string text = box.text();
    if (text.empty())
        return true;
    const std::optional<double> v = strictnumber(text);
    const char* refusal = nullptr;
    if (!v)
        refusal = notanumber.c_str();
    else if (box.name() == "txtph" && (*v <= 0 || *v > 14))
        refusal = phoutofrange.c_str();
    if (!refusal)
        return true;
    svc().msgbox(refusal, msgicon::information, invalidtitle);
    // Emptying runs this box's handling again, for the empty text, which brings the commands
    // into line with an empty box; this rejected run does nothing more.
    box.settext("");
    return false;
}

void frmMain::checkready(textbox& box)
{
    const std::string& name = box.name();
    auto gate = [this](bool isfilled, bool disablecalc) {
        if (!isfilled)
            return;
        setstate(streadytoread);
        cmdread().setenabled(true);
        if (disablecalc)
            cmdcalc().setenabled(false);
    };
    const bool anionbox = name == "txtcl" || name == "txtso4";

    // Sulphate and chloride first answer to the applied Larson-Skold selection, whatever the
    // equation: the ratio cannot be formed without both.
    if (anionbox && app.options.islr) {
        gate(filled(*this, langlrset), true);
        if (txtcl().text().empty() || txtso4().text().empty())
            cmdread().setenabled(false);
    }

    const ionicflags& eq = app.ionic;
    if (eq.islewis) {
        if (!anionbox && name != "txttds" && name != "txtec")
            gate(filled(*this, lewisset), true);
    } else if (eq.islang) {
        // The Langelier columns follow the applied selection and never disable Calculate.
        if (name == "txtec" || anionbox)
            return;
        if (app.options.islr)
            gate(filled(*this, langlrset, name), false);
        else
            gate(filled(*this, langset), false);
    } else if (eq.isrus) {
        // The applied selection, as under Langelier: the boxes waited for are the ones the entry
        // layout opened for it.
        const bool lr = app.options.islr;
        if (name == "txtec" && lr) {
            if (filled(*this, russet))
                setstate(streadytoread);
            gate(filled(*this, ruslrset), true);
        } else if (lr && name != "txttds") {
            gate(filled(*this, ruslrset), true);
        } else {
            gate(filled(*this, russet), true);
        }
    }
}

void frmMain::edittail()
{
    const std::string s = state();
    if (s == streadytocalc) {
        cmdcalc().setenabled(false);
    } else if (s == stanalysed) {
        cmdread().setenabled(true);
        cmdcalc().setenabled(false);
        mnusettingis().setenabled(true);
        mnusittingac().setenabled(true);
    }
    // A chart of the last sweep no longer matches the analysis being edited.
    if (app.options.sweepon())
        enablegraph(false);
}

void frmMain::checkempty(textbox& box)
{
    if (box.text().empty())
        cmdread().setenabled(false);
}

void frmMain::txtt_Change() { entrychange(*this, txtt(), boxrole::required); }
void frmMain::txtph_Change() { entrychange(*this, txtph(), boxrole::required); }
void frmMain::txtalk_Change() { entrychange(*this, txtalk(), boxrole::required); }
void frmMain::txtca_Change() { entrychange(*this, txtca(), boxrole::required); }
void frmMain::txttds_Change() { entrychange(*this, txttds(), boxrole::required); }
void frmMain::txtec_Change() { entrychange(*this, txtec(), boxrole::required); }
void frmMain::txtcl_Change() { entrychange(*this, txtcl(), boxrole::anion); }
void frmMain::txtso4_Change() { entrychange(*this, txtso4(), boxrole::anion); }
void frmMain::txtmg_Change() { entrychange(*this, txtmg(), boxrole::optional); }
void frmMain::txtk_Change() { entrychange(*this, txtk(), boxrole::optional); }
void frmMain::txtna_Change() { entrychange(*this, txtna(), boxrole::optional); }
void frmMain::txtzn_Change() { entrychange(*this, txtzn(), boxrole::optional); }
void frmMain::txtmn_Change() { entrychange(*this, txtmn(), boxrole::optional); }
void frmMain::txtfe_Change() { entrychange(*this, txtfe(), boxrole::optional); }
void frmMain::txtal_Change() { entrychange(*this, txtal(), boxrole::optional); }
void frmMain::txthco3_Change() { entrychange(*this, txthco3(), boxrole::optional); }
void frmMain::txtco3_Change() { entrychange(*this, txtco3(), boxrole::optional); }
void frmMain::txtno2_Change() { entrychange(*this, txtno2(), boxrole::optional); }
void frmMain::txtno3_Change() { entrychange(*this, txtno3(), boxrole::optional); }
void frmMain::txtf_Change() { entrychange(*this, txtf(), boxrole::optional); }
