// The main window's entry workflow: the checks of the twenty analysis boxes at every change, the
// readiness gate of Read Data, Read Data with the accuracy panel, and Calculate with its pH sweep.
//
// Every change of a box's text, typed or assigned by code, runs the same steps on that box:
// checkentry (an invalid text is reported and the box emptied, which runs the handling again for
// the empty box), Clear and Show results disabled, checkready (boxes the ionic-strength equation
// may require), edittail, and checkempty (required boxes other than sulphate and chloride).
//
// The engine computes and throws; the workflow decides what the user sees. A calculation fault in
// Read Data or in the measured-pH step of Calculate puts the engine back as it was before the
// command and names the value that made the calculation impossible, so a failed command leaves
// the window, the state text and the last good results as they were. Only the sweep keeps what
// it computed before a fault, since each point stands on its own.
#include <algorithm>
#include <vector>

#include "ctlgroups.h"
#include "frmMain.h"
#include "frmOptions.h"
#include "frmactivity.h"
#include "frmionic.h"

namespace {

const std::string invalidtitle = "Invalid input data";
const std::string notanumber = "You must enter a number!";
const std::string phoutofrange = "pH must be a positive number up to 14 .";

// Which of the shared steps a box runs besides checkentry and edittail.
enum class boxrole {
    required, // checkready and checkempty
    anion,    // txtcl, txtso4: checkready (with its Larson-Skold step), no checkempty
    optional, // neither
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

// The readiness gates: the boxes each ionic-strength equation needs before Read Data, with and
// without the sulphate and chloride of the Larson-Skold ratio.
using boxset = members<frmMain>;
constexpr boxset lewisset = {&frmMain::txtt, &frmMain::txtph, &frmMain::txtalk, &frmMain::txtca};
constexpr boxset langset = {&frmMain::txtt, &frmMain::txtph, &frmMain::txtalk, &frmMain::txtca, &frmMain::txttds};
constexpr boxset langlrset = {&frmMain::txtt,   &frmMain::txtph, &frmMain::txtalk, &frmMain::txtca,
                              &frmMain::txttds, &frmMain::txtcl, &frmMain::txtso4};
constexpr boxset russet = {&frmMain::txtt, &frmMain::txtph, &frmMain::txtalk, &frmMain::txtca, &frmMain::txtec};
constexpr boxset ruslrset = {&frmMain::txtt,  &frmMain::txtph, &frmMain::txtalk, &frmMain::txtca,
                             &frmMain::txtec, &frmMain::txtcl, &frmMain::txtso4};

enum class equation { lewis, lang, rus };

// The gate a changed required box opens, by the equation in force and the applied Larson-Skold
// selection: the set it waits for when the box is one of T, pH, alkalinity and calcium (`base`),
// the dissolved solids, the conductivity, or sulphate and chloride; `nogate`, that box opens none.
// Once the set is filled the state becomes readytoread and Read Data is enabled. Sulphate and
// chloride run checkready's Larson-Skold step before their column.
struct gaterow {
    equation eq;
    bool lr;
    const boxset *base, *tds, *ec, *anion;
    bool ownbox;  // the changed box is waited for too; Langelier LR waits for the six others
    bool calcoff; // an opened gate disables Calculate as well; never under Langelier
};

constexpr const boxset* nogate = nullptr;

// clang-format off
constexpr gaterow gates[] = {
    // equation       lr     base        tds         ec          anion       ownbox calcoff
    {equation::lewis, false, &lewisset,  nogate,     nogate,     nogate,     true,  true},
    {equation::lewis, true,  &lewisset,  nogate,     nogate,     nogate,     true,  true},
    {equation::lang,  false, &langset,   &langset,   nogate,     nogate,     true,  false},
    {equation::lang,  true,  &langlrset, &langlrset, nogate,     nogate,     false, false},
    {equation::rus,   false, &russet,    &russet,    &russet,    &russet,    true,  true},
    {equation::rus,   true,  &ruslrset,  &russet,    &ruslrset,  &ruslrset,  true,  true},
};
// clang-format on

// The row in force. The flags are tested in this order; while the ionic-strength dialog's OK
// rewrites them, a box it empties may find none set, and then opens no gate.
const gaterow* gatefor(const ionicflags& f, bool lr)
{
    if (!f.islewis && !f.islang && !f.isrus)
        return nullptr;
    const equation eq = f.islewis ? equation::lewis : f.islang ? equation::lang : equation::rus;
    for (const gaterow& g : gates)
        if (g.eq == eq && g.lr == lr)
            return &g;
    return nullptr;
}

// The set a change of `box` waits for under `g`.
const boxset* waitsfor(const gaterow& g, frmMain& m, const textbox& box)
{
    if (&box == &m.txttds())
        return g.tds;
    if (&box == &m.txtec())
        return g.ec;
    if (&box == &m.txtcl() || &box == &m.txtso4())
        return g.anion;
    return g.base;
}

} // namespace

bool frmMain::checkentry(textbox& box)
{
    const std::string text = box.text();
    if (text.empty())
        return true;
    const std::optional<double> v = strictnumber(text);
    const char* refusal = nullptr;
    if (!v)
        refusal = notanumber.c_str();
    else if (&box == &txtph() && (*v <= 0 || *v > 14))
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
    auto open = [this](boxset boxes, bool calcoff, const textbox* except = nullptr) {
        if (!filled(*this, boxes, except))
            return;
        setstate(workstate::readytoread);
        cmdread().setenabled(true);
        if (calcoff)
            cmdcalc().setenabled(false);
    };

    // Sulphate and chloride first answer to the applied Larson-Skold selection, whatever the
    // equation: the ratio cannot be formed without both.
    if ((&box == &txtcl() || &box == &txtso4()) && options.islr) {
        open(langlrset, true);
        if (txtcl().text().empty() || txtso4().text().empty())
            cmdread().setenabled(false);
    }

    // The columns follow the applied selection, under Russell as under Langelier: the boxes
    // waited for are the ones the entry layout opened for it.
    const gaterow* g = gatefor(ionic, options.islr);
    if (!g)
        return;
    const boxset* waits = waitsfor(*g, *this, box);
    if (!waits)
        return;
    // With Larson-Skold the conductivity completes the plain Russell set before the full one.
    if (g->eq == equation::rus && g->lr && &box == &txtec() && filled(*this, russet))
        setstate(workstate::readytoread);
    open(*waits, g->calcoff, g->ownbox ? nullptr : &box);
}

void frmMain::edittail()
{
    const workstate s = stage();
    if (s == workstate::readytocalc) {
        cmdcalc().setenabled(false);
    } else if (s == workstate::analysed) {
        cmdread().setenabled(true);
        cmdcalc().setenabled(false);
        mnusettingis().setenabled(true);
        mnusittingac().setenabled(true);
    }
    // A chart of the last sweep no longer matches the analysis being edited.
    if (options.sweepon())
        enablegraph(false);
}

void frmMain::checkempty(textbox& box)
{
    if (box.text().empty())
        cmdread().setenabled(false);
}

void frmMain::txtt_Change()
{
    entrychange(*this, txtt(), boxrole::required);
}
void frmMain::txtph_Change()
{
    entrychange(*this, txtph(), boxrole::required);
}
void frmMain::txtalk_Change()
{
    entrychange(*this, txtalk(), boxrole::required);
}
void frmMain::txtca_Change()
{
    entrychange(*this, txtca(), boxrole::required);
}
void frmMain::txttds_Change()
{
    entrychange(*this, txttds(), boxrole::required);
}
void frmMain::txtec_Change()
{
    entrychange(*this, txtec(), boxrole::required);
}
void frmMain::txtcl_Change()
{
    entrychange(*this, txtcl(), boxrole::anion);
}
void frmMain::txtso4_Change()
{
    entrychange(*this, txtso4(), boxrole::anion);
}
void frmMain::txtmg_Change()
{
    entrychange(*this, txtmg(), boxrole::optional);
}
void frmMain::txtk_Change()
{
    entrychange(*this, txtk(), boxrole::optional);
}
void frmMain::txtna_Change()
{
    entrychange(*this, txtna(), boxrole::optional);
}
void frmMain::txtzn_Change()
{
    entrychange(*this, txtzn(), boxrole::optional);
}
void frmMain::txtmn_Change()
{
    entrychange(*this, txtmn(), boxrole::optional);
}
void frmMain::txtfe_Change()
{
    entrychange(*this, txtfe(), boxrole::optional);
}
void frmMain::txtal_Change()
{
    entrychange(*this, txtal(), boxrole::optional);
}
void frmMain::txthco3_Change()
{
    entrychange(*this, txthco3(), boxrole::optional);
}
void frmMain::txtco3_Change()
{
    entrychange(*this, txtco3(), boxrole::optional);
}
void frmMain::txtno2_Change()
{
    entrychange(*this, txtno2(), boxrole::optional);
}
void frmMain::txtno3_Change()
{
    entrychange(*this, txtno3(), boxrole::optional);
}
void frmMain::txtf_Change()
{
    entrychange(*this, txtf(), boxrole::optional);
}

// ---- Read Data and Calculate ----------------------------------------------------------------

namespace {

const std::string enterlang = "you Should enter TDS,T,pH,Ca and Alk values at least !";
const std::string enterrus = "you Should enter ec,T,pH,Ca and Alk values at least !";
const std::string enterlewis = "you Should enter T,pH,Ca and Alk values at least !";
const std::string enteralk = "you Should enter TDS,T,pH,Ca and Alk values at least ! !";
const std::string enteralktitle = "Tidewell!!";
const std::string enterph = "you Should enter TDS,T,pH,Mg,Ca and Alk values at least !";
const std::string sweeptrap = "there are not ralationship between alkalinity and pH value!";
const std::string sweepnotnumbers =
    "The pH sweep values in Options must be numbers: Start pH, pH increment and Step numbers.";
const std::string impossible = "The calculation is not possible: ";
const std::string impossiblegeneric =
    "The calculation is not possible with the values entered. Please check the analysis.";

// Where a fault came from, which decides the inputs that can have caused it.
enum class faultphase { activity, balance, measured };

double boxvalue(textbox& box)
{
    return box.text().empty() ? 0 : leadingnumber(box.text());
}

// The ions of a full analysis by name, for pointing at a negative entry.
std::vector<std::string> negativeions(const engine& e)
{
    const std::pair<const char*, double> ions[] = {
        {"calcium", e.ca}, {"magnesium", e.mg}, {"aluminium", e.al}, {"iron", e.fe},         {"manganese", e.mn},
        {"zinc", e.zn},    {"sodium", e.na},    {"potassium", e.k},  {"sulphate", e.so4},    {"chloride", e.cl},
        {"fluoride", e.f}, {"nitrate", e.no3},  {"nitrite", e.no2},  {"carbonate", e.co3mg}, {"bicarbonate", e.hco3mg},
    };
    std::vector<std::string> names;
    for (const auto& [name, value] : ions)
        if (value < 0)
            names.emplace_back(name);
    return names;
}

// The reason for a calculation fault, worked out from the inputs the faulting phase reads, in the
// order its formulas meet them: ionic strength (its square root), temperature (van't Hoff
// factors, Davies constant), the activity coefficients, calcium (pCa), alkalinity (pAlk),
// the ion sums (percent difference) and an entered bicarbonate (Larson-Skold ratio).
std::string faulttext(const engine& e, const ionicflags& eq, const calcfault& f, faultphase phase, bool hco3entered)
{
    auto why = [](const std::string& s) { return impossible + s; };
    if (phase == faultphase::activity && f.fault == calcfault::kind::sqrtdomain) {
        if (eq.islang && e.tds < 0)
            return why("the dissolved solids (TDS) value must not be negative.");
        if (eq.isrus && e.ec < 0)
            return why("the electrical conductivity (EC) value must not be negative.");
    }
    // The temperature breaks a formula only at or below absolute zero, and only after the
    // entries the ionic strength reads have passed.
    if (e.t + 273.15 <= 0)
        return why("the temperature must be above -273.15 degrees C.");
    if (eq.islewis && phase != faultphase::measured) {
        std::vector<std::string> neg = negativeions(e);
        if (!neg.empty()) {
            std::string list = neg.front();
            for (size_t i = 1; i < neg.size(); ++i)
                list += ", " + neg[i];
            return why("the ion concentrations must not be negative (" + list + ").");
        }
    }
    if (phase != faultphase::activity && (e.LanM == 0 || e.LanD == 0))
        return why("the ionic strength is too high for the activity coefficient equation.");
    const bool logfault = f.fault == calcfault::kind::logdomain;
    if (phase != faultphase::activity && logfault && e.ca <= 0)
        return why("the calcium value must be greater than 0.");
    if (phase == faultphase::measured && logfault && e.alk <= 0)
        return why("the alkalinity value must be greater than 0.");
    if (phase == faultphase::balance && f.fault == calcfault::kind::divisionbyzero && e.sumca + e.suman == 0)
        return why("the sum of cations and the sum of anions are both 0, so the analysis cannot be balanced.");
    if (phase == faultphase::measured && hco3entered && e.hco3mg <= 0)
        return why("the bicarbonate value must be greater than 0 when it is entered.");
    if (f.fault == calcfault::kind::overflow)
        return why("a value is too large for the calculation.");
    return impossiblegeneric;
}

void tellimpossible(frmMain& m, const std::string& text)
{
    m.svc().msgbox(text, msgicon::information, apptitle);
}

// The main-window effects of every completed calculation step: the results can be shown, saved
// and printed, and after a sweep charted.
void stepdone(frmMain& m)
{
    m.cmdclear().setenabled(true);
    m.cmdshow().setenabled(true);
    m.setstate(workstate::analysed);
    if (m.options.sweepon())
        m.enablegraph(true);
    m.tbToolBar().setbuttonenabled(frmMain::tbsave, true);
    m.tbToolBar().setbuttonenabled(frmMain::tbprint, true);
    m.mnuFileSave().setenabled(true);
    m.mnuFilePrint().setenabled(true);
}

// The accuracy panel shows the last balance, to 5 decimals, whenever it is open.
void refreshaccuracy(frmMain& m)
{
    if (!m.fraaccuracy().enabled())
        return;
    const engine& e = m.eng;
    m.txtsumca().settext(shortesttext(roundhalfeven(e.sumca, 5)));
    m.txtsuman().settext(shortesttext(roundhalfeven(e.suman, 5)));
    m.txtdiff().settext(shortesttext(roundhalfeven(e.diffpc, 5)));
}

} // namespace

void frmMain::cmdread_Click()
{
    auto missing = [this](const std::string& text, const std::string& title = apptitle) {
        svc().msgbox(text, msgicon::none, title);
    };
    const ionicflags eq = ionic;
    const engine before = eng;
    faultphase phase = faultphase::activity;
    accuracyverdict verdict = accuracyverdict::none;
    try {
        if (eq.islang) {
            if (!filled(*this, {&frmMain::txtt, &frmMain::txtalk, &frmMain::txtph, &frmMain::txtca}))
                return missing(enterlang);
            eng.tds = leadingnumber(txttds().text());
        }
        if (eq.isrus) {
            if (txtec().text().empty())
                return missing(enterrus);
            eng.ec = leadingnumber(txtec().text());
            eng.ec100 = checked(eng.ec * 100);
        }
        if (eq.islewis && !filled(*this, {&frmMain::txtt, &frmMain::txtalk, &frmMain::txtph, &frmMain::txtca}))
            return missing(enterlewis);

        if (txtt().text().empty())
            return missing(enterlang);
        eng.t = leadingnumber(txtt().text());
        eng.tk = checked(eng.t + 273.15);
        if (txtca().text().empty())
            return missing(enterlang);
        eng.ca = leadingnumber(txtca().text());
        if (txtalk().text().empty())
            return missing(enteralk, enteralktitle);
        eng.alk = leadingnumber(txtalk().text());

        if (options.islr) {
            eng.so4 = boxvalue(txtso4());
            eng.cl = boxvalue(txtcl());
        }
        if (eq.islewis) {
            eng.mg = boxvalue(txtmg());
            eng.al = boxvalue(txtal());
            eng.fe = boxvalue(txtfe());
            eng.mn = boxvalue(txtmn());
            eng.zn = boxvalue(txtzn());
            eng.so4 = boxvalue(txtso4());
            eng.cl = boxvalue(txtcl());
            eng.f = boxvalue(txtf());
            eng.na = boxvalue(txtna());
            eng.no3 = boxvalue(txtno3());
            eng.no2 = boxvalue(txtno2());
            eng.k = boxvalue(txtk());
            eng.co3mg = boxvalue(txtco3());
            eng.hco3mg = boxvalue(txthco3());
            eng.convertmolar();
        }

        eng.calcactivity(ionic, activity);
        phase = faultphase::balance;
        verdict = eng.accuracytest({.islewis = ionic.islewis,
                                    .txtco3empty = txtco3().text().empty(),
                                    .txthco3empty = txthco3().text().empty(),
                                    .phtext = txtph().text()});
    } catch (const calcfault& f) {
        const engine failed = eng;
        eng = before;
        return tellimpossible(*this, faulttext(failed, ionic, f, phase, false));
    } catch (const typemismatch&) {
        eng = before;
        return tellimpossible(*this, impossible + "the pH value must be a number.");
    }

    // An anion sum outside every acceptance range (below 0 or above 800 meq/L) cannot be judged
    // by the balance; it must not pass on the verdict of an earlier analysis.
    if (ionic.islewis && verdict == accuracyverdict::none) {
        verdict = accuracyverdict::rejected;
        eng.accuracyok = false;
    }
    if (verdict != accuracyverdict::none) {
        const bool ok = verdict == accuracyverdict::accepted;
        cmdaccuracy().setbackcolor(ok ? colgreen : colred);
        cmdaccuracy().setenabled(true);
        setstate(ok ? workstate::accurate : workstate::inaccurate);
    }
    refreshaccuracy(*this);

    if (eng.accuracyok) {
        cmdcalc().setenabled(true);
        setstate(workstate::readytocalc);
    } else {
        setstate(workstate::rejected);
    }
}

void frmMain::cmdaccuracy_Click()
{
    fraaccuracy().setenabled(true);
    lblsumca().setenabled(true);
    lblsuman().setenabled(true);
    lbldiff().setenabled(true);
    txtsumca().setenabled(true);
    txtsuman().setenabled(true);
    txtdiff().setenabled(true);
    refreshaccuracy(*this);
}

void frmMain::cmdcalc_Click()
{
    frmOptions& opt = options;
    const bool sweep = opt.sweepon();
    if (!sweep && txtph().text().empty())
        return svc().msgbox(enterph, msgicon::none, apptitle);

    if (sweep) {
        // All three or none: a sweep box that is not a number leaves the last sweep's values.
        const std::optional<double> start = strictnumber(opt.txtinitialph().text());
        const std::optional<double> increment = strictnumber(opt.txtincrementph().text());
        const std::optional<double> steps = strictnumber(opt.txtstep().text());
        if (!start || !increment || !steps)
            return svc().msgbox(sweepnotnumbers, msgicon::information, apptitle);
        eng.initialph = *start;
        eng.incrementph = *increment;
        eng.stepnum = *steps;
    }

    eng.onstepdone = [this] { stepdone(*this); };
    const stepinputs in{
        .islewis = ionic.islewis, .txthco3empty = txthco3().text().empty(), .txtco3empty = txtco3().text().empty()};
    {
        const engine before = eng;
        try {
            eng.measuredstep(boxvalue(txtph()), in);
        } catch (const calcfault& f) {
            const engine failed = eng;
            eng = before;
            return tellimpossible(*this, faulttext(failed, ionic, f, faultphase::measured, !in.txthco3empty));
        }
    }

    if (!sweep) {
        printdata();
        return;
    }

    // A count beyond the whole-number range is simply more points than the arrays hold.
    int n;
    try {
        n = wholenumber(eng.stepnum);
    } catch (const calcfault&) {
        n = eng.stepnum > 0 ? maxsteps + 1 : 0;
    }
    try {
        for (int point = 1; point <= std::min(n, maxsteps); ++point)
            eng.sweeppoint(static_cast<int16_t>(point), in);
    } catch (const calcfault&) {
        // A calculation fault in a point: the points before it stand and the window keeps its
        // results.
        return svc().msgbox(sweeptrap, msgicon::information, apptitle);
    }
    if (n > maxsteps)
        svc().msgbox(sweeptrap, msgicon::information, apptitle);
}
