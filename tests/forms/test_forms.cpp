/*
 * Checks the life of a window and the events of its controls without a real screen. A form is
 * built from a table of rows or from declared members, and loads when a control is first used;
 * closing it discards the controls, and the next use builds them again from the design. Handlers
 * are attached to the form by control and event and outlive a close. Tests drive controls as code
 * or a user would, then look at counters, at lists filled by handlers, or at the log of a viewer
 * that stands in for the backend.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "forms.h"
#include "recording.h"

namespace {

// A small window with one of everything the semantics depend on.
class testform : public form {
public:
    // The name can be chosen so that several windows can exist side by side in one test.
    explicit testform(windows& w, std::string name = "frmtest") : form(w, std::move(name)) {}
    // Counts runs of formload, so a value of 2 shows that the window was built a second time after
    // a close.
    int loads = 0;
    int unloads = 0;
    int flag = 0; // a public member: survives Close

protected:
    formdesign makeformdesign() const override
    {
        return {.caption = "Test", .clientwidth = 3000, .clientheight = 2000};
    }
    std::vector<design> makedesign() const override
    {
        // Rows name their container by its name. The tab numbers run against the order of the rows
        // (txta 2, txtb 1), and txtb is disabled by its own row, not by its frame; the tab order
        // and usability tests depend on both.
        return {
            {.name = "fra",
             .kind = ctlkind::frame,
             .caption = "Frame",
             .left = 100,
             .top = 100,
             .width = 2000,
             .height = 1500},
            {.name = "txta", .kind = ctlkind::textbox, .container = "fra", .caption = "start", .tab = 2},
            {.name = "txtb", .kind = ctlkind::textbox, .container = "fra", .tab = 1, .enabled = false},
            {.name = "cmdgo", .kind = ctlkind::button, .caption = "&Go", .tab = 3},
            {.name = "chk", .kind = ctlkind::checkbox, .caption = "Tick"},
            {.name = "opt1", .kind = ctlkind::option, .container = "fra", .value = 1},
            {.name = "opt2", .kind = ctlkind::option, .container = "fra"},
            {.name = "opt3", .kind = ctlkind::option}, // another container: another group
            {.name = "cmb", .kind = ctlkind::combo, .items = {"pH", "Line"}},
            {.name = "mnuFile", .kind = ctlkind::menuitem, .caption = "&File"},
            {.name = "mnuFileNew", .kind = ctlkind::menuitem, .container = "mnuFile", .caption = "&New"},
            {.name = "tb",
             .kind = ctlkind::toolbar,
             .buttons = {{.key = "New"}, {.separator = true}, {.key = "Save", .enabled = false}}},
            {.name = "sb", .kind = ctlkind::statusbar, .panels = {{.text = "Ready"}, {.kind = sbpanel::style::date}}},
        };
    }
    void formload() override { ++loads; }
    void formunload() override { ++unloads; }
};

// Records what the backend would be told.
class recordingviewer : public viewer {
public:
    std::vector<std::string> log;
    void loaded(form& f) override { log.push_back("load " + f.name()); }
    void unloading(form& f) override { log.push_back("unload " + f.name()); }
    void shown(form& f) override { log.push_back("show " + f.name()); }
    void hidden(form& f) override { log.push_back("hide " + f.name()); }
    // Only text changes of text boxes are logged, so that the expected logs stay short.
    void changed(control& c, prop p) override
    {
        if (p == prop::text && c.kind() == ctlkind::textbox)
            log.push_back("text " + c.name() + "=" + as<textbox>(c).text());
    }
};

class FormsTest : public ::testing::Test {
protected:
    // Members are built from top to bottom and destroyed in reverse, so the form goes before the
    // viewer and the windows object it was given.
    recordingservices svc;
    windows sys{svc};
    recordingviewer view;
    testform f{sys};
    // The form already exists here but is not loaded, so the viewer still sees its load.
    void SetUp() override { sys.setviewer(&view); }
};

TEST_F(FormsTest, CreatingTheObjectDoesNotLoadUsingAControlLoadsItWithDesignValues)
{
    // Writing a public member is not a use of a control and must not load the window.
    f.flag = 3;
    EXPECT_FALSE(f.loaded());
    EXPECT_TRUE(sys.loadedforms().empty());

    // Asking for a control is what loads the window, though it does not show it.
    EXPECT_EQ(f.ctl<textbox>("txta").text(), "start");
    EXPECT_TRUE(f.loaded());
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(f.loads, 1);
    EXPECT_FALSE(f.ctl<textbox>("txtb").enabled());
    // Panels are numbered from 1.
    EXPECT_EQ(f.ctl<statusbar>("sb").paneltext(1), "Ready");
    // The design text "start" is in place without a change being reported, and no "show" is
    // logged.
    EXPECT_EQ(view.log, (std::vector<std::string>{"load frmtest"}));
}

TEST_F(FormsTest, ChangeHandlerRunsInsideTheAssignmentAndMayReenter)
{
    std::vector<std::string> seen;
    f.on("txta", "change", [&] {
        auto& t = f.ctl<textbox>("txta");
        seen.push_back(t.text());
        if (t.text() == "bad")
            t.settext(""); // re-enters this handler for the empty text before returning
        seen.push_back("end " + t.text());
    });
    auto& t = f.ctl<textbox>("txta");
    t.settext("bad");
    // The outer call records "bad" and sets the empty text. The inner call then runs to its end,
    // recording "" and "end ", before the outer one goes on. That one finds the text already
    // empty, so it also records "end ".
    EXPECT_EQ(seen, (std::vector<std::string>{"bad", "", "end ", "end "}));
    EXPECT_EQ(t.text(), "");

    seen.clear();
    t.settext(""); // the text it already holds: nothing raised
    EXPECT_TRUE(seen.empty());
}

TEST_F(FormsTest, DisabledFrameMakesContentsUnusableWithoutChangingTheirEnabled)
{
    auto& fra = f.ctl<frame>("fra");
    auto& a = f.ctl<textbox>("txta");
    EXPECT_TRUE(a.usable());
    // usable() takes the container into account as well as the control's own flag, which stays as
    // it was. Enabling the frame again therefore brings back txta, but not txtb, which its own row
    // disables.
    fra.setenabled(false);
    EXPECT_TRUE(a.enabled());
    EXPECT_FALSE(a.usable());
    fra.setenabled(true);
    EXPECT_TRUE(a.usable());
    EXPECT_FALSE(f.ctl<textbox>("txtb").usable());
}

TEST_F(FormsTest, HideKeepsControlsCloseDiscardsThemButKeepsPublicMembers)
{
    f.flag = 7;
    f.show();
    f.ctl<textbox>("txta").settext("typed");
    // Hiding leaves the window loaded, so typed text is kept.
    f.hide();
    EXPECT_TRUE(f.loaded());
    EXPECT_EQ(f.ctl<textbox>("txta").text(), "typed");

    f.close();
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(f.unloads, 1);
    EXPECT_EQ(f.flag, 7);
    EXPECT_TRUE(sys.loadedforms().empty());
    // Asking for txta after the close loads the window again, which is why loads is 2 below. The
    // control is fetched anew, not through a reference kept from before the close.
    EXPECT_EQ(f.ctl<textbox>("txta").text(), "start"); // back with its design value
    EXPECT_EQ(f.loads, 2);
}

TEST_F(FormsTest, HandlersSurviveClose)
{
    int clicks = 0;
    // The handler belongs to the form and not to the control object, so it also serves the button
    // built by the second load.
    f.on("cmdgo", "click", [&] { ++clicks; });
    f.ctl<button>("cmdgo").click();
    f.close();
    f.ctl<button>("cmdgo").click();
    EXPECT_EQ(clicks, 2);
}

TEST_F(FormsTest, LoadedWindowsAreKeptInOrderOfLoading)
{
    testform g{sys, "frmsecond"};
    testform h{sys, "frmthird"};
    // The order of loading (h, f, g) differs from the order of construction (f, g, h), so a list
    // kept by construction would fail. show() loads g on the way.
    h.load();
    f.load();
    g.show();
    ASSERT_EQ(sys.loadedforms().size(), 3u);
    EXPECT_EQ(sys.loadedforms()[0], &h);
    EXPECT_EQ(sys.loadedforms()[1], &f);
    EXPECT_EQ(sys.loadedforms()[2], &g);
    f.close();
    // Closing the window in the middle leaves the others in their order.
    EXPECT_EQ(sys.loadedforms(), (std::vector<form*>{&h, &g}));
    h.close();
    g.close();
}

TEST_F(FormsTest, CheckBoxAndOptionButtonsRaiseClickWhenSetByCode)
{
    int chk = 0, opt = 0;
    f.on("chk", "click", [&] { ++chk; });
    f.on("opt2", "click", [&] { ++opt; });
    // The first call changes 0 to 1 and raises a click; the second sets the value already held and
    // raises none. click() then turns the box back to 0 and raises the second click.
    f.ctl<checkbox>("chk").setvalue(1);
    f.ctl<checkbox>("chk").setvalue(1);
    EXPECT_EQ(chk, 1);
    f.ctl<checkbox>("chk").click();
    EXPECT_EQ(f.ctl<checkbox>("chk").value(), 0);
    EXPECT_EQ(chk, 2);

    // Option buttons exclude one another only within a container: opt1 and opt2 share the frame,
    // and opt3 lies outside it.
    f.ctl<optionbutton>("opt3").setvalue(true); // another group: opt1 stays
    EXPECT_TRUE(f.ctl<optionbutton>("opt1").value());
    f.ctl<optionbutton>("opt2").setvalue(true);
    EXPECT_FALSE(f.ctl<optionbutton>("opt1").value());
    EXPECT_TRUE(f.ctl<optionbutton>("opt3").value());
    EXPECT_EQ(opt, 1);
}

TEST_F(FormsTest, ComboChoosingRaisesClickEveryTimeTypingRaisesChangeOnly)
{
    int clicks = 0, changes = 0;
    f.on("cmb", "click", [&] { ++clicks; });
    f.on("cmb", "change", [&] { ++changes; });
    combobox& c = f.ctl<combobox>("cmb");
    // List positions start at 0, so 1 is "Line". Choosing an item sets the text but raises no
    // change, as the count of 2 further down confirms.
    c.setlistindex(1);
    c.setlistindex(1); // the same item chosen again is another click
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(c.text(), "Line");

    // "Lin" is the first change and "pH" the second; setting "pH" again raises nothing.
    c.settext("Lin"); // typing leaves no selection
    EXPECT_EQ(c.listindex(), -1);
    c.settext("pH"); // a text that is an item selects it, without a click
    EXPECT_EQ(c.listindex(), 0);
    c.settext("pH");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(clicks, 2);

    // Position -1 clears the selection and the text with it.
    c.setlistindex(-1);
    EXPECT_EQ(c.text(), "");
}

TEST_F(FormsTest, ToolbarRaisesButtonClickWithTheKeyOfEnabledButtonsOnly)
{
    std::vector<std::string> keys;
    f.onbutton("tb", [&](const std::string& k) { keys.push_back(k); });
    auto& tb = f.ctl<toolbar>("tb");
    // Buttons are numbered from 1 and the separator takes a number too, so "Save" is 3. Clicks on
    // a separator or a disabled button are ignored, while a number past the end throws.
    tb.click(1);
    tb.click(2); // separator
    tb.click(3); // disabled
    tb.setbuttonenabled(3, true);
    tb.click(3);
    EXPECT_EQ(keys, (std::vector<std::string>{"New", "Save"}));
    EXPECT_THROW(tb.click(4), std::out_of_range);
}

TEST_F(FormsTest, MenuItemClickNeedsItAndItsMenuEnabled)
{
    int n = 0;
    f.on("mnuFileNew", "click", [&] { ++n; });
    f.ctl<menuitem>("mnuFileNew").click();
    // Disabling the menu silences the item below it although the item's own flag is untouched, so
    // the second click is not counted.
    f.ctl<menuitem>("mnuFile").setenabled(false);
    f.ctl<menuitem>("mnuFileNew").click();
    EXPECT_EQ(n, 1);
}

TEST_F(FormsTest, TabOrderFollowsTheTableNotTheCreationOrder)
{
    // Only the three rows that give a tab number appear. txtb comes first with tab 1 even though
    // it is disabled.
    auto order = f.taborder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0]->name(), "txtb");
    EXPECT_EQ(order[1]->name(), "txta");
    EXPECT_EQ(order[2]->name(), "cmdgo");
}

TEST(CompactTest, ScreenIsCompactOnlyAtExactly800By600Pixels)
{
    struct row {
        double w, h, tpp;
        bool compact;
    };
    const row rows[] = {
        {800, 600, 15, true},   {800, 601, 15, false}, {801, 600, 15, false},
        {1024, 768, 15, false}, {640, 480, 15, false}, {800, 600, 12, true},
    };
    for (const row& r : rows) {
        // The screen is given as pixels times tpp: 800 by 600 is 12000 by 9000 at 15 but 9600 by
        // 7200 at 12. Both are compact, so the check must allow for tpp and not compare raw sizes.
        screeninfo s{r.w * r.tpp, r.h * r.tpp, r.tpp, r.tpp};
        EXPECT_EQ(iscompact(s), r.compact) << r.w << " x " << r.h;
    }
}

} // namespace

namespace {

// A window whose controls are declared once: each member gives its row and its accessor.
class declaredform : public form {
public:
    explicit declaredform(windows& w) : form(w, "frmdeclared") {}
    TW_CONTROL(frame, fra, {.caption = "Frame", .left = 100, .top = 100, .width = 2000, .height = 1500});
    TW_CONTROL(textbox, txta, {.container = "fra", .caption = "start", .tab = 1});
    // Rows given as a table get no accessor and are reached by name. They take their place between
    // the declarations around them.
    ctlrows pair{*this,
                 {{.name = "lblx", .kind = ctlkind::label, .container = "fra", .caption = "x"},
                  {.name = "chkx", .kind = ctlkind::checkbox, .container = "fra"}}};
    TW_CONTROL(button, cmdgo, {.caption = "&Go", .tab = 2});

protected:
    formdesign makeformdesign() const override { return {.caption = "Declared"}; }
};

} // namespace

TEST(DeclaredControlsTest, RowsFollowTheDeclarationsAndAccessorsGiveTheirKind)
{
    recordingservices svc;
    windows sys(svc);
    declaredform f(sys);
    EXPECT_FALSE(f.loaded()) << "declaring the controls does not load the window";

    // The first call of an accessor loads the window, as ctl() does.
    textbox& t = f.txta();
    EXPECT_TRUE(f.loaded());
    EXPECT_EQ(t.text(), "start");
    EXPECT_EQ(&t.owner(), &f);
    EXPECT_EQ(t.container(), &f.fra());
    EXPECT_EQ(f.cmdgo().caption(), "&Go");
    EXPECT_EQ(f.ctl<checkbox>("chkx").kind(), ctlkind::checkbox);

    std::vector<std::string> order;
    for (const control* c : f.controls())
        order.push_back(c->name());
    // The rows of the table stand where pair is declared, after txta and before cmdgo.
    EXPECT_EQ(order, (std::vector<std::string>{"fra", "txta", "lblx", "chkx", "cmdgo"}));

    // A control asked for as another kind is a fault of the program, not a quiet cast.
    EXPECT_THROW(f.ctl<textbox>("cmdgo"), std::logic_error);
    EXPECT_THROW(as<checkbox>(f.get("lblx")), std::logic_error);
    // A label can be seen as captioned, a more general type, so as<> refuses only types the
    // control does not have.
    EXPECT_EQ(as<captioned>(f.get("lblx")).caption(), "x");

    // Closed and used again, the window is built from the same declarations.
    f.close();
    EXPECT_EQ(f.txta().text(), "start");
    // Still five and not ten: a new load replaces the controls and does not add to them.
    EXPECT_EQ(f.controls().size(), 5u);
}

namespace {

// The declared window wired as the program's windows are: its declared controls through their
// declarations, a row built from a table by its name.
class wiredform : public declaredform {
public:
    // The declared controls belong to the base class and so exist before this body runs. on() is
    // given the member itself, as calling txta() here would load the window; the call inside the
    // handler runs only once the event is raised.
    explicit wiredform(windows& w) : declaredform(w)
    {
        on(txta, "change", [this] { seen.push_back("change " + txta().text()); });
        on(cmdgo, "click", [this] { seen.push_back("click cmdgo"); });
        on("chkx", "click", [this] { seen.push_back("click chkx"); });
    }
    std::vector<std::string> seen;
};

} // namespace

TEST(HandlerWiringTest, HandlersWiredThroughTheDeclarationsRunAndTheWiringLoadsNothing)
{
    recordingservices svc;
    windows sys(svc);
    wiredform f(sys);
    EXPECT_FALSE(f.loaded());

    f.txta().settext("5");
    f.cmdgo().click();
    f.ctl<checkbox>("chkx").click();
    EXPECT_EQ(f.seen, (std::vector<std::string>{"change 5", "click cmdgo", "click chkx"}));
}

// A renamed control must not lose its handler without a word: the window does not load.
TEST(HandlerWiringTest, AHandlerWiredToANameTheWindowLacksFailsItsLoadAtEveryUse)
{
    // Each case wires one missing name, through on() and through onbutton(), and gives that name
    // for the message check.
    const std::pair<const char*, std::function<void(form&)>> cases[] = {
        {"txtz", [](form& f) { f.on("txtz", "change", [] {}); }},
        {"tbz", [](form& f) { f.onbutton("tbz", [](const std::string&) {}); }},
    };
    for (const auto& [name, wire] : cases) {
        SCOPED_TRACE(name);
        recordingservices svc;
        windows sys(svc);
        wiredform f(sys);
        // Wiring succeeds while the window is not loaded, even with a wrong name; the fault comes
        // at the load.
        wire(f);
        // The second round shows that a failed load leaves nothing behind that would let the next
        // one pass.
        for (int use = 0; use < 2; ++use) {
            try {
                f.txta();
                ADD_FAILURE() << "the window loaded";
            } catch (const std::logic_error& e) {
                const std::string what = e.what();
                // The message must name both the window and the missing control, so that the wrong
                // wiring can be found.
                EXPECT_NE(what.find("frmdeclared"), std::string::npos) << what;
                EXPECT_NE(what.find(name), std::string::npos) << what;
            }
            EXPECT_FALSE(f.loaded());
            // controls() does not load the window, or it would throw here. No half-built controls
            // may remain.
            EXPECT_TRUE(f.controls().empty());
            EXPECT_TRUE(sys.loadedforms().empty());
        }
    }
}

TEST(HandlerWiringTest, ANameThatIsNoControlIsAFaultWhenWiredOnALoadedWindowOrRaised)
{
    recordingservices svc;
    windows sys(svc);
    wiredform f(sys);
    wiredform other(sys);
    f.load();

    // Once the window is loaded its names are known, so a wrong one faults at once and not at the
    // next load.
    EXPECT_THROW(f.on("txtz", "change", [] {}), std::logic_error);
    EXPECT_THROW(f.onbutton("tbz", [](const std::string&) {}), std::logic_error);
    // This window has its own cmdgo, so the name alone would match; the control must also belong
    // to the form it is wired on.
    EXPECT_THROW(f.on(other.cmdgo, "click", [] {}), std::logic_error) << "a control of another window";
    EXPECT_THROW(f.raise("txtz", "change"), std::logic_error);
    EXPECT_THROW(f.raisebutton("tbz", "New"), std::logic_error);

    // A control with no handler for the event stays quiet, and the faults above left none behind.
    EXPECT_FALSE(f.raise("txta", "click"));
    // raise() tells whether a handler ran: true here, false above for an event nobody handles.
    EXPECT_TRUE(f.raise("cmdgo", "click"));
    EXPECT_EQ(f.seen, (std::vector<std::string>{"click cmdgo"}));
    f.close();
    // Had a refused handler been kept, this load would fail on its unknown name.
    EXPECT_NO_THROW(f.load());
}
