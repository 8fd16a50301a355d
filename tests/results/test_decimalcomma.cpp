// One analysis typed in a point locale and in a comma locale, each with its own decimal
// separator, goes the whole road: Options with a pH sweep, Read Data, Calculate, Show results and
// the report. Both roads must compute the same numbers and show the same texts, "." and ","
// apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "numtext.h"
#include "program.h"
#include "recording.h"
#include "report.h"

namespace {

// Texts are written with "." here and typed with the locale's own separator.
struct analysis {
    const char* name;
    bool islang, isrus, islewis, larsonskold;
    std::vector<std::pair<const char*, const char*>> boxes;
};

const std::pair<const char*, double engine::*> readfields[] = {
    {"txtt", &engine::t},   {"txtca", &engine::ca},     {"txtalk", &engine::alk},     {"txttds", &engine::tds},
    {"txtec", &engine::ec}, {"txtso4", &engine::so4},   {"txtcl", &engine::cl},       {"txtmg", &engine::mg},
    {"txtal", &engine::al}, {"txtfe", &engine::fe},     {"txtmn", &engine::mn},       {"txtzn", &engine::zn},
    {"txtf", &engine::f},   {"txtna", &engine::na},     {"txtno3", &engine::no3},     {"txtno2", &engine::no2},
    {"txtk", &engine::k},   {"txtco3", &engine::co3mg}, {"txthco3", &engine::hco3mg},
};

constexpr int sweeppoints = 4; // from pH 6.5 by 0.5

std::string typed(const char* text, const std::string& decimal)
{
    std::string out;
    for (const char* c = text; *c; ++c)
        out += *c == '.' ? decimal : std::string(1, *c);
    return out;
}

double pointvalue(const std::string& text)
{
    double x = 0;
    std::from_chars(text.data(), text.data() + text.size(), x);
    return x;
}

double typedvalue(const analysis& a, const std::string& box)
{
    for (const auto& [b, text] : a.boxes)
        if (b == box)
            return pointvalue(text);
    return 0;
}

// What the user can see and what the engine holds after the road.
struct outcome {
    std::string texts;           // the results windows' boxes, the state text, the messages, the report
    std::vector<double> numbers; // the fields Read Data wrote and every step computed
};

outcome road(const analysis& a, const std::string& decimal)
{
    setnumlocale({decimal, decimal == "." ? "," : "."});
    recordingservices svc;
    program app(svc);
    frmMain& m = app.mainform;
    m.load();
    app.ionic.islang = a.islang;
    app.ionic.isrus = a.isrus;
    app.ionic.islewis = a.islewis;

    frmOptions& o = app.options;
    for (checkbox* c : {&o.chkli(), &o.chkri(), &o.chkpor(), &o.chkai(), &o.chkdfi(), &o.chkme(), &o.chksl()})
        c->setvalue(1);
    o.chklr().setvalue(a.larsonskold ? 1 : 0);
    o.chkphsweep().setvalue(1);
    o.txtinitialph().settext(typed("6.5", decimal));
    o.txtincrementph().settext(typed("0.5", decimal));
    o.txtstep().settext(std::to_string(sweeppoints));
    o.cmdOK().click();

    for (const auto& [box, text] : a.boxes)
        m.ctl<textbox>(box).settext(typed(text, decimal));
    EXPECT_TRUE(m.cmdread().enabled()) << decimal;
    m.cmdread().click();
    EXPECT_TRUE(m.cmdcalc().enabled()) << decimal << ": the analysis was not accepted";
    m.cmdcalc().click();
    m.cmdshow().click();
    reportfile file;
    writereport(app.reportvalues(), reportform::menusave, file);

    outcome r;
    for (const form* w : std::initializer_list<const form*>{&app.result, &app.more})
        for (const control* c : w->controls())
            if (c->kind() == ctlkind::textbox)
                r.texts += w->name() + "." + c->name() + " \"" + as<textbox>(*c).text() + "\"\n";
    r.texts += "state \"" + m.state() + "\"\n";
    for (const msgrecord& msg : svc.messages)
        r.texts += "message \"" + msg.text + "\"\n";
    r.texts += file.text;

    const engine& e = m.eng;
    for (const auto& [box, field] : readfields)
        r.numbers.push_back(e.*field);
    for (const steparray* s : {&e.ph, &e.li, &e.ri, &e.psi, &e.lr, &e.ai, &e.dfi, &e.me, &e.sl, &e.hco3, &e.co3})
        for (int i = 0; i <= sweeppoints; ++i)
            r.numbers.push_back((*s)[static_cast<size_t>(i)]);
    r.numbers.push_back(e.I);
    return r;
}

// The two texts agree except where the point one has "." and the comma one ",".
::testing::AssertionResult separatorapart(const std::string& point, const std::string& comma)
{
    for (size_t i = 0; i < std::max(point.size(), comma.size()); ++i) {
        const char p = i < point.size() ? point[i] : '\0', c = i < comma.size() ? comma[i] : '\0';
        if (p != c && !(p == '.' && c == ','))
            return ::testing::AssertionFailure()
                   << "they part at character " << i << ":\npoint \"" << point.substr(i > 60 ? i - 60 : 0, 120)
                   << "\"\ncomma \"" << comma.substr(i > 60 ? i - 60 : 0, 120) << "\"";
    }
    return ::testing::AssertionSuccess();
}

class DecimalCommaTest : public ::testing::Test {
protected:
    void SetUp() override { saved = getnumlocale(); }
    void TearDown() override { setnumlocale(saved); }
    numlocale saved;
};

} // namespace

