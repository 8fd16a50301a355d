// The views of the controls on a small window of every control kind: each kind shows what the
// model holds at once, in the model's colours and fonts, and every user action goes through the
// model.
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <functional>

#include "binderfixture.h"
#include "colours.h"

namespace {

using namespace bindertests;
using ControlViewTest = binderfixture;

// The frame is rendered to an image and its pixels are read, because the place of the border and
// the gap behind the caption show in no property of the widget.
TEST_F(ControlViewTest, ACaptionedFrameDrawsItsTopBorderThroughTheCaptionClearOfItsFirstRow)
{
    f.show();
    auto* outer = find<QGroupBox>("fraouter");
    ASSERT_TRUE(outer);
    const QImage shot = outer->grab().toImage();
    // The scan below takes the first pixel that differs from this background as the border, so the
    // column has to be free of child controls.
    const QColor back = outer->palette().color(QPalette::Window);
    // Down a column right of every control inside, to the first pixel of the border.
    const int x = shot.width() - 6;
    int border = 0;
    // The height bound ends the scan on a frame that draws no border. The border then equals the
    // image height and the comparison with the caption fails.
    while (border < shot.height() && shot.pixelColor(x, border) == back)
        ++border;
    const QFontMetrics fm(outer->font());
    // The border runs through the middle of the caption line, give or take a pixel for rounding: a
    // line height of 13 gives 6, so 5 to 7 pass.
    EXPECT_NEAR(border, fm.height() / 2, 1) << "caption line height " << fm.height();
    // The etched border is two lines; the first row (Top 240) stands below both.
    EXPECT_LT(border + 1, find<QLineEdit>("txtin")->y());
    // The border is broken where the caption stands.
    const QColor line = shot.pixelColor(x, border);
    // The range covers the caption's own width, starting at its left edge. Pixels in the border's
    // colour are counted along the border row, and a single one would mean that the line runs
    // through the text.
    const int from = 7, to = from + fm.horizontalAdvance(outer->title());
    int onthecaption = 0;
    for (int i = from; i < to; ++i)
        onthecaption += shot.pixelColor(i, border) == line;
    EXPECT_EQ(onthecaption, 0);
    // Left of the caption the line is there again, so the count of zero comes from a gap and not
    // from a border that starts late.
    EXPECT_EQ(shot.pixelColor(2, border), line);
}

// Qt hands a parent's palette and font down to its children, so a control without colours of its
// own has to be compared with the application's palette to show that nothing came from the frame
// or the window.
TEST_F(ControlViewTest, ColoursAndFontsComeFromTheModelAndDoNotLeakFromTheFrame)
{
    f.show();
    EXPECT_EQ(find<QLineEdit>("txtin")->palette().color(QPalette::Base), QColor(0, 255, 255));
    EXPECT_EQ(find<QPushButton>("cmdgo")->palette().color(QPalette::Button), QColor(255, 255, 192));
    EXPECT_EQ(find<QComboBox>("cmbkind")->palette().color(QPalette::Base), QColor(255, 255, 192));
    // The expected colour is read from the application palette and not written as a number, since
    // it depends on the style the test runs under.
    EXPECT_EQ(find<QPlainTextEdit>("txtnote")->palette().color(QPalette::Base),
              QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(viewer.client(f)->palette().color(QPalette::Window), QColor(128, 128, 255));
    auto* outer = find<QGroupBox>("fraouter");
    EXPECT_EQ(outer->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    auto* label = find<QLabel>("lblin");
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QApplication::palette(label).color(QPalette::WindowText));
    EXPECT_TRUE(outer->font().bold());
    EXPECT_FALSE(label->font().bold());
    // 8.25 has an exact binary form, so the comparison is not upset by rounding. A font sized in
    // pixels would report -1 here.
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 8.25);

    // A background colour stays when the box is disabled: the role colours must stay readable.
    f.ctl<textbox>("txtin").setenabled(false);
    // A palette holds separate colours for the disabled state, so that group is asked for by name.
    EXPECT_EQ(find<QLineEdit>("txtin")->palette().color(QPalette::Disabled, QPalette::Base), QColor(0, 255, 255));
    EXPECT_EQ(qtcolour(colbuttonface), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(qtcolour(coltooltip), QApplication::palette().color(QPalette::ToolTipBase));
    // An invalid QColor stands for "no colour set", which keeps the default apart from every real
    // colour, black included.
    EXPECT_FALSE(qtcolour(coldefault).isValid());
}

TEST_F(ControlViewTest, TypingGoesThroughTheModelAndARejectedEntryShowsEmpty)
{
    showactive();
    auto* in = find<QLineEdit>("txtin");
    QTest::keyClicks(in, "12");
    EXPECT_EQ(f.ctl<textbox>("txtin").text(), "12");
    // Each key is a change of its own, so two digits give two events, each with the whole text so
    // far.
    EXPECT_EQ((std::vector<std::string>{"change:1", "change:12"}), events);

    events.clear();
    QTest::keyClicks(in, "x");
    EXPECT_EQ(f.ctl<textbox>("txtin").text(), "");
    EXPECT_EQ(in->text(), "");
    // The refused key still reaches the model as "12x". Emptying the text is a second change, so
    // it raises its own event with nothing after the colon.
    EXPECT_EQ((std::vector<std::string>{"change:12x", "change:"}), events);
}

TEST_F(ControlViewTest, ModelChangesShowInTheWidgetsAtOnce)
{
    f.show();
    // One row of the table: a change made on the model alone, and a check that reads the view. No
    // events are processed between the two, so a view that updates later from the event loop
    // fails.
    struct modelcase {
        const char* name;
        std::function<void(testform&)> change;
        std::function<bool(ControlViewTest&)> shown;
    };
    // The rows run in order on the same form and their changes add up, so a row may start from
    // what the one before it left. This matters most for the combo rows; take care when moving or
    // inserting one.
    const modelcase cases[] = {
        {"text", [](testform& t) { t.ctl<textbox>("txtin").settext("42"); },
         [](ControlViewTest& b) { return b.find<QLineEdit>("txtin")->text() == "42"; }},
        {"multiline text keeps its lines", [](testform& t) { t.ctl<textbox>("txtnote").settext("a :\r\nb"); },
         [](ControlViewTest& b) { return b.find<QPlainTextEdit>("txtnote")->toPlainText() == "a :\nb"; }},
        {"caption", [](testform& t) { t.ctl<button>("cmdgo").setcaption("&Run"); },
         [](ControlViewTest& b) { return b.find<QPushButton>("cmdgo")->text() == "&Run"; }},
        {"enabled", [](testform& t) { t.ctl<button>("cmdgo").setenabled(false); },
         [](ControlViewTest& b) { return !b.find<QPushButton>("cmdgo")->isEnabled(); }},
        {"visible", [](testform& t) { t.ctl<label>("lblin").setvisible(false); },
         [](ControlViewTest& b) { return b.find<QLabel>("lblin")->isHidden(); }},
        {"back colour", [](testform& t) { t.ctl<textbox>("txtin").setbackcolor(0x000000FF); },
         [](ControlViewTest& b) {
             // The lowest byte of a model colour is red: 0x000000FF shows as (255, 0, 0), and
             // 0x0000FF00 in the last row as green.
             return b.find<QLineEdit>("txtin")->palette().color(QPalette::Base) == QColor(255, 0, 0);
         }},
        {"bold", [](testform& t) { t.ctl<textbox>("txtin").setbold(true); },
         [](ControlViewTest& b) { return b.find<QLineEdit>("txtin")->font().bold(); }},
        {"geometry", [](testform& t) { t.ctl<textbox>("txtin").settop(600); },
         [](ControlViewTest& b) { return b.find<QLineEdit>("txtin")->y() == b.px(600); }},
        {"check box", [](testform& t) { t.ctl<checkbox>("chkx").setvalue(1); },
         [](ControlViewTest& b) { return b.find<QCheckBox>("chkx")->isChecked(); }},
        {"option buttons", [](testform& t) { t.ctl<optionbutton>("optb").setvalue(true); },
         [](ControlViewTest& b) {
             // Only optb is set. That opta goes out as well shows that the buttons exclude each
             // other in the view too.
             return b.find<QRadioButton>("optb")->isChecked() && !b.find<QRadioButton>("opta")->isChecked();
         }},
        {"combo", [](testform& t) { t.ctl<combobox>("cmbkind").setlistindex(1); },
         [](ControlViewTest& b) { return b.find<QComboBox>("cmbkind")->currentText() == "Columns"; }},
        {"combo text of an item selects it", [](testform& t) { t.ctl<combobox>("cmbkind").settext("Line"); },
         [](ControlViewTest& b) {
             auto* c = b.find<QComboBox>("cmbkind");
             // The row before left the second item selected, so index 0 can only come from
             // matching the text "Line" with the first item.
             return c->currentIndex() == 0 && c->lineEdit()->text() == "Line";
         }},
        {"combo free text", [](testform& t) { t.ctl<combobox>("cmbkind").settext("Bars"); },
         [](ControlViewTest& b) {
             auto* c = b.find<QComboBox>("cmbkind");
             // Moving an editable QComboBox to index -1 empties its edit field, so free text has
             // to be in place after the index has moved.
             return c->currentIndex() == -1 && c->lineEdit()->text() == "Bars";
         }},
        {"combo emptied", [](testform& t) { t.ctl<combobox>("cmbkind").settext(""); },
         [](ControlViewTest& b) {
             auto* c = b.find<QComboBox>("cmbkind");
             return c->currentIndex() == -1 && c->lineEdit()->text().isEmpty();
         }},
        {"combo no selection",
         [](testform& t) {
             // The row before ends with no selection, so an item is chosen first; otherwise
             // setting -1 would leave nothing to observe.
             t.ctl<combobox>("cmbkind").setlistindex(1);
             t.ctl<combobox>("cmbkind").setlistindex(-1);
         },
         [](ControlViewTest& b) {
             auto* c = b.find<QComboBox>("cmbkind");
             return c->currentIndex() == -1 && c->lineEdit()->text().isEmpty();
         }},
        {"tab", [](testform& t) { t.ctl<tabstrip>("tbsTabs").setselected(2); },
         [](ControlViewTest& b) { return b.find<QTabWidget>("tbsTabs")->currentIndex() == 1; }},
        {"status text", [](testform& t) { t.ctl<statusbar>("sbBar").setpaneltext(1, "Busy "); },
         [](ControlViewTest& b) { return b.find<QLabel>("panel1")->text() == "Busy "; }},
        {"toolbar button", [](testform& t) { t.ctl<toolbar>("tbBar").setbuttonenabled(3, true); },
         [](ControlViewTest& b) { return b.find<QToolButton>("Graph")->isEnabled(); }},
        {"toolbar hidden", [](testform& t) { t.ctl<toolbar>("tbBar").setvisible(false); },
         [](ControlViewTest& b) { return b.widget("tbBar")->isHidden(); }},
        {"menu unchecked", [](testform& t) { t.ctl<menuitem>("mnuFileWrap").setchecked(false); },
         [](ControlViewTest& b) { return !b.viewer.action(b.f.get("mnuFileWrap"))->isChecked(); }},
        {"menu enabled", [](testform& t) { t.ctl<menuitem>("mnuFileOff").setenabled(true); },
         [](ControlViewTest& b) { return b.viewer.action(b.f.get("mnuFileOff"))->isEnabled(); }},
        {"window caption", [](testform& t) { t.setcaption("Renamed"); },
         [](ControlViewTest& b) { return b.win()->windowTitle() == "Renamed"; }},
        {"window colour", [](testform& t) { t.setbackcolor(0x0000FF00); },
         [](ControlViewTest& b) {
             return b.viewer.client(b.f)->palette().color(QPalette::Window) == QColor(0, 255, 0);
         }},
    };
    // The expectation does not stop the loop: a failing row is reported by its name and the rest
    // still run.
    for (const modelcase& c : cases) {
        c.change(f);
        EXPECT_TRUE(c.shown(*this)) << c.name;
    }
}

TEST_F(ControlViewTest, AutosizedLabelFitsItsCaption)
{
    f.show();
    auto* l = find<QLabel>("lblauto");
    const int before = l->width();
    f.ctl<label>("lblauto").setcaption("A much longer caption than before");
    EXPECT_GT(l->width(), before);
    // The label grows to the right: its top left corner stays where the model puts it.
    EXPECT_EQ(l->pos(), QPoint(px(3240), px(2160)));
}

// The style's marks stand taller than some designs leave room for.
TEST_F(ControlViewTest, ACheckBoxOrOptionButtonTooShortForItsMarkGrowsAboutItsMiddle)
{
    f.show();
    for (const char* n : {"chkx", "opta"}) {
        SCOPED_TRACE(n);
        control& c = f.get(n);
        QWidget* w = widget(n);
        // The cast gives null for the check box, which picks the metric: option buttons and check
        // boxes have marks of different heights in some styles.
        const QStyle::PixelMetric metric =
            qobject_cast<QRadioButton*>(w) ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight;
        const int mark = w->style()->pixelMetric(metric, nullptr, w);
        // The width is compared with itself, so this line checks the position and the height
        // alone.
        EXPECT_EQ(w->geometry(), QRect(px(c.left()), px(c.top()), w->width(), px(c.height())))
            << "a design with room for the mark is kept";
        c.setheight(90);
        EXPECT_GE(w->height(), mark);
        // Whole pixels cannot split an odd growth evenly. A control 6 high at 100 has its middle
        // at 103; grown to 13 it starts at 96 or 97, with its middle at 102.5 or 103.5, hence the
        // tolerance of half a pixel.
        EXPECT_NEAR(w->y() + w->height() / 2.0, px(c.top()) + px(90) / 2.0, 0.5);
        EXPECT_EQ(w->x(), px(c.left()));
    }
}

TEST_F(ControlViewTest, UserActionsRaiseTheModelsHandlers)
{
    showactive();
    QTest::mouseClick(find<QPushButton>("cmdgo"), Qt::LeftButton);
    QTest::mouseClick(find<QCheckBox>("chkx"), Qt::LeftButton);
    EXPECT_EQ(f.ctl<checkbox>("chkx").value(), 1);
    QTest::mouseClick(find<QRadioButton>("optb"), Qt::LeftButton);
    EXPECT_TRUE(f.ctl<optionbutton>("optb").value());
    EXPECT_FALSE(f.ctl<optionbutton>("opta").value());
    EXPECT_FALSE(find<QRadioButton>("opta")->isChecked());
    // Clicking the selected option again keeps it selected.
    QTest::mouseClick(find<QRadioButton>("optb"), Qt::LeftButton);
    // The second click must also leave no event, which the full list below checks.
    EXPECT_TRUE(find<QRadioButton>("optb")->isChecked());

    viewer.action(f.get("mnuFileOpen"))->trigger();
    viewer.action(f.get("mnuFileOff"))->trigger(); // disabled: nothing
    QTest::mouseClick(find<QToolButton>("New"), Qt::LeftButton);
    QTest::mouseClick(find<QToolButton>("Graph"), Qt::LeftButton); // disabled: nothing

    // The tabs are drawn by the inner tab bar, so the click goes there, in the bar's own
    // coordinates.
    auto* tabs = find<QTabWidget>("tbsTabs")->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    // The model counts tabs from 1 and Qt from 0, so the tab at index 1 is number 2.
    EXPECT_EQ(f.ctl<tabstrip>("tbsTabs").selected(), 2);

    auto* combo = find<QComboBox>("cmbkind");
    combo->setFocus();
    // With nothing selected the index is -1, so one press of Down reaches the first item, and
    // unlike typed text it raises a click.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(f.ctl<combobox>("cmbkind").listindex(), 0);

    const std::vector<std::string> want = {"click:cmdgo", "click:chkx",    "click:optb",   "click:mnuFileOpen",
                                           "button:New",  "click:tbsTabs", "click:cmbkind"};
    // Comparing the whole list at once also proves the order, and that the disabled menu item, the
    // disabled tool button and the deselected opta raised nothing.
    EXPECT_EQ(want, events);

    f.ctl<button>("cmdgo").setenabled(false);
    events.clear();
    QTest::mouseClick(find<QPushButton>("cmdgo"), Qt::LeftButton);
    EXPECT_TRUE(events.empty());
}

TEST_F(ControlViewTest, ComboTypingAndChoosingGoThroughTheModel)
{
    showactive();
    auto* combo = find<QComboBox>("cmbkind");
    auto& model = f.ctl<combobox>("cmbkind");
    // Without this, lineEdit() would be null and the next lines would crash instead of failing.
    ASSERT_TRUE(combo->isEditable());
    QLineEdit* edit = combo->lineEdit();
    edit->setFocus();

    // Typing is a text change; an item's exact text selects the item, and no click is raised.
    QTest::keyClicks(edit, "Li");
    EXPECT_EQ(model.text(), "Li");
    EXPECT_EQ(model.listindex(), -1);
    QTest::keyClicks(edit, "ne");
    EXPECT_EQ(model.listindex(), 0);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(edit->text(), "Line");
    EXPECT_EQ((std::vector<std::string>{"change:L", "change:Li", "change:Lin", "change:Line"}), events);

    // Typing in the middle leaves the item: the text stays as typed, the caret where it was.
    events.clear();
    edit->setCursorPosition(1);
    // The caret stands after the "L", so "a" makes "Laine" and the caret moves to 2. Writing the
    // text back with setText would send it to the end, at 5.
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_EQ(model.text(), "Laine");
    EXPECT_EQ(model.listindex(), -1);
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(edit->text(), "Laine");
    EXPECT_EQ(edit->cursorPosition(), 2);

    // Enter adds nothing to the list (it presses the window's default button, as in a text box);
    // a rejected text shows empty.
    QTest::keyClick(edit, Qt::Key_Return);
    // An editable QComboBox by default inserts the typed text as a new item on Enter, which would
    // make the count 3.
    EXPECT_EQ(combo->count(), 2);
    QTest::keyClick(edit, Qt::Key_Home);
    // Home and then Shift+End select the whole text, so the "b" replaces "Laine" and the first
    // change is "change:b".
    QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(edit, "bad");
    EXPECT_EQ(model.text(), "");
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(
        (std::vector<std::string>{"change:Laine", "click:cmdgo", "change:b", "change:ba", "change:bad", "change:"}),
        events);

    // Choosing from the list raises a click every time, also for the item already chosen.
    events.clear();
    // The same row is picked twice because the second pick changes no index: a click tied to the
    // index changing would be raised once.
    for (int pick : {1, 1}) {
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        list->setCurrentIndex(list->model()->index(pick, 0));
        QTest::keyClick(list, Qt::Key_Return);
    }
    EXPECT_EQ(model.listindex(), 1);
    EXPECT_EQ(model.text(), "Columns");
    EXPECT_EQ(edit->text(), "Columns");
    EXPECT_EQ((std::vector<std::string>{"click:cmbkind", "click:cmbkind"}), events);
    // The chosen text is selected whole, from its beginning.
    EXPECT_EQ(edit->selectedText(), "Columns");
    // The caret at 0 with everything selected means the selection was made from the end backwards,
    // which keeps the beginning of a long text in sight.
    EXPECT_EQ(edit->cursorPosition(), 0);

    // A text set by code shows without coming back as the user's typing, from its beginning even
    // when it is longer than the box.
    events.clear();
    model.settext("Line");
    EXPECT_EQ(edit->text(), "Line");
    EXPECT_EQ((std::vector<std::string>{"change:Line"}), events);
    const std::string longer = "Carbonate Species, far too long for the box";
    model.settext(longer);
    // A wide font or box could let the text fit, and the scroll check below would then prove
    // nothing.
    ASSERT_GT(edit->fontMetrics().horizontalAdvance(QString::fromStdString(longer)), edit->width());
    EXPECT_EQ(edit->cursorPosition(), 0);
    edit->grab(); // a line edit scrolls its text as it paints
    // The caret is at position 0, so its rectangle near the left edge shows that the text is not
    // scrolled.
    EXPECT_LT(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x(), 6);
}

TEST_F(ControlViewTest, MenusFollowTheTable)
{
    f.show();
    QMenuBar* bar = win()->findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    // The count is asserted because the entries are indexed next.
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions()[0]->text(), "&File");
    QMenu* file = bar->actions()[0]->menu();
    ASSERT_TRUE(file);
    QStringList shown;
    // Hidden items stay in the menu as invisible actions, so they are filtered out before the
    // comparison, and separators are written as "-".
    for (QAction* a : file->actions())
        if (a->isVisible())
            shown << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(shown, QStringList({"&Open", "-", "&Wrap", "O&ff", "&All"}));
    QAction* open = viewer.action(f.get("mnuFileOpen"));
    EXPECT_EQ(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction* wrap = viewer.action(f.get("mnuFileWrap"));
    EXPECT_TRUE(wrap->isChecked());
    EXPECT_FALSE(viewer.action(f.get("mnuFileOff"))->isEnabled());
    EXPECT_FALSE(viewer.action(f.get("mnuFileOpen"))->isCheckable());

    // The handler toggles the check mark; the action shows what the model holds.
    wrap->trigger();
    EXPECT_FALSE(f.ctl<menuitem>("mnuFileWrap").checked());
    EXPECT_FALSE(wrap->isChecked());
    wrap->trigger();
    EXPECT_TRUE(wrap->isChecked());
}

TEST_F(ControlViewTest, StatusBarShowsTheDateAndTimeOfTheServices)
{
    f.show();
    EXPECT_EQ(find<QLabel>("panel1")->text(), "Ready");
    EXPECT_EQ(find<QLabel>("panel2")->text(), QString::fromStdString(svc.date));
    EXPECT_EQ(find<QLabel>("panel3")->text(), QString::fromStdString(svc.time));
    svc.time = "10:30:01";
    // Nothing tells the view that the time has changed, so the test runs the event loop until the
    // panel has picked it up or the wait runs out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return find<QLabel>("panel3")->text() == "10:30:01"; }, waitms))
        << find<QLabel>("panel3")->text().toStdString();
}

} // namespace
