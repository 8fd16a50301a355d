// Read Data, the accuracy panel and Calculate with its pH sweep.
//
// The engine computes and throws; this file decides what the user sees. A calculation fault in
// Read Data or in the measured-pH step of Calculate puts the engine back as it was before the
// command and names the value that made the calculation impossible, so a failed command leaves
// the window, the state text and the last good results as they were. Only the sweep keeps what
// it computed before a fault, since each point stands on its own.
#include <algorithm>
#include <vector>

#include "app.h"
#include "ctlgroups.h"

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
const std::string impossiblegeneric = "The calculation is not possible with the values entered. Please check the analysis.";

constexpr int lastelement = 140;  // the step arrays end at element 140

// Where a fault came from, which decides the inputs that can have caused it.
enum class faultphase { activity, balance, measured };

double boxvalue(textbox& box) { return box.text().empty() ? 0 : leadingnumber(box.text()); }

// The ions of a full analysis by name, for pointing at a negative entry.
std::vector<std::string> negativeions(const engine& e)
{
    const std::pair<const char*, double> ions[] = {
        {"calcium", e.ca},     {"magnesium", e.mg},     {"aluminium", e.al},   {"iron", e.fe},
        {"manganese", e.mn},   {"zinc", e.zn},          {"sodium", e.na},      {"potassium", e.k},
        {"sulphate", e.so4},   {"chloride", e.cl},      {"fluoride", e.f},     {"nitrate", e.no3},
        {"nitrite", e.no2},    {"carbonate", e.co3mg},  {"bicarbonate", e.hco3mg},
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
std::string faulttext(const engine& e, const ionicflags& eq, const calcfault& f, faultphase phase,
                      bool hco3entered)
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

void tellimpossible(frmMain& m, const std::string& text) { m.svc().msgbox(text, msgicon::information, apptitle); }

// The main-window effects of every completed calculation step: the results can be shown, saved
// and printed, and after a sweep charted.
void stepdone(frmMain& m)
{
    m.cmdclear().setenabled(true);
    m.cmdshow().setenabled(true);
    m.setstate(stanalysed);
    if (m.app.options.sweepon())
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

}  // namespace

void frmMain::cmdread_Click()
{
    auto missing = [this](const std::string& text, const std::string& title = apptitle) {
        svc().msgbox(text, msgicon::none, title);
    };
    const ionicflags eq = app.ionic;
    const engine before = eng;
    faultphase phase = faultphase::activity;
    accuracyverdict verdict = accuracyverdict::none;
    try {
        if (eq.islang) {
            if (!filled(*this, {"txtt", "txtalk", "txtph", "txtca"}))
                return missing(enterlang);
            eng.tds = leadingnumber(txttds().text());
        }
        if (eq.isrus) {
            if (txtec().text().empty())
                return missing(enterrus);
            eng.ec = leadingnumber(txtec().text());
            eng.ec100 = checked(eng.ec * 100);
        }
        if (eq.islewis && !filled(*this, {"txtt", "txtalk", "txtph", "txtca"}))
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

        if (app.options.islr) {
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

        eng.calcactivity(app.ionic, app.activity);
        phase = faultphase::balance;
        verdict = eng.accuracytest({.islewis = app.ionic.islewis,
                                    .txtco3empty = txtco3().text().empty(),
                                    .txthco3empty = txthco3().text().empty(),
                                    .phtext = txtph().text()});
    } catch (const calcfault& f) {
        const engine failed = eng;
        eng = before;
        return tellimpossible(*this, faulttext(failed, app.ionic, f, phase, false));
    } catch (const typemismatch&) {
        eng = before;
        return tellimpossible(*this, impossible + "the pH value must be a number.");
    }

    // An anion sum outside every acceptance range (below 0 or above 800 meq/L) cannot be judged
    // by the balance; it must not pass on the verdict of an earlier analysis.
    if (app.ionic.islewis && verdict == accuracyverdict::none) {
        verdict = accuracyverdict::rejected;
        eng.accuracyok = false;
    }
    if (verdict != accuracyverdict::none) {
        const bool ok = verdict == accuracyverdict::accepted;
        cmdaccuracy().setbackcolor(ok ? colgreen : colred);
        cmdaccuracy().setenabled(true);
        setstate(ok ? staccurate : stinaccurate);
    }
    refreshaccuracy(*this);

    if (eng.accuracyok) {
        cmdcalc().setenabled(true);
        setstate(streadytocalc);
    } else {
        setstate(strejected);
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
    frmOptions& opt = app.options;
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
    const stepinputs in{.islewis = app.ionic.islewis,
                        .txthco3empty = txthco3().text().empty(),
                        .txtco3empty = txtco3().text().empty()};
    {
        const engine before = eng;
        try {
            eng.measuredstep(boxvalue(txtph()), in);
        } catch (const calcfault& f) {
            const engine failed = eng;
            eng = before;
            return tellimpossible(*this, faulttext(failed, app.ionic, f, faultphase::measured, !in.txthco3empty));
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
        n = eng.stepnum > 0 ? lastelement + 1 : 0;
    }
    try {
        for (int point = 1; point <= std::min(n, lastelement); ++point)
            eng.sweeppoint(static_cast<int16_t>(point), in);
    } catch (const std::exception&) {
        // Any fault in a point: the points before it stand and the window keeps its results.
        return svc().msgbox(sweeptrap, msgicon::information, apptitle);
    }
    if (n > lastelement)
        svc().msgbox(sweeptrap, msgicon::information, apptitle);
}

void frmMain::printdata() { app.printdata(); }
