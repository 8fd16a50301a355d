// The toolbar's commands: dispatch by key, New as File > New that lets no failure escape, and
// Sample as File > Properties.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "resultsfixture.h"

namespace {

// Everything a toolbar command may change, as one comparable text: every control of the main
// window, its toolbar buttons and state panel, the focus, and which windows are loaded and shown.
std::string snapshot(program& app)
{
    frmMain& m = app.mainform;
    std::string s;
    // The text follows the order of the controls, so two programs give equal texts only if each
    // control matches its counterpart.
    for (control* c : m.controls()) {
        s +=
            c->name() + (c->enabled() ? "+" : "-") + (c->font().bold ? "b" : "") + " " + std::to_string(c->backcolor());
        if (c->kind() == ctlkind::textbox)
            s += " \"" + as<textbox>(*c).text() + "\"";
        s += "\n";
    }
    // Toolbar positions count from 1 and include the separators.
    for (int i = 1; i <= m.tbToolBar().count(); ++i)
        s += "tb" + std::to_string(i) + (m.tbToolBar().button(i).enabled ? "+" : "-");
    s += "\nstate \"" + m.state() + "\"\nfocus " + (app.sys.focused() ? app.sys.focused()->name() : "none") + "\n";
    // Windows are listed in the order the system reports them, so a difference in that order also
    // counts as a difference.
    for (const form* f : app.sys.loadedforms())
        s += f->name() + (f->visible() ? " shown" : " hidden") + "\n";
    return s;
}

class ToolbarTest : public ResultsTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because m() reaches through app.
        ResultsTest::SetUp();
        m().load();
    }
    frmMain& m() { return app->mainform; }

    // A Russell analysis read and calculated with the sweep off, the particulars echoed.
    static void analyse(program& t)
    {
        // The program is passed in rather than taken from the fixture, so a second one can be
        // brought to the same state for comparison.
        frmMain& f = t.mainform;
        t.ionic.islang = false;
        t.ionic.isrus = true;
        for (const auto& [n, text] :
             {std::pair{"txtt", "25"}, {"txtph", "7.5"}, {"txtalk", "100"}, {"txtca", "40"}, {"txtec", "50"}})
            f.ctl<textbox>(n).settext(text);
        f.cmdread().click();
        f.cmdcalc().click();
        // Confirming the dialog carries the name to the main window, which gives New a sample name
        // to blank and a frame to disable.
        t.properties.txtname().settext("A");
        t.properties.cmdok().click();
    }
};

constexpr int newbutton = 1, samplebutton = 7, graphbutton = 9;

} // namespace

TEST_F(ToolbarTest, SeparatorsAndUnknownKeysChangeNothing)
{
    // The analysis fills boxes and sets the state text, so a New started by mistake would show up
    // in the snapshot.
    analyse(*app);
    const std::string before = snapshot(*app);
    for (int separator : {2, 4, 6, 8})
        m().tbToolBar().click(separator);
    // Keys must match exactly: a change of case, an added space or a plural is not a known
    // command. The first pass also covers the separator clicks above.
    for (const char* key : {"", "new", "NEW", "New ", " Sample", "sample", "Samples", "Properties"}) {
        m().raisebutton("tbToolBar", key);
        EXPECT_EQ(snapshot(*app), before) << "key \"" << key << "\"";
    }
    EXPECT_TRUE(svc.messages.empty());
}

TEST_F(ToolbarTest, NewAfterARussellAnalysisEndsExactlyAsFileNew)
{
    analyse(*app);
    ASSERT_EQ(m().state(), "End of analysis ");
    ASSERT_EQ(m().txtec().text(), "50");
    m().tbToolBar().click(newbutton);

    // The services are declared before the program that uses them, so they are destroyed after it.
    recordingservices othersvc;
    program other(othersvc);
    analyse(other);
    other.mainform.mnuFileNew().click();

    // Equal snapshots alone could mean that neither route did anything; the checks below show that
    // the data really were cleared.
    EXPECT_EQ(snapshot(*app), snapshot(other));
    EXPECT_EQ(m().txtec().text(), "");
    EXPECT_EQ(m().state(), "Ready for entering Data");
    EXPECT_EQ(m().txtnam().text(), "");
    EXPECT_FALSE(m().frasample().enabled());
    EXPECT_EQ(app->properties.txtname().text(), "A") << "New leaves the dialog's own texts";
}

