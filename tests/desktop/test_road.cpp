// Analyses through the real widgets: typed, read, calculated and shown, as a user would do it.
#include <QAction>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

#include "binder.h"
#include "chartview.h"
#include "program.h"
#include "qtenv.h"
#include "recording.h"

namespace {

class RoadTest : public testing::Test {
protected:
    // The order of these members matters: app is built on svc, and viewer, declared last, is
    // destroyed first. TearDown therefore closes the forms while the viewer they are shown through
    // still exists.
    recordingservices svc;
    program app{svc};
    qtviewer viewer;

    void SetUp() override
    {
        app.sys.setviewer(&viewer);
        app.ionic.islang = true; // as the start-up leaves it
        app.mainform.show();
        QWidget* w = viewer.window(app.mainform);
        ASSERT_TRUE(w);
        w->activateWindow();
        // The typing helpers set the keyboard focus, which a widget gets only in an active window,
        // so no test starts before this one is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w, waitms));
    }
    void TearDown() override
    {
        // The list is copied first, because closing a form may change the list that the loop would
        // be walking.
        for (form* f : std::vector<form*>(app.sys.loadedforms()))
            f->close();
        settle();
    }
    // Gives null when the form has no window or no child of that type and name, so that a caller
    // can assert on it.
    template <class W> W* in(form& f, const char* name)
    {
        QWidget* w = viewer.window(f);
        return w ? w->findChild<W*>(name) : nullptr;
    }
    // Sends key events one character at a time, as typing does. A failed ASSERT leaves just this
    // helper; the test itself goes on after it.
    void type(const char* box, const char* text)
    {
        auto* edit = in<QLineEdit>(app.mainform, box);
        ASSERT_TRUE(edit) << box;
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }
    void click(form& f, const char* name)
    {
        auto* b = in<QPushButton>(f, name);
        ASSERT_TRUE(b) << name;
        // A mouse click on a disabled button does nothing, so the state is checked first and the
        // failure names the button instead of a later symptom.
        ASSERT_TRUE(b->isEnabled()) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QString status() { return in<QLabel>(app.mainform, "panel1")->text(); }
};

TEST_F(RoadTest, TypedAnalysisIsReadCalculatedAndShownWithColouredInterpretations)
{
    type("txtt", "25");
    type("txtph", "7.5");
    type("txtalk", "100");
    type("txtca", "40");
    type("txttds", "500");
    EXPECT_EQ(status(), "Ready for Reading Data ");

    click(app.mainform, "cmdread");
    EXPECT_EQ(status(), "Ready for Analysis");
    click(app.mainform, "cmdcalc");
    EXPECT_EQ(status(), "End of analysis ");
    click(app.mainform, "cmdshow");
    EXPECT_TRUE(svc.messages.empty());

    ASSERT_TRUE(app.result.visible());
    auto* lan = in<QLineEdit>(app.result, "txtlan");
    ASSERT_TRUE(lan);
    EXPECT_EQ(lan->text().toStdString(), app.result.indexbox(indexid::li).text());
    EXPECT_FALSE(lan->text().isEmpty());
    // Langelier index of this water lies in (-0.5, 0): near balanced, a green button.
    EXPECT_EQ(app.result.indexbutton(indexid::li).backcolor(), 0x0000FF00u);
    // The model and the widget are checked apart, to show that the colour gets through: 0x0000FF00
    // has only its green byte set and must arrive as QColor(0, 255, 0).
    auto* cmdlan = in<QPushButton>(app.result, "cmdlan");
    ASSERT_TRUE(cmdlan);
    EXPECT_EQ(cmdlan->palette().color(QPalette::Button), QColor(0, 255, 0));

    // Read Data and Calculate are locked while the results are shown.
    EXPECT_FALSE(in<QPushButton>(app.mainform, "cmdread")->isEnabled());
    EXPECT_FALSE(in<QPushButton>(app.mainform, "cmdcalc")->isEnabled());
}

// Larson-Skold ticked and applied, then the Options dialog cancelled, which brings its box back
// unticked; Langelier applied. The sulphate and chloride boxes that Read Data waits for take the
// typing, and the index is shown from them.
TEST_F(RoadTest, LarsonSkoldAppliedThenCancelledLeavesItsBoxesOpenToTyping)
{
    viewer.action(app.mainform.mnuoptionoptions())->trigger();
    ASSERT_TRUE(app.options.visible());
    auto* chklr = in<QCheckBox>(app.options, "chklr");
    ASSERT_TRUE(chklr);
    // The click goes 8 pixels from the left edge, onto the mark. A click at the centre, the
    // default, could land beyond the text, where a check box does not react.
    QTest::mouseClick(chklr, Qt::LeftButton, {}, QPoint(8, chklr->height() / 2));
    ASSERT_TRUE(chklr->isChecked());
    click(app.options, "cmdApply");
    click(app.options, "cmdCancel");
    EXPECT_FALSE(app.options.loaded());

    viewer.action(app.mainform.mnusettingis())->trigger();
    ASSERT_TRUE(app.ionic.visible());
    click(app.ionic, "cmdok");

    type("txtt", "25");
    type("txtph", "7.5");
    type("txtalk", "100");
    type("txtca", "40");
    type("txttds", "500");
    auto* read = in<QPushButton>(app.mainform, "cmdread");
    EXPECT_FALSE(read->isEnabled()) << "Read Data waits for sulphate and chloride";
    for (const char* box : {"txtso4", "txtcl"})
        EXPECT_TRUE(in<QLineEdit>(app.mainform, box)->isEnabled()) << box;
    // The two amounts are the equivalent weights of sulphate (96.061 / 2) and chloride (35.453),
    // so as mg/L each is 1 meq/L. That makes the expected ratio below a round number.
    type("txtso4", "48.0305");
    type("txtcl", "35.453");
    EXPECT_EQ(app.mainform.txtcl().text(), "35.453");
    ASSERT_TRUE(read->isEnabled());

    click(app.mainform, "cmdread");
    click(app.mainform, "cmdcalc");
    click(app.mainform, "cmdshow");
    EXPECT_TRUE(svc.messages.empty());
    auto* txtlr = in<QLineEdit>(app.result, "txtlr");
    auto* cmdlr = in<QPushButton>(app.result, "cmdlr");
    ASSERT_TRUE(txtlr && cmdlr);
    EXPECT_NEAR(app.mainform.eng.lr[0], 1, 0.01) << "from the typed sulphate and chloride";
    EXPECT_FALSE(txtlr->text().isEmpty());
    EXPECT_EQ(txtlr->text().toStdString(), app.result.indexbox(indexid::lr).text());
    EXPECT_TRUE(cmdlr->isEnabled());
    // Near 1 meq/L over 1 meq/L: chlorides and sulphates hinder the protective film, light red.
    EXPECT_EQ(cmdlr->palette().color(QPalette::Button), QColor(255, 128, 128));
}

TEST_F(RoadTest, RejectedKeystrokeShowsTheBoxEmptyAgain)
{
    // The 7 is accepted and the letter refused, which must give exactly one message and empty the
    // whole box, the 7 included. The message is read from svc, and both the widget and the model
    // are checked for the empty text.
    type("txtph", "7a");
    ASSERT_EQ(svc.messages.size(), 1u);
    EXPECT_EQ(svc.messages[0].text, "You must enter a number!");
    EXPECT_EQ(svc.messages[0].title, "Invalid input data");
    EXPECT_EQ(in<QLineEdit>(app.mainform, "txtph")->text(), "");
    EXPECT_EQ(app.mainform.txtph().text(), "");
}

TEST_F(RoadTest, SweptAnalysisIsChartedFromTheToolbar)
{
    // Drawn as the program draws it.
    const auto drawing = attachchart(viewer, app.graph, "ChartSpace1", app.graph.space);
    // The sweep is set on the model directly, without opening the Options window; the water's
    // values are still typed.
    app.options.chkphsweep().setvalue(1);
    app.options.txtinitialph().settext("6");
    app.options.txtincrementph().settext("0.5");
    app.options.txtstep().settext("5");
    type("txtt", "25");
    type("txtph", "7.5");
    type("txtalk", "100");
    type("txtca", "40");
    type("txttds", "500");
    click(app.mainform, "cmdread");
    click(app.mainform, "cmdcalc");
    EXPECT_TRUE(svc.messages.empty());

    // The toolbar's button is a QToolButton, which click() would not find because it looks for a
    // QPushButton.
    auto* graph = in<QToolButton>(app.mainform, "Graph");
    ASSERT_TRUE(graph);
    ASSERT_TRUE(graph->isEnabled());
    QTest::mouseClick(graph, Qt::LeftButton);
    ASSERT_TRUE(app.graph.visible());

    auto choose = [&](const char* name, int item) {
        auto* b = in<QComboBox>(app.graph, name);
        ASSERT_TRUE(b) << name;
        ASSERT_TRUE(b->isEnabled()) << name;
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand. That also covers item 0 being current already, when
        // setCurrentIndex changes nothing.
        b->setCurrentIndex(item);
        emit b->activated(item);
    };
    choose("Cmbx", 0);
    click(app.graph, "cmdaddin");
    choose("Cmbin", 0);
    EXPECT_EQ(app.graph.Cmbin().text(), "LI index");

    // The redraw is asked for here, so that the title, series and legend read below belong to the
    // index just added.
    drawing->redraw();
    QChartView* view = drawing->view();
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->chart());
    EXPECT_EQ(view->chart()->title(), "Langelier index");
    EXPECT_FALSE(view->chart()->series().isEmpty());
    QStringList legend;
    for (QLegendMarker* m : view->chart()->legend()->markers())
        legend << m->label();
    // Comparing the whole list also fails on a second marker, not just on a wrong label.
    EXPECT_EQ(legend, QStringList{"LI index"});
}

} // namespace
