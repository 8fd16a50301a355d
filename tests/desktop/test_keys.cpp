// The keyboard on a small window of every control kind: menu shortcuts and access keys, Enter and
// Escape, the arrows in a group of option buttons, and the keys a window sees first.
#include <QCheckBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

#include "binderfixture.h"
#include "keycodes.h"

namespace {

using namespace bindertests;
using KeysTest = binderfixture;

TEST_F(KeysTest, ShortcutsAndAccessKeysWorkWhileTheirItemIsEnabled)
{
    showactive();
    QTest::keyClick(win(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(win(), Qt::Key_F, Qt::ControlModifier); // disabled item: nothing
    QTest::keyClick(win(), Qt::Key_G, Qt::AltModifier);     // "&Go", clicked once its animation ends
    EXPECT_TRUE(QTest::qWaitFor([&] { return events.size() >= 2; }, waitms));
    EXPECT_EQ((std::vector<std::string>{"click:mnuFileOpen", "click:cmdgo"}), events);

    // A menu shortcut comes before the text box's own use of the key (Ctrl+A selects all there).
    events.clear();
    auto* in = find<QLineEdit>("txtin");
    in->setFocus();
    QTest::keyClick(in, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ((std::vector<std::string>{"click:mnuFileAll"}), events);
    f.ctl<menuitem>("mnuFileAll").setenabled(false);
    QTest::keyClick(in, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(KeysTest, EnterAndEscapePressTheDefaultAndCancelButtons)
{
    showactive();
    auto* in = find<QLineEdit>("txtin");
    in->setFocus();
    QTest::keyClick(in, Qt::Key_Return);
    QTest::keyClick(in, Qt::Key_Escape);
    EXPECT_EQ((std::vector<std::string>{"click:cmdgo", "click:cmdquit"}), events);
}

TEST_F(KeysTest, OptionButtonsAreOneTabStopAndTheArrowsMoveTheSelection)
{
    showactive();
    find<QCheckBox>("chkx")->setFocus();
    auto tab = [this](Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, m);
        return focusname(win());
    };
    auto arrow = [this](Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k);
        return focusname(win());
    };
    EXPECT_EQ(tab(), "opta");
    EXPECT_EQ(arrow(Qt::Key_Down), "optb");
    EXPECT_TRUE(f.ctl<optionbutton>("optb").value());
    EXPECT_FALSE(f.ctl<optionbutton>("opta").value());
    EXPECT_EQ(arrow(Qt::Key_Right), "opta"); // round the end of the group
    EXPECT_EQ(arrow(Qt::Key_Up), "optb");
    EXPECT_EQ((std::vector<std::string>{"click:optb", "click:opta", "click:optb"}), events);

    // The tab stop is the selected button, from either side; arrows never leave the group.
    EXPECT_EQ(tab(), "txtdeep");
    EXPECT_EQ(tab(Qt::ShiftModifier), "optb");
    EXPECT_EQ(tab(Qt::ShiftModifier), "chkx");
    f.ctl<optionbutton>("opta").setvalue(true);
    EXPECT_EQ(tab(), "opta");
    f.ctl<optionbutton>("optb").setenabled(false);
    EXPECT_EQ(arrow(Qt::Key_Down), "opta");
}

TEST_F(KeysTest, TheWindowSeesKeysFirstWhenItAsksTo)
{
    showactive();
    auto* in = find<QLineEdit>("txtin");
    in->setFocus();
    QTest::keyClick(in, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(in, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(in, Qt::Key_A);
    // The modifier keys arrive as key presses of their own, as they always did.
    using keys::withctrl, keys::withshift;
    const std::vector<std::pair<int, int>> want = {
        {keys::control, withctrl},         {keys::tab, withctrl},
        {keys::shift, withshift},          {keys::control, withctrl | withshift},
        {keys::tab, withctrl | withshift}, {keys::firstletter, 0}};
    EXPECT_EQ(want, f.keys);

    // On the tab strip itself Ctrl+Tab reaches the window only: the tab widget turns no page.
    f.keys.clear();
    QTabBar* bar = find<QTabWidget>("tbsTabs")->tabBar();
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(f.ctl<tabstrip>("tbsTabs").selected(), 1);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{keys::control, withctrl}, {keys::tab, withctrl}}), f.keys);
}

} // namespace