TEST_F(DecimalCommaTest, AnAnalysisTypedWithTheLocaleSeparatorIsComputedAsTyped)
{
    const analysis cases[] = {
        {"Langelier",
         true,
         false,
         false,
         false,
         {{"txtt", "25"}, {"txtph", "7.5"}, {"txtalk", "100"}, {"txtca", "40"}, {"txttds", "500"}}},
        {"LangelierWithLarsonSkold",
         true,
         false,
         false,
         true,
         {{"txtt", "18.5"},
          {"txtph", "7.85"},
          {"txtalk", "120.5"},
          {"txtca", "45.25"},
          {"txttds", "480.5"},
          {"txtcl", "35.5"},
          {"txtso4", "48.25"}}},
        {"Russell",
         false,
         true,
         false,
         false,
         {{"txtt", "12.5"}, {"txtph", "8.15"}, {"txtalk", "95.5"}, {"txtca", "38.5"}, {"txtec", "52.5"}}},
        // Sulphate and chloride first: with Larson-Skold selected, typing one while the other is
        // empty disables Read Data, and only a required box enables it again.
        {"LewisAndRandall",
         false,
         false,
         true,
         true,
         {{"txtso4", "48.5"},
          {"txtcl", "35.5"},
          {"txtt", "20.5"},
          {"txtph", "7.25"},
          {"txtalk", "110.5"},
          {"txtca", "40.5"},
          {"txtmg", "12.5"},
          {"txtal", "0.05"},
          {"txtfe", "0.25"},
          {"txtmn", "0.05"},
          {"txtzn", "0.5"},
          {"txtf", "0.5"},
          {"txtna", "27.5"},
          {"txtno3", "5.5"},
          {"txtno2", "0.25"},
          {"txtk", "3.5"},
          {"txtco3", "0.5"},
          {"txthco3", "134.5"}}},
    };
    for (const analysis& a : cases) {
        SCOPED_TRACE(a.name);
        const outcome point = road(a, ".");
        const outcome comma = road(a, ",");
        EXPECT_TRUE(separatorapart(point.texts, comma.texts));
        EXPECT_EQ(comma.numbers, point.numbers);
        EXPECT_EQ(point.texts.find("message"), std::string::npos) << point.texts;

        // Every box read is the number typed, and the sweep steps from the Options dialog's start.
        for (size_t f = 0; f < std::size(readfields); ++f)
            EXPECT_EQ(comma.numbers[f], typedvalue(a, readfields[f].first)) << readfields[f].first;
        const size_t ph0 = std::size(readfields);
        EXPECT_EQ(comma.numbers[ph0], typedvalue(a, "txtph")) << "the measured pH";
        for (int i = 1; i <= sweeppoints; ++i)
            EXPECT_EQ(comma.numbers[ph0 + static_cast<size_t>(i)], 6.5 + 0.5 * (i - 1)) << "sweep point " << i;
    }
}

TEST_F(DecimalCommaTest, LangelierOfTheCommaTypedAnalysisIsThatOfItsPh)
{
    const analysis a = {
        "Langelier", true,  false,
        false,       false, {{"txtt", "25"}, {"txtph", "7.5"}, {"txtalk", "100"}, {"txtca", "40"}, {"txttds", "500"}}};
    const outcome comma = road(a, ",");
    EXPECT_NE(comma.texts.find("frmresult.txtlan \"-0,3792\""), std::string::npos) << comma.texts;
    EXPECT_NE(comma.texts.find(" LI" + std::string(15, ' ') + "-" + std::string(11, ' ') + "-0,379175 \r\n"),
              std::string::npos)
        << comma.texts;
    EXPECT_NE(comma.texts.find("Description :   Near Balanced"), std::string::npos) << comma.texts;
}