TEST_F(ToolbarTest, NewDisablesGraphOnlyWithTheSweepSwitchOn)
{
    struct graphcase {
        const char* name;
        int sweep;
        bool graphbefore, graphafter;
    };
    const graphcase cases[] = {
        {"SweepOffKeepsEnabled", 0, true, true},
        {"SweepOffKeepsDisabled", 0, false, false},
        {"SweepOnDisables", 1, true, false},
    };
    for (const graphcase& c : cases) {
        SCOPED_TRACE(c.name);
        recordingservices s;
        program t(s);
        t.options.chkphsweep().setvalue(c.sweep);
        // The button is put in a known state first, so the two rows with the sweep off show that
        // New neither disables nor enables it.
        t.mainform.tbToolBar().setbuttonenabled(graphbutton, c.graphbefore);
        t.mainform.tbToolBar().click(newbutton);
        EXPECT_EQ(t.mainform.tbToolBar().button(graphbutton).enabled, c.graphafter);
    }
}

TEST_F(ToolbarTest, AFailureInsideNewGoesNoFurtherThanTheClick)
{
    m().txttds().settext("500");
    m().txtt().settext("25");
    // The handler is attached after the typing, so it first fires when New changes the box from
    // "25" to empty. The dissolved solids box is blanked before that point.
    m().on("txtt", "change", [] { throw platformfailure("box refuses"); });

    EXPECT_NO_THROW(m().tbToolBar().click(newbutton));
    EXPECT_EQ(m().txttds().text(), "") << "what ran before the failure stays done";
    EXPECT_TRUE(svc.messages.empty()) << "nothing is reported";
}

namespace {

// A window system whose showing of a window fails.
class failingshow : public viewer {
public:
    // The kind decides what is thrown: a platform failure stops at the toolbar click, while a
    // program fault leaves it as a std::logic_error.
    failkind kind = failkind::platform;
    void shown(form&) override { failas(kind, "cannot show"); }
};

struct faultcase {
    const char* name;
    int button;
    bool inshowing; // the window system fails to show a window; otherwise a box's change fails
};

} // namespace

TEST_F(ToolbarTest, AFaultOfTheProgramInsideNewGraphOrSampleGoesThroughTheClick)
{
    const faultcase cases[] = {
        {"New", newbutton, false},
        {"Graph", graphbutton, true},
        {"Sample", samplebutton, true},
    };
    for (const faultcase& c : cases) {
        // Each command runs with both kinds, six cases in all, each on its own program so that no
        // handler or half-finished command carries over.
        for (const failkind kind : {failkind::platform, failkind::program}) {
            SCOPED_TRACE(std::string(c.name) + (kind == failkind::program ? ", a fault of the program" : ""));
            recordingservices s;
            program t(s);
            t.mainform.txtt().settext("25");
            // Enabling the button ensures the click reaches its command, whatever state the
            // start-up gave it.
            t.mainform.tbToolBar().setbuttonenabled(c.button, true);
            failingshow view;
            view.kind = kind;
            if (c.inshowing)
                t.sys.setviewer(&view);
            else
                t.mainform.on("txtt", "change", [kind] { failas(kind, "box refuses"); });

            if (kind == failkind::program)
                EXPECT_THROW(t.mainform.tbToolBar().click(c.button), std::logic_error);
            else
                EXPECT_NO_THROW(t.mainform.tbToolBar().click(c.button));
            // The viewer is declared after the program and so destroyed before it; it is detached
            // here so that the program holds no pointer to a dead object.
            t.sys.setviewer(nullptr);
            EXPECT_TRUE(s.messages.empty());
        }
    }
}

TEST_F(ToolbarTest, SampleOpensTheParticularsDialogLikeFileProperties)
{
    svc.setscreen(800, 600);
    m().tbToolBar().click(samplebutton);
    frmproperties& d = app->properties;
    ASSERT_TRUE(d.visible());
    // The dialog is modeless and has no owner, so the main window stays usable and the toolbar can
    // be clicked again while it is open.
    EXPECT_FALSE(d.modal());
    EXPECT_EQ(d.modalowner(), nullptr);
    EXPECT_EQ(d.left(), 2000);
    EXPECT_EQ(d.top(), 1200);

    d.txtorgan().settext("X");
    // The dialog is moved away so that the second click has something to undo: on an 800 by 600
    // screen it returns to its fixed place, keeping the typed text.
    d.placed(10, 20, d.width(), d.height());
    m().tbToolBar().click(samplebutton);
    EXPECT_EQ(d.left(), 2000);
    EXPECT_EQ(d.top(), 1200);
    EXPECT_EQ(d.txtorgan().text(), "X") << "the open dialog comes to the front as it is";

    // On the larger screen the command sets no position, so the dialog stays at 10, 20 where it
    // was put.
    svc.setscreen(1024, 768);
    d.placed(10, 20, d.width(), d.height());
    m().tbToolBar().click(samplebutton);
    EXPECT_EQ(d.left(), 10);
    EXPECT_EQ(d.top(), 20);
}
