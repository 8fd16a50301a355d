// The main window as real widgets: a smoke test of the binder on the program's own window.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "binder.h"
#include "program.h"
#include "qtenv.h"
#include "recording.h"

namespace {

class MainFormTest : public testing::Test {
protected:
    recordingservices svc;
    program app{svc};
    qtviewer viewer;

    void SetUp() override
    {
        app.sys.setviewer(&viewer);
        app.mainform.show();
        QWidget* w = viewer.window(app.mainform);
        ASSERT_TRUE(w);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w, waitms));
    }
    template <class W> W* find(const char* name) { return viewer.window(app.mainform)->findChild<W*>(name); }
};

TEST_F(MainFormTest, StartsAsItsDesignSays)
{
    EXPECT_EQ(viewer.window(app.mainform)->windowTitle(), "Tidewell");
    auto* txtt = find<QLineEdit>("txtt");
    ASSERT_TRUE(txtt);
    EXPECT_EQ(txtt->palette().color(QPalette::Base), QColor(0, 255, 255));
    EXPECT_EQ(txtt->toolTip(), "T as Celsius ");
    auto* read = find<QPushButton>("cmdread");
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->isEnabled());
    // The ampersand belongs to the button's text: Qt takes it as the mark of the access key and
    // shows the R underlined or plain, depending on the style.
    EXPECT_EQ(read->text(), "&Read Data");
    EXPECT_EQ(read->palette().color(QPalette::Button), QColor(128, 128, 255));
    auto* state = find<QLabel>("panel1");
    ASSERT_TRUE(state);
    EXPECT_EQ(state->text(), "Ready for entering Data ");
    EXPECT_FALSE(find<QToolButton>("Save")->isEnabled());
    EXPECT_TRUE(find<QToolButton>("Sample")->isEnabled());
    EXPECT_TRUE(find<QPlainTextEdit>("txtnam")->isReadOnly());
    EXPECT_TRUE(viewer.action(app.mainform.mnuViewToolbar())->isChecked());
    EXPECT_FALSE(viewer.action(app.mainform.mnuFileBar5())->isVisible());
    EXPECT_EQ(viewer.action(app.mainform.mnuFileSave())->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    // The frames start just below the toolbar.
    EXPECT_GE(find<QWidget>("frawater")->y(), find<QWidget>("tbToolBar")->geometry().bottom());
}

TEST_F(MainFormTest, TypingAndModelChangesMeetInTheSameBox)
{
    auto* txtt = find<QLineEdit>("txtt");
    txtt->setFocus();
    QTest::keyClicks(txtt, "25");
    EXPECT_EQ(app.mainform.txtt().text(), "25");

    app.mainform.txtph().settext("7.5");
    EXPECT_EQ(find<QLineEdit>("txtph")->text(), "7.5");
    app.mainform.setstate("Ready for Analysis");
    EXPECT_EQ(find<QLabel>("panel1")->text(), "Ready for Analysis");
}

TEST_F(MainFormTest, DisabledAnionFrameKeepsItsBoxesOutOfReach)
{
    auto& so4 = app.mainform.txtso4();
    so4.setenabled(true);
    auto* box = find<QLineEdit>("txtso4");
    // The two flags differ on purpose: the control keeps its own enabled state, true here, while
    // Qt's isEnabled also counts the parents, and the frame around the box is still disabled.
    // Enabling the frame is then enough to free the box.
    EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(so4.enabled());
    QTest::keyClicks(box, "12");
    EXPECT_EQ(so4.text(), "");

    app.mainform.frmanions().setenabled(true);
    EXPECT_TRUE(box->isEnabled());
}

TEST_F(MainFormTest, ViewMenuHidesTheToolbarWithoutMovingAnything)
{
    QWidget* frame = find<QWidget>("frawater");
    const QRect before = frame->geometry();
    viewer.action(app.mainform.mnuViewToolbar())->trigger();
    EXPECT_TRUE(find<QWidget>("tbToolBar")->isHidden());
    EXPECT_FALSE(viewer.action(app.mainform.mnuViewToolbar())->isChecked());
    EXPECT_EQ(frame->geometry(), before);
}

TEST_F(MainFormTest, ClosingTheMainWindowSavesItsPlacementAndTellsTheProgram)
{
    bool gone = false;
    // The width is read while the form is still loaded, and rounded to a whole number because the
    // setting is compared as text.
    const std::string width = std::to_string(std::lround(app.mainform.width()));
    // The flag only ever turns on, so another form unloading afterwards cannot clear it.
    viewer.onunloaded = [&](form& f) { gone = gone || &f == &app.mainform; };
    viewer.window(app.mainform)->close();
    EXPECT_TRUE(gone);
    EXPECT_FALSE(app.mainform.loaded());
    ASSERT_EQ(svc.settings.size(), 4u);
    EXPECT_EQ(svc.settings[0].key, "MainLeft");
    EXPECT_EQ(svc.settings[2].value, width);
    settle();
}

} // namespace
