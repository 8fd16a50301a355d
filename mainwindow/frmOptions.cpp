// The Options dialog's wiring and commands: the tab pages, the sweep switch, the sweep boxes'
// typing checks, and OK and Apply, which store the index flags, lay out the Larson-Skold boxes and
// check that the whole pH sweep stays within the pH scale.
//
// The sweep boxes are settings as they stand (Calculate reads them), so each box refuses a text
// at once rather than at OK; OK and Apply then only check that the sweep, built by repeated
// addition as Calculate builds it, never passes pH 14.
#include <cmath>
#include <optional>
#include <string>

#include "ctlgroups.h"
#include "frmMain.h"
#include "frmOptions.h"
#include "indexdef.h"
#include "keycodes.h"

namespace {

const std::string notpositive = "You must enter a positive number!";
const std::string incrementrange = " pH increment must be between 0.1  up to 2 .";
const std::string startrange = "initial pH must be between 1 to 14 .";
const std::string notinteger = "You must enter an integer positive number!";
// Names maxsteps in words, as the caption of lblnum2 does.
const std::string steprange = "Step numbers must be a whole number from 1 to 140.";
const std::string sweepmissing = "you should enter initial pH,pH increment and step numbers values";
const std::string firstabove14 = "pH should not be more than 14";

constexpr double phceiling = 14; // no sweep value may lie above the pH scale

void tell(frmOptions& d, const std::string& text)
{
    d.svc().msgbox(text, msgicon::none, apptitle);
}

// Each check returns the message that refuses the text, or nothing when it passes; an empty box
// always passes.
std::optional<std::string> startverdict(const std::string& text)
{
    if (text.empty())
        return {};
    const std::optional<double> x = strictnumber(text);
    if (!x)
        return notpositive;
    if (*x < 1 || *x > phceiling)
        return startrange;
    return {};
}

// A lone decimal separator is the start of ".5" (",5" with a decimal comma); 0 and negative
// increments are not range-checked.
std::optional<std::string> incrementverdict(const std::string& text)
{
    if (text.empty() || text == getnumlocale().decimal)
        return {};
    const std::optional<double> x = strictnumber(text);
    if (!x)
        return notpositive;
    if (*x > 0 && (*x < 0.1 || *x > 2))
        return incrementrange;
    return {};
}

std::optional<std::string> stepverdict(const std::string& text)
{
    if (text.empty())
        return {};
    const std::optional<double> x = strictnumber(text);
    if (!x)
        return notpositive;
    if (std::floor(*x) != *x)
        return notinteger;
    if (*x < 1 || *x > maxsteps)
        return steprange;
    return {};
}

// Emptying the box raises its change handling again, which finds it empty and passes.
void typingcheck(frmOptions& d, textbox& box, std::optional<std::string> (*verdict)(const std::string&))
{
    if (const std::optional<std::string> refusal = verdict(box.text())) {
        tell(d, *refusal);
        box.settext("");
    }
}

void paintyellow(frmMain& m)
{
    m.txtcl().setbackcolor(colyellow);
    m.txtso4().setbackcolor(colyellow);
}

// The anion frame with the sulphate and chloride boxes and labels that the Larson-Skold ratio reads.
void enableanions(frmMain& m, bool on)
{
    enable({m.frmanions, m.txtcl, m.txtso4, m.lblcl, m.lblso4}, on);
}

// With Larson-Skold the ratio needs sulphate and chloride, which are not entered yet.
void anionsforlr(frmMain& m)
{
    enableanions(m, true);
    paintyellow(m);
    m.cmdread().setenabled(false);
}

// The sweep check of OK and Apply. False when it refused the sweep; the dialog then stays open.
bool checksweep(frmOptions& d)
{
    frmMain& m = d.mainform;
    textbox& start = d.txtinitialph();
    textbox& increment = d.txtincrementph();
    textbox& steps = d.txtstep();
    if (start.text().empty() || increment.text().empty() || steps.text().empty()) {
        tell(d, sweepmissing);
        return false;
    }
    // The typing checks let only a lone decimal separator through that is not a number; a box
    // filled past them is refused with the message its typing check would give.
    const std::optional<double> x0 = strictnumber(start.text());
    if (!x0) {
        tell(d, notpositive);
        return false;
    }
    m.eng.initialph = *x0;
    const std::optional<double> dx = strictnumber(increment.text());
    if (!dx) {
        tell(d, notpositive);
        return false;
    }
    if (const std::optional<std::string> refusal = stepverdict(steps.text())) {
        tell(d, *refusal);
        return false;
    }
    const int n = wholenumber(*strictnumber(steps.text()));

    // Repeated addition, as the sweep itself steps, so that the last value checked is the last
    // value calculated: 2 + 30 x 0.4 lands just above 14 this way.
    d.sweepph[0] = *x0;
    for (int k = 1; k <= n; ++k) {
        d.sweepph[static_cast<size_t>(k)] = d.sweepph[static_cast<size_t>(k - 1)] + *dx;
        if (d.sweepph[static_cast<size_t>(k)] > phceiling) {
            if (k == 1) {
                tell(d, firstabove14);
            } else {
                tell(d, "Step numbers must be less than " + std::to_string(n) + " , " + std::to_string(k - 1) +
                            " is better.");
                steps.settext("");
            }
            return false;
        }
    }
    m.cmdread().setenabled(true);
    return true;
}

} // namespace

