#pragma once
// A fresh main window for each workflow test, loaded with the recording services, Langelier in
// force as after start-up, the requests to the windows above it recorded, and every text of the
// status bar's state panel recorded as it is written.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "mainwindows.h"
#include "numtext.h"
#include "recording.h"

namespace workflowtest {

// Every text the state panel shows, in order, including the ones replaced within a command.
class panellog : public viewer {
public:
    std::vector<std::string> texts;
    void changed(control& c, prop p) override
    {
        if (p == prop::panels && c.kind() == ctlkind::statusbar)
            texts.push_back(as<statusbar>(c).paneltext(1));
    }
};

inline const char* const analysisboxes[] = {"txtt",  "txtph", "txtalk", "txtca",  "txttds", "txtec",   "txtso4",
                                            "txtcl", "txtf",  "txtno3", "txtno2", "txtco3", "txthco3", "txtmg",
                                            "txtal", "txtfe", "txtmn",  "txtzn",  "txtna",  "txtk"};

// The ionic-strength equation a case of a table runs under.
enum class equation { lewis, lang, rus };

using boxtexts = std::vector<std::pair<const char*, const char*>>;

// A Langelier analysis: T 25, pH 7.5, alkalinity 100, calcium 40, dissolved solids 500.
inline const boxtexts analysis = {
    {"txtt", "25"}, {"txtph", "7.5"}, {"txtalk", "100"}, {"txtca", "40"}, {"txttds", "500"}};

// A full ion analysis whose cations and anions both come to 4 meq/L.
inline const boxtexts lewis44 = {{"txtt", "25"},     {"txtph", "7.5"},   {"txtalk", "150"},   {"txtca", "40.2"},
                                 {"txtmg", "12.15"}, {"txtna", "22.99"}, {"txtcl", "35.453"}, {"txthco3", "183"},
                                 {"txtso4", "0"},    {"txtco3", "0"}};

// Every double the engine keeps, by name, so that a test can see that nothing changed and that
// nothing is infinite or NaN.
inline std::vector<std::pair<std::string, double>> namedfields(const engine& e)
{
    std::vector<std::pair<std::string, double>> v;
    auto add = [&](const char* n, double x) { v.emplace_back(n, x); };
#define TW_FIELD(f) add(#f, e.f)
    TW_FIELD(t);
    TW_FIELD(tk);
    TW_FIELD(alk);
    TW_FIELD(ca);
    TW_FIELD(tds);
    TW_FIELD(ec);
    TW_FIELD(ec100);
    TW_FIELD(so4);
    TW_FIELD(cl);
    TW_FIELD(mg);
    TW_FIELD(k);
    TW_FIELD(na);
    TW_FIELD(zn);
    TW_FIELD(al);
    TW_FIELD(fe);
    TW_FIELD(mn);
    TW_FIELD(f);
    TW_FIELD(no3);
    TW_FIELD(no2);
    TW_FIELD(co3mg);
    TW_FIELD(hco3mg);
    TW_FIELD(molca);
    TW_FIELD(molmg);
    TW_FIELD(molk);
    TW_FIELD(molna);
    TW_FIELD(molzn);
    TW_FIELD(molal);
    TW_FIELD(molfe);
    TW_FIELD(molmn);
    TW_FIELD(molcl);
    TW_FIELD(molf);
    TW_FIELD(molno3);
    TW_FIELD(molno2);
    TW_FIELD(molso4);
    TW_FIELD(molco3);
    TW_FIELD(molhco3);
    TW_FIELD(cahard);
    TW_FIELD(I);
    TW_FIELD(A);
    TW_FIELD(LanM);
    TW_FIELD(LanD);
    TW_FIELD(LanT);
    TW_FIELD(k1);
    TW_FIELD(k2);
    TW_FIELD(kw);
    TW_FIELD(ks);
    TW_FIELD(pk1);
    TW_FIELD(pk2);
    TW_FIELD(pkw);
    TW_FIELD(pks);
    TW_FIELD(ck1);
    TW_FIELD(ck2);
    TW_FIELD(ckw);
    TW_FIELD(cks);
    TW_FIELD(pck2);
    TW_FIELD(pckw);
    TW_FIELD(pcks);
    TW_FIELD(pca);
    TW_FIELD(meqca);
    TW_FIELD(meqmg);
    TW_FIELD(meqal);
    TW_FIELD(meqfe);
    TW_FIELD(meqmn);
    TW_FIELD(meqzn);
    TW_FIELD(meqna);
    TW_FIELD(meqk);
    TW_FIELD(meqcl);
    TW_FIELD(meqso4);
    TW_FIELD(meqf);
    TW_FIELD(meqno3);
    TW_FIELD(meqno2);
    TW_FIELD(meqco3);
    TW_FIELD(meqhco3);
    TW_FIELD(sumca);
    TW_FIELD(suman);
    TW_FIELD(diffpc);
    TW_FIELD(accuracyok);
    TW_FIELD(ct);
    TW_FIELD(istep);
    TW_FIELD(initialph);
    TW_FIELD(incrementph);
    TW_FIELD(stepnum);
    TW_FIELD(mea);
    TW_FIELD(clmeq);
    TW_FIELD(so4meq);
#undef TW_FIELD
    const std::pair<const char*, const steparray*> arrays[] = {
        {"ph", &e.ph},       {"ch", &e.ch},           {"oh", &e.oh},         {"a0", &e.a0},
        {"a1", &e.a1},       {"a2", &e.a2},           {"h2co3", &e.h2co3},   {"hco3", &e.hco3},
        {"co3", &e.co3},     {"phs", &e.phs},         {"li", &e.li},         {"ri", &e.ri},
        {"psi", &e.psi},     {"dfi", &e.dfi},         {"me", &e.me},         {"ai", &e.ai},
        {"lr", &e.lr},       {"sl", &e.sl},           {"alkmol", &e.alkmol}, {"calk", &e.calk},
        {"ctden", &e.ctden}, {"co3half", &e.co3half}, {"alkmg", &e.alkmg},   {"alkeq", &e.alkeq},
        {"alk2", &e.alk2},   {"palk", &e.palk},       {"pheq", &e.pheq},     {"meb", &e.meb},
        {"mec", &e.mec},     {"hco3meq", &e.hco3meq},
    };
    for (const auto& [n, a] : arrays)
        for (size_t i = 0; i < a->size(); ++i)
            v.emplace_back(std::string(n) + "(" + std::to_string(i) + ")", (*a)[i]);
    return v;
}

inline std::vector<double> fieldvalues(const engine& e)
{
    std::vector<double> v;
    for (const auto& nv : namedfields(e))
        v.push_back(nv.second);
    return v;
}

inline void expectallfinite(const engine& e)
{
    for (const auto& [n, x] : namedfields(e))
        EXPECT_TRUE(std::isfinite(x)) << n << " = " << x;
}

// Every control of the main window as one comparable line each, with the state text and the
// toolbar's buttons.
inline std::vector<std::string> snapshot(frmMain& m)
{
    std::vector<std::string> v{"state \"" + m.state() + "\""};
    for (control* c : m.controls()) {
        std::string s = c->name() + (c->enabled() ? " on " : " off ") + std::to_string(c->backcolor());
        if (c->kind() == ctlkind::textbox)
            s += " \"" + as<textbox>(*c).text() + "\"";
        v.push_back(s);
    }
    for (int b = 1; b <= m.tbToolBar().count(); ++b)
        v.push_back("tb" + std::to_string(b) + (m.tbToolBar().button(b).enabled ? " on" : " off"));
    return v;
}

// The state text and every command the workflow switches, as one comparable line.
inline std::string commandstate(frmMain& f)
{
    std::string s = "state \"" + f.state() + "\"";
    for (const char* n : {"cmdread", "cmdcalc", "cmdclear", "cmdshow", "cmdaccuracy", "mnusettingis", "mnusittingac",
                          "mnuFileSave", "mnuFilePrint", "fraaccuracy"})
        s += std::string(" ") + n + (f.get(n).enabled() ? "+" : "-");
    for (int b : {3, 5, 9})
        s += " tb" + std::to_string(b) + (f.tbToolBar().button(b).enabled ? "+" : "-");
    s += " accuracyback " + std::to_string(f.cmdaccuracy().backcolor());
    return s;
}

class WorkflowTest : public ::testing::Test {
protected:
    recordingservices svc;
    panellog panels;
    testapp app{svc};
    frmMain& m = app.mainform;

