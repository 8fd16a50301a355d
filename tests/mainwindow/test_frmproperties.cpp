// The sample-particulars dialog: its design, the echo lines that OK writes into the main window,
// Cancel, and the placement of File > Properties.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "mainwindows.h"
#include "recording.h"

namespace {

// Every move of a window as "name left,top", so the order of Top and Left shows.
class placelog : public viewer {
public:
    // Moves and showings share one list, so a test can tell whether a move came before or after
    // the window appeared.
    std::vector<std::string> log;
    void formchanged(form& f, prop p) override
    {
        // Other property changes are dropped. Each entry gives the position after that one change,
        // so setting Top and then Left leaves two entries, the first with the old left.
        if (p == prop::geometry)
            log.push_back(f.name() + " " + std::to_string(static_cast<int>(f.left())) + "," +
                          std::to_string(static_cast<int>(f.top())));
    }
    void shown(form& f) override { log.push_back("show " + f.name()); }
};

// The five texts of the dialog, in the order of its boxes.
struct particulars {
    std::string name, family, organ, date, location;
    // Compares the five texts member by member. A braced particulars inside a test macro needs
    // extra parentheses, because the preprocessor would split it at the commas.
    bool operator==(const particulars&) const = default;
};

class PropertiesTest : public ::testing::Test {
protected:
    // Declared before app, which is built on it, so it is also destroyed after app.
    recordingservices svc;
    testapp app{svc};
    frmMain& m = app.mainform;
    frmproperties& d = app.properties;

    // Loads the main window but not the dialog, which comes into being when the menu or a read of
    // one of its boxes first needs it.
    void SetUp() override { m.load(); }

    // Writes all five boxes, the empty ones too, so nothing from an earlier opening remains.
    void fill(const particulars& p)
    {
        d.txtname().settext(p.name);
        d.txtfamily().settext(p.family);
        d.txtorgan().settext(p.organ);
        d.txtdate().settext(p.date);
        d.txtlocation().settext(p.location);
    }
    void pressok(const particulars& p)
    {
        m.mnuFileProperties().click();
        fill(p);
        d.cmdok().click();
    }
    // Reading a box of an unloaded dialog creates the dialog again, hidden and empty. Check
    // loaded() before calling this, or the answer will be true whatever Cancel did.
    particulars held()
    {
        return {d.txtname().text(), d.txtfamily().text(), d.txtorgan().text(), d.txtdate().text(),
                d.txtlocation().text()};
    }
    // Four lines for five texts: operator name and family name share txtnam.
    std::vector<std::string> echoes()
    {
        return {m.txtnam().text(), m.txtorg().text(), m.txtdat().text(), m.txtloc().text()};
    }
};

} // namespace