frmOptions::frmOptions(windows& sys, frmMain& m, const ionicflags& eq) : form(sys, "frmOptions"), mainform(m), ionic(eq)
{
    on(tbsOptions, "click", [this] { tbsOptions_Click(); });
    on(chkphsweep, "click", [this] { chkphsweep_Click(); });
    on(txtinitialph, "change", [this] { txtinitialph_Change(); });
    on(txtincrementph, "change", [this] { txtincrementph_Change(); });
    on(txtstep, "change", [this] { txtstep_Change(); });
    on(cmdOK, "click", [this] { cmdOK_Click(); });
    on(cmdApply, "click", [this] { cmdApply_Click(); });
    on(cmdCancel, "click", [this] { cmdCancel_Click(); });
}

void frmOptions::open()
{
    if (iscompact(svc().screen())) {
        settop(1500);
        setleft(2500);
    }
    show();
}

void frmOptions::tbsOptions_Click()
{
    frame* pages[] = {&picoptions0(), &picoptions1()};
    const int count = static_cast<int>(tbsOptions().tabs().size());
    const int shown = tbsOptions().selected() - 1;
    for (int i = 0; i < count && i < 2; ++i) {
        frame& p = *pages[i];
        if (i == shown) {
            p.setleft(120);
            p.setwidth(4965);
            p.settop(480);
            p.setheight(3180);
            p.setenabled(true);
        } else {
            p.setleft(-20000);
            p.setenabled(false);
        }
    }
}

void frmOptions::chkphsweep_Click()
{
    enable({frasweep, txtinitialph, txtincrementph, txtstep, lblini, lblnum, lblstep, lblini2, lblnum2, lblstep2},
           sweepon());
}

void frmOptions::txtinitialph_Change()
{
    typingcheck(*this, txtinitialph(), startverdict);
}
void frmOptions::txtincrementph_Change()
{
    typingcheck(*this, txtincrementph(), incrementverdict);
}
void frmOptions::txtstep_Change()
{
    typingcheck(*this, txtstep(), stepverdict);
}

namespace {

// OK and Apply set the index flags from their boxes in this order.
constexpr indexorder flagorder{indexid::li, indexid::ri, indexid::psi, indexid::lr,
                               indexid::ai, indexid::me, indexid::dfi, indexid::sl};
static_assert(isorder(flagorder));

} // namespace

bool frmOptions::applysettings(bool hiding)
{
    for (indexid id : flagorder) {
        const indexdef& d = indexdefof(id);
        this->*d.selected = (this->*d.optionbox)().value() == 1;
    }

    frmMain& m = mainform;
    if (ionic.islang) {
        if (islr) {
            anionsforlr(m);
        } else {
            // Emptying runs the boxes' change handling with the flags just written.
            enableanions(m, false);
            m.txtso4().settext("");
            m.txtcl().settext("");
            paintyellow(m);
            m.cmdread().setenabled(false);
            if (filled(m, {&frmMain::txtca, &frmMain::txtalk, &frmMain::txtph, &frmMain::txtt, &frmMain::txttds}))
                m.cmdread().setenabled(true);
        }
    }
    if (ionic.isrus) {
        if (islr) {
            anionsforlr(m);
        } else {
            enableanions(m, false);
            paintyellow(m);
        }
    }

    const bool sweep = sweepon();
    if (sweep && !checksweep(*this))
        return false;
    if (hiding)
        hide();

    // Any result on show belongs to the settings before this change.
    m.cmdcalc().setenabled(false);
    m.cmdaccuracy().setenabled(false);
    if (sweep)
        m.enablegraph(false);
    m.cmdclear().setenabled(false);
    m.cmdshow().setenabled(false);
    return true;
}

void frmOptions::cmdOK_Click()
{
    applysettings(true);
}
void frmOptions::cmdApply_Click()
{
    applysettings(false);
}
void frmOptions::cmdCancel_Click()
{
    close();
}

void frmOptions::formkeydown(int key, int shift)
{
    constexpr int ctrl = keys::withctrl, ctrlshift = keys::withctrl | keys::withshift;
    const int s = shift & ctrlshift;
    if (key != keys::tab || (s != ctrl && s != ctrlshift))
        return;
    tabstrip& t = tbsOptions();
    const int last = static_cast<int>(t.tabs().size());
    const int now = t.selected();
    if (s == ctrl)
        t.setselected(now == last ? 1 : now + 1);
    else
        t.setselected(now == 1 ? last : now - 1);
}