    void SetUp() override
    {
        setnumlocale({});
        app.sys.setviewer(&panels);
        m.load();
        app.ionic.islang = true;
    }
    void TearDown() override { app.sys.setviewer(nullptr); }

    // One keystroke at the end of the box's text, as the user types it.
    static void key(textbox& box, char c) { box.settext(box.text() + c); }
    static void type(textbox& box, const std::string& s)
    {
        for (char c : s)
            key(box, c);
    }
    void enter(const boxtexts& boxes)
    {
        for (const auto& [n, text] : boxes)
            m.ctl<textbox>(n).settext(text);
    }
    void typeanalysis()
    {
        for (const auto& [n, text] : analysis)
            type(m.ctl<textbox>(n), text);
    }
    void enterlewis44() { enter(lewis44); }
    void uselewis()
    {
        app.ionic.islang = false;
        app.ionic.islewis = true;
    }
    void userussell()
    {
        app.ionic.islang = false;
        app.ionic.isrus = true;
    }
    // The sweep switched on in the Options dialog with its three values, applied or not.
    void setsweep(const std::string& start, const std::string& increment, const std::string& steps)
    {
        frmOptions& o = app.options;
        o.chkphsweep().setvalue(1);
        o.txtinitialph().settext(start);
        o.txtincrementph().settext(increment);
        o.txtstep().settext(steps);
    }
    // The same past the sweep boxes' own typing checks: texts a user cannot leave there, to show
    // that Calculate does not rely on those checks.
    void forcesweep(const std::string& start, const std::string& increment, const std::string& steps)
    {
        for (const char* n : {"txtinitialph", "txtincrementph", "txtstep"})
            app.options.on(n, "change", {});
        setsweep(start, increment, steps);
    }
};

} // namespace workflowtest