TEST_F(PropertiesTest, DesignTableGivesCaptionsPlacesFontsAndTabOrder)
{
    struct row {
        const char* name;
        const char* container;
        const char* caption;
        double left, top, width, height;
        // Covers both font checks: true expects bold and "Arial", false expects neither bold nor a
        // font name. The size is 8.25 in either case.
        bool arialbold;
    };
    // Frames have an empty container and the boxes name theirs. This is why txtdate, in the lower
    // frame, can have a smaller top than txtname in the upper one.
    const row rows[] = {
        {"Frame1", "", "Operator and organization :", 120, 240, 3975, 1695, true},
        {"Frame2", "", "Date and location :", 120, 2160, 3975, 1335, true},
        {"txtname", "Frame1", "", 2040, 480, 1695, 285, true},
        {"txtfamily", "Frame1", "", 2040, 840, 1695, 285, true},
        {"txtorgan", "Frame1", "", 2040, 1200, 1695, 285, true},
        {"txtdate", "Frame2", "", 2040, 360, 1695, 285, true},
        {"txtlocation", "Frame2", "", 2040, 720, 1695, 285, true},
        {"cmdok", "", "OK", 1440, 3600, 1215, 255, false},
        {"cmdcancel", "", "Cancel", 2880, 3600, 1215, 255, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // The design record, not the live properties, so the check does not depend on what loading
        // may change.
        const design& g = d.get(r.name).initial();
        EXPECT_EQ(g.container, r.container);
        EXPECT_EQ(g.caption, r.caption);
        // Compared as one vector, so that a failure prints the four numbers side by side.
        EXPECT_EQ((std::vector<double>{g.left, g.top, g.width, g.height}),
                  (std::vector<double>{r.left, r.top, r.width, r.height}));
        EXPECT_EQ(g.font.bold, r.arialbold);
        EXPECT_EQ(g.font.name, r.arialbold ? "Arial" : "");
        EXPECT_EQ(g.font.size, 8.25);
        EXPECT_FALSE(g.isdefault) << "Enter must not press it";
        EXPECT_FALSE(g.iscancel) << "Esc must not press it";
    }
    EXPECT_EQ(d.Frame1().forecolor(), 0x00C00000u);
    EXPECT_EQ(d.Frame2().forecolor(), 0x00C00000u);

    // Each entry is name, caption, then left and top.
    const std::pair<const char*, std::pair<const char*, std::pair<double, double>>> labels[] = {
        {"Label1", {"Operator name :", {360, 480}}},      {"Label2", {"Operator family name :", {360, 840}}},
        {"Label3", {"Organization name :", {360, 1200}}}, {"Label4", {"Date of sampling :", {360, 360}}},
        {"Label5", {"Location name :", {360, 720}}},
    };
    for (const auto& [n, cap] : labels) {
        SCOPED_TRACE(n);
        label& l = d.ctl<label>(n);
        EXPECT_EQ(l.caption(), cap.first);
        EXPECT_EQ(l.left(), cap.second.first);
        EXPECT_EQ(l.top(), cap.second.second);
        EXPECT_TRUE(l.font().name.empty());
        // 2040 is the left of all five text boxes in the table above. With the labels starting at
        // 360, a label must be narrower than 1680.
        EXPECT_LT(l.left() + l.width(), 2040) << "the label stands left of its box";
    }

    std::vector<std::string> tabs;
    for (control* c : d.taborder())
        tabs.push_back(c->name());
    // Frames and labels are absent, so the order runs from box to box across both frames and ends
    // with the two buttons.
    EXPECT_EQ(tabs, (std::vector<std::string>{"txtname", "txtfamily", "txtorgan", "txtdate", "txtlocation", "cmdok",
                                              "cmdcancel"}));

    EXPECT_EQ(d.caption(), "Sample properties");
    // The frames and the Cancel button end at 4095 (120 + 3975 and 2880 + 1215), which leaves 120
    // on the right, the same as on the left.
    EXPECT_EQ(d.fdesign().clientwidth, 4215);
    EXPECT_EQ(d.fdesign().clientheight, 3930);
    EXPECT_EQ(d.fdesign().style, formdesign::border::fixeddialog);
}

TEST_F(PropertiesTest, OkOnAFreshStartEchoesEachFilledTextBehindItsPrefix)
{
    struct echocase {
        const char* name;
        particulars in;
        std::vector<std::string> echo; // txtnam, txtorg, txtdat, txtloc
        // Also tells whether the echo boxes can be used: they are enabled after each OK, but a
        // disabled frame around them keeps them out of reach.
        bool frame;                    // frasample enabled afterwards
    };
    // The operator line depends on the name alone. It is prefix, name, blank, family, so "A"
    // without a family gives "operator name :A " with its blank, while a family without a name
    // gives no line and does not open the frame. Texts are not trimmed, as " river " shows.
    const echocase cases[] = {
        {"AllFive",
         {"Ali", "Karimi", "Water Lab", "2026/12/01", "Well 4"},
         {"operator name :Ali Karimi", "Organization name :Water Lab", "Date of samplling :2026/12/01",
          "sample location name :Well 4"},
         true},
        {"NameWithoutFamilyEndsInOneBlank", {"A", "", "", "", ""}, {"operator name :A ", "", "", ""}, true},
        {"FamilyWithoutNameIsNotEchoed", {"", "B", "", "", ""}, {"", "", "", ""}, false},
        {"DateAlone", {"", "", "", "1 May", ""}, {"", "", "Date of samplling :1 May", ""}, true},
        {"LocationAlone", {"", "", "", "", " river "}, {"", "", "", "sample location name : river "}, true},
        {"AllEmptyKeepsTheFrameDisabled", {"", "", "", "", ""}, {"", "", "", ""}, false},
    };
    for (const echocase& c : cases) {
        SCOPED_TRACE(c.name);
        recordingservices s;
        // Each case needs a fresh start, because an echo line written by one OK survives a later
        // OK with that text empty.
        testapp fresh{s};
        fresh.mainform.load();
        frmproperties& p = fresh.properties;
        fresh.mainform.mnuFileProperties().click();
        p.txtname().settext(c.in.name);
        p.txtfamily().settext(c.in.family);
        p.txtorgan().settext(c.in.organ);
        p.txtdate().settext(c.in.date);
        p.txtlocation().settext(c.in.location);
        p.cmdok().click();

        frmMain& f = fresh.mainform;
        EXPECT_EQ(
            (std::vector<std::string>{f.txtnam().text(), f.txtorg().text(), f.txtdat().text(), f.txtloc().text()}),
            c.echo);
        // Every OK enables the echo boxes and makes them bold, whatever the texts.
        for (textbox* box : {&f.txtnam(), &f.txtorg(), &f.txtdat(), &f.txtloc()}) {
            EXPECT_TRUE(box->enabled()) << box->name();
            EXPECT_TRUE(box->font().bold) << box->name();
            // usable() takes the surrounding frame into account, so it follows the frame although
            // the box itself is enabled.
            EXPECT_EQ(box->usable(), c.frame) << box->name();
        }
        EXPECT_EQ(f.frasample().enabled(), c.frame);
        // Hidden, not discarded: the report still reads the five texts.
        EXPECT_TRUE(p.loaded());
        EXPECT_FALSE(p.visible());
        EXPECT_EQ(p.txtfamily().text(), c.in.family);
        // OK accepts any mix of texts, five empty ones included, without a message.
        EXPECT_TRUE(s.messages.empty());
    }
}

TEST_F(PropertiesTest, AnEmptiedTextLeavesTheEchoOfAnEarlierOk)
{
    pressok({"A", "", "X", "", ""});
    // The second OK brings a family but no name and no organization, so neither echo line is
    // rewritten.
    pressok({"", "B", "", "", ""});

    // Both lines still come from the first OK, so at this point the main window and the dialog
    // hold different texts.
    EXPECT_EQ(echoes(), (std::vector<std::string>{"operator name :A ", "Organization name :X", "", ""}));
    EXPECT_TRUE(m.frasample().enabled());
    // The dialog holds what the report will print: no name, family B, no organization.
    EXPECT_TRUE((held() == particulars{"", "B", "", "", ""}));
}

TEST_F(PropertiesTest, CancelDiscardsTheTextsButLeavesTheEchoLines)
{
    pressok({"A", "F", "X", "D", "L"});
    const auto before = echoes();

    m.mnuFileProperties().click();
    EXPECT_TRUE(d.visible());
    EXPECT_TRUE((held() == particulars{"A", "F", "X", "D", "L"})) << "the hidden dialog comes back as it was";
    // Tells apart the two ways in which Cancel could go wrong: echoing the new text, or keeping it
    // for the next opening.
    d.txtname().settext("typed, never confirmed");
    d.cmdcancel().click();

    // Stands before the next opening, which loads the dialog again.
    EXPECT_FALSE(d.loaded());
    EXPECT_EQ(echoes(), before);
    EXPECT_TRUE(m.frasample().enabled());

    m.mnuFileProperties().click();
    EXPECT_TRUE(d.visible());
    EXPECT_TRUE((held() == particulars{})) << "a discarded dialog opens with five empty boxes";
}

TEST_F(PropertiesTest, FileNewEmptiesTheEchoButNotTheDialog)
{
    pressok({"A", "F", "X", "D", "L"});
    m.mnuFileNew_Click();

    EXPECT_EQ(echoes(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_FALSE(m.frasample().enabled());
    // The texts survive because OK only hid the dialog. File > New clears the main window's lines,
    // so the two may differ until the next OK.
    EXPECT_TRUE((held() == particulars{"A", "F", "X", "D", "L"}));
    EXPECT_FALSE(d.visible());
}

TEST_F(PropertiesTest, ReadingABoxOfAnAbsentDialogCreatesItHiddenAndEmpty)
{
    // Nothing has opened the dialog yet; this read is what loads it. The menu then shows that same
    // dialog.
    EXPECT_EQ(d.txtorgan().text(), "");
    EXPECT_TRUE(d.loaded());
    EXPECT_FALSE(d.visible());
    m.mnuFileProperties().click();
    EXPECT_TRUE(d.visible());
}

// Builds its own application instead of using the fixture, because the screen size has to be set
// before the application exists.
TEST(PropertiesPlacementTest, CompactScreenPutsTheDialogBackAtEveryOpeningOthersLeaveItWhereItIs)
{
    struct screencase {
        const char* name;
        int wpx, hpx;
        bool compact;
    };
    // The first two rows mark the limit: a height of 600 still counts as compact, while 601 at the
    // same width does not.
    const screencase screens[] = {
        {"800x600", 800, 600, true}, {"800x601", 800, 601, false}, {"1024x768", 1024, 768, false}};
    for (const screencase& c : screens) {
        SCOPED_TRACE(c.name);
        recordingservices svc;
        svc.setscreen(c.wpx, c.hpx);
        // Declared before app, so it outlives the window code that reports to it.
        placelog places;
        testapp app{svc};
        app.sys.setviewer(&places);
        frmproperties& d = app.properties;

        app.mainform.mnuFileProperties().click();
        // Stands for a drag by the user. It leaves no entry in the log, so the moves listed below
        // are the program's own.
        d.placed(300, 400, d.width(), d.height()); // the user moves it
        d.cmdok().click();
        app.mainform.mnuFileProperties().click();

        EXPECT_TRUE(d.visible());
        EXPECT_FALSE(d.modal());
        EXPECT_EQ(d.modalowner(), nullptr);
        if (c.compact) {
            // Top first, then Left, each time before the dialog is shown.
            EXPECT_EQ(places.log, (std::vector<std::string>{"frmproperties 0,1200", "frmproperties 2000,1200",
                                                            "show frmproperties", "frmproperties 300,1200",
                                                            "frmproperties 2000,1200", "show frmproperties"}));
            EXPECT_EQ(d.left(), 2000);
            EXPECT_EQ(d.top(), 1200);
        } else {
            // Two showings and no moves, so the user's 300,400 stays.
            EXPECT_EQ(places.log, (std::vector<std::string>{"show frmproperties", "show frmproperties"}));
            EXPECT_EQ(d.left(), 300);
            EXPECT_EQ(d.top(), 400);
        }
        app.sys.setviewer(nullptr);
    }
}
