// The chart space drawn with Qt Charts: the series, legend, titles, axes and labels that the
// chart window's operations ask for, the view kept on the window, and the GIF picture, which a
// disk that cannot take it whole leaves as it was.
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "binder.h"
#include "chartview.h"
#include "filelimit.h"
#include "forms.h"
#include "qtenv.h"
#include "recording.h"

namespace {

// Red is the lowest byte, so this is the QColor(255, 255, 192) that the tests compare with and
// that readgif counts.
constexpr colour lightyellow = 0x00C0FFFF;
constexpr int sweep = 5; // points of the pH sweep, elements 1 to 5

// A sweep of `sweep` points from `start` by `step`: elements 1 to 5 hold values, 0 and 6 to 140
// none.
plotarray swept(double start, double step)
{
    plotarray a{};
    // Element 1 holds start itself: swept(7, 0.5) gives 7, 7.5, 8, 8.5 and 9, and swept(-0.42,
    // 0.25) ends at 0.58 in element 5.
    for (int i = 1; i <= sweep; ++i)
        a[static_cast<size_t>(i)] = start + step * (i - 1);
    return a;
}

const chartfont times10{.name = "Times New Roman", .size = 10, .bold = true, .color = 0};
const chartfont times8{.name = "Times New Roman", .size = 8, .bold = true, .color = 0};
// The value labels of an index, of "Add indices" and of the carbonate species.
const labelset indexlabels{.font = {.name = {}, .size = 6}, .pattern = "0.000", .shown = true};
const labelset addedlabels{.font = {}, .pattern = "0.000", .shown = true};
const labelset specieslabels{.font = {.name = {}, .size = 6}, .pattern = "0.00000", .shown = true, .placement = 8};

// The chart of one index as the chart window builds it: light-yellow plot area, the value labels
// in "0.000", the value axis in "0.00E-00".
void indexchart(chartspace& cs, charttype type = charttype::defaulttype)
{
    chart& c = cs.addchart();
    c.plotfill = lightyellow;
    chartseries& s = c.addseries(0);
    s.labels = indexlabels;
    s.name = "LI index";
    s.type = type;
    // Being bound is a flag apart from the data: a series can be bound while its arrays hold
    // nothing, as "Add indices" leaves it.
    s.categoriesbound = true;
    s.categories = swept(7, 0.5);
    s.valuesbound = true;
    s.values = swept(-0.42, 0.25);
    c.titleon = true;
    c.titletext = "Langelier index";
    c.titlefont = times10;
    c.legendon = true;
    // Position 4 is the right side; the first test checks it as Qt::AlignRight.
    c.legendposition = 4;
    c.left = {.titleon = true, .titletext = "LI index", .titlefont = times8, .pattern = "0.00E-00", .ticksize = 7};
    // With an empty pattern the pH is written in its shortest text, 7 and 7.5 rather than a fixed
    // number of decimals.
    c.bottom = {.titleon = true, .titletext = "pH", .titlefont = times10, .pattern = {}, .ticksize = 7};
}

void specieschart(chartspace& cs, charttype type = charttype::defaulttype)
{
    // No plot fill is set here, unlike in indexchart, so the species test can check that the plot
    // area's background stays off.
    chart& c = cs.addchart();
    const char* names[] = {"H2co3*", "Hco3-", "Co3="};
    for (int k = 1; k <= 3; ++k) {
        chartseries& s = c.addseries(k);
        s.labels = specieslabels;
        s.name = names[k - 1];
        s.number = k;
        s.type = type;
        s.categoriesbound = true;
        s.categories = swept(7, 0.5);
        s.valuesbound = true;
        // The series differ by their start: the first runs from 0.001 to 0.0018, the third from
        // 0.003 to 0.0038.
        s.values = swept(0.001 * k, 0.0002);
    }
    c.titleon = true;
    c.titletext = "Carbonate species distribution";
    c.titlefont = times10;
    c.legendon = true;
    c.legendposition = 4;
    c.left = {.titleon = true, .titletext = "Cocentration , mol/l", .titlefont = times8, .pattern = "0.0000"};
    c.bottom = {.titleon = true, .titletext = "pH", .titlefont = times10, .pattern = {}, .ticksize = 7};
}

// The chart laid out at the size of the window's chart box, in a scene, as it is drawn.
struct laidout {
    explicit laidout(const chartspace& cs) : c(new tidechart(cs, QSizeF(470, 313)))
    {
        // The scene takes ownership of the chart, so c is a plain pointer that this struct must
        // not delete.
        scene.addItem(c);
        c->setGeometry(QRectF(0, 0, 470, 313));
        // Lays the chart out now; otherwise the layout would wait for an event, and a test reading
        // positions or labels straight away would see the state before it.
        c->layout()->activate();
    }
    QGraphicsScene scene;
    tidechart* c;
};

QString plain(QString t)
{
    // U+200B is the zero width space. Without it a label compares by what the reader sees, and a
    // label made of nothing else counts as blank.
    return t.remove(QChar(0x200B));
}

// The labels an axis shows; a blank one shows nothing and is left out.
QStringList axislabels(QChart& c, Qt::Orientation o)
{
    QStringList out;
    // Only category axes are read, for values as well as categories; an axis of another kind would
    // add nothing to the list.
    for (QAbstractAxis* a : c.axes(o))
        if (auto* cat = qobject_cast<QCategoryAxis*>(a))
            for (const QString& t : cat->categoriesLabels())
                if (!plain(t).isEmpty())
                    out << plain(t);
    return out;
}

QString axistitle(QChart& c, Qt::Orientation o)
{
    const auto axes = c.axes(o);
    // Reads the first axis of that direction, and gives an empty text when the chart has none.
    return axes.isEmpty() ? QString() : axes.first()->titleText();
}

QStringList legendnames(QChart& c)
{
    QStringList out;
    // Hidden markers are skipped, which is how a line drawn in several pieces still counts as one
    // legend entry.
    for (QLegendMarker* m : c.legend()->markers())
        if (m->isVisible())
            out << m->label();
    return out;
}

template <class S> std::vector<S*> seriesof(QChart& c)
{
    std::vector<S*> out;
    // Keeps the chart's own order, so an index into the result can be matched with the order in
    // which the series were added.
    for (QAbstractSeries* s : c.series())
        if (auto* t = qobject_cast<S*>(s))
            out.push_back(t);
    return out;
}

TEST(ChartViewTest, IndexChartHasItsColumnsTitlesLegendAndPatterns)
{
    chartspace cs;
    indexchart(cs);
    laidout c_(cs);
    tidechart& c = *c_.c;

    const auto bars = seriesof<QBarSeries>(c);
    ASSERT_EQ(bars.size(), 1u);
    ASSERT_EQ(bars[0]->count(), 1);
    const QBarSet* set = bars[0]->barSets().first();
    EXPECT_EQ(set->label(), "LI index");
    ASSERT_EQ(set->count(), sweep);
    // Bar sets count from 0 and the plot arrays from 1, so at(0) is element 1 and at(4) is element
    // 5, -0.42 + 4 * 0.25 = 0.58.
    EXPECT_DOUBLE_EQ(set->at(0), -0.42);
    EXPECT_DOUBLE_EQ(set->at(4), 0.58);
    EXPECT_TRUE(seriesof<QLineSeries>(c).empty());

    EXPECT_EQ(c.title(), "Langelier index");
    EXPECT_TRUE(c.titleFont().bold());
    EXPECT_DOUBLE_EQ(c.titleFont().pointSizeF(), 10);
    EXPECT_EQ(c.titleFont().families().value(0), "Times New Roman");
    EXPECT_TRUE(c.legend()->isVisible());
    EXPECT_EQ(c.legend()->alignment(), Qt::AlignRight);
    EXPECT_EQ(legendnames(c), QStringList{"LI index"});
    EXPECT_TRUE(c.isPlotAreaBackgroundVisible());
    EXPECT_EQ(c.plotAreaBackgroundBrush().color(), QColor(255, 255, 192));

    // Categories: element 1 onwards, by the shortest text of the pH; element 0 holds nothing.
    EXPECT_EQ(axislabels(c, Qt::Horizontal), (QStringList{"7", "7.5", "8", "8.5", "9"}));
    EXPECT_EQ(axistitle(c, Qt::Horizontal), "pH");
    EXPECT_EQ(axistitle(c, Qt::Vertical), "LI index");
    const QStringList ticks = axislabels(c, Qt::Vertical);
    ASSERT_GE(ticks.size(), 3);
    // The minus in the pattern's exponent appears only for negative exponents: zero reads 0.00E00,
    // while -0.4 would read -4.00E-01.
    static const QRegularExpression scientific(QStringLiteral("^-?\\d\\.\\d\\dE-?\\d\\d$"));
    for (const QString& t : ticks)
        EXPECT_TRUE(scientific.match(t).hasMatch()) << t.toStdString();
    EXPECT_TRUE(ticks.contains("0.00E00")); // columns stand on zero
    EXPECT_DOUBLE_EQ(c.axes(Qt::Vertical).first()->labelsFont().pointSizeF(), 7);
    EXPECT_EQ(c.axes(Qt::Vertical).first()->titleFont().pointSizeF(), 8);

    // Three decimals from the pattern "0.000", one label a point in sweep order: -0.42 + 0.25
    // reads -0.170.
    EXPECT_EQ(c.valuelabels(), (QStringList{"-0.420", "-0.170", "0.080", "0.330", "0.580"}));
}

TEST(ChartViewTest, SpeciesChartClustersThreeSeriesInTheirOrder)
{
    chartspace cs;
    specieschart(cs);
    laidout c_(cs);
    tidechart& c = *c_.c;
    const auto bars = seriesof<QBarSeries>(c);
    // The three species share one QBarSeries as three sets; Qt Charts groups the sets of one
    // series side by side at each category.
    ASSERT_EQ(bars.size(), 1u);
    QStringList names;
    for (const QBarSet* s : bars[0]->barSets()) {
        names << s->label();
        EXPECT_EQ(s->count(), sweep);
    }
    EXPECT_EQ(names, (QStringList{"H2co3*", "Hco3-", "Co3="}));
    EXPECT_EQ(legendnames(c), names);
    EXPECT_FALSE(c.isPlotAreaBackgroundVisible()); // the drawing's own plot area
    EXPECT_EQ(c.valuelabels().size(), 3 * sweep);
    // The first species starts at 0.001, which the pattern "0.00000" fills out to five decimals.
    EXPECT_EQ(c.valuelabels().first(), "0.00100");
    for (const QString& t : axislabels(c, Qt::Vertical))
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\.\\d{4}$")).match(t).hasMatch()) << t.toStdString();
}

TEST(ChartViewTest, SeriesTypesAndHiddenLabels)
{
    struct typecase {
        const char* name;
        charttype type;
        bool markers;
    };
    const typecase cases[] = {
        {"line", charttype::line, false},
        {"line with markers", charttype::linemarkers, true},
    };
    for (const typecase& t : cases) {
        chartspace cs;
        specieschart(cs, t.type);
        // The label settings stay in place and are only switched off, so this checks the flag
        // rather than the absence of labels.
        for (chartseries& s : cs.charts.front().series)
            s.labels->shown = false;
        laidout c_(cs);
        tidechart& c = *c_.c;
        EXPECT_TRUE(seriesof<QBarSeries>(c).empty()) << t.name;
        const auto lines = seriesof<QLineSeries>(c);
        // No value is missing in these sweeps, so each species is one unbroken line and the count
        // equals the number of series.
        ASSERT_EQ(lines.size(), 3u) << t.name;
        for (QLineSeries* l : lines) {
            EXPECT_EQ(l->count(), sweep) << t.name;
            // Both cases draw the same lines; visible points are what tells line with markers from
            // plain line.
            EXPECT_EQ(l->pointsVisible(), t.markers) << t.name;
        }
        EXPECT_EQ(lines[1]->name(), "Hco3-") << t.name;
        EXPECT_TRUE(c.valuelabels().isEmpty()) << t.name;
    }
}

TEST(ChartViewTest, MissingValuesAreGapsAndOnlyTheSlotsInUseAreLaidOut)
{
    // A line breaks where a value is missing, and keeps one legend entry.
    chartspace gap;
    indexchart(gap, charttype::line);
    // Element 3, the value at pH 8, goes. Elements 1 and 2 form one piece and 4 and 5 the other,
    // each with two points.
    gap.charts.front().series.front().values[3].reset();
    laidout g_(gap);
    tidechart& g = *g_.c;
    const auto pieces = seriesof<QLineSeries>(g);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0]->count(), 2);
    EXPECT_EQ(pieces[1]->count(), 2);
    // Each piece is a Qt series of its own and would get its own colour from the theme, so the
    // pieces must be given the same one to read as one line.
    EXPECT_EQ(pieces[0]->color(), pieces[1]->color());
    EXPECT_EQ(legendnames(g), QStringList{"LI index"});
    EXPECT_EQ(g.valuelabels().size(), 4);
    // The category without a value keeps its place on the axis: all five are written, though only
    // four value labels are.
    EXPECT_EQ(axislabels(g, Qt::Horizontal).size(), sweep);

    // "Add indices": a series named "index" whose categories are bound to nothing.
    chartspace added;
    chart& c = added.addchart();
    chartseries& s = c.addseries(0);
    s.name = "index";
    // Bound, but neither categories nor values are filled in: the series shows in the legend and
    // gives no axis or value labels.
    s.categoriesbound = true;
    s.labels = addedlabels;
    c.legendon = true;
    c.legendposition = 4;
    laidout a_(added);
    tidechart& a = *a_.c;
    EXPECT_EQ(legendnames(a), QStringList{"index"});
    EXPECT_TRUE(axislabels(a, Qt::Horizontal).isEmpty());
    EXPECT_TRUE(a.valuelabels().isEmpty());

    // No chart at all: nothing but the background.
    chartspace none;
    laidout n_(none);
    tidechart& n = *n_.c;
    EXPECT_TRUE(n.series().isEmpty());
    EXPECT_TRUE(n.axes().isEmpty());
}

// The scene rectangle of the chart's text item that reads `text`; empty when there is none.
QRectF textrect(const QGraphicsItem& in, const QString& text)
{
    // Searches depth first. Only visible text that matches exactly counts, and a child that does
    // not match is searched in turn.
    for (const QGraphicsItem* c : in.childItems()) {
        if (const auto* t = dynamic_cast<const QGraphicsTextItem*>(c); t && t->isVisible() && t->toPlainText() == text)
            return t->sceneBoundingRect();
        if (const QRectF r = textrect(*c, text); !r.isEmpty())
            return r;
    }
    return {};
}

TEST(ChartViewTest, TheCategoryTitleStandsUnderThePlotWithOrWithoutCategories)
{
    // The lambdas below hold this by reference, so it must stay in scope until the loop has run
    // them.
    const chartaxis phaxis{.titleon = true, .titletext = "pH", .titlefont = times10, .pattern = {}, .ticksize = 7};
    struct titlecase {
        const char* name;
        std::function<void(chartspace&)> make;
    };
    const titlecase cases[] = {
        {"an index charted", [](chartspace& cs) { indexchart(cs); }},
        {"\"Add indices\" after the X category: a series without data",
         [&](chartspace& cs) {
             chart& c = cs.addchart();
             c.plotfill = lightyellow;
             chartseries& s = c.addseries(0);
             s.name = "index";
             s.categoriesbound = true;
             c.legendon = true;
             c.legendposition = 4;
             c.bottom = phaxis;
         }},
        {"values without categories",
         [&](chartspace& cs) {
             indexchart(cs);
             // The category values stay in the array; only the binding goes, so the chart must go
             // by the flag and not by the data.
             cs.charts.front().series.front().categoriesbound = false;
         }},
    };
    for (const titlecase& t : cases) {
        chartspace cs;
        t.make(cs);
        laidout c_(cs);
        tidechart& c = *c_.c;
        // The title's rectangle is in scene coordinates and the plot area in the chart's own. They
        // can be compared because the chart stands at 0, 0 in the scene.
        const QRectF title = textrect(c, "pH"), plot = c.plotArea();
        ASSERT_FALSE(title.isEmpty()) << t.name;
        // Scene y grows downwards, so a top edge at or beyond the plot's bottom means the title is
        // below it.
        EXPECT_GE(title.top(), plot.bottom()) << t.name;
        EXPECT_NEAR(title.center().x(), plot.center().x(), 2) << t.name;
    }
}

TEST(ChartViewTest, ALongSweepWritesEveryKthCategory)
{
    chartspace cs;
    indexchart(cs);
    chartseries& s = cs.charts.front().series.front();
    // Fills all 140 slots that a sweep can use. The loop after this one overwrites the first 40
    // categories, which then run from 5 to about 8.9, and elements 41 to 140 keep 5 to 14.9.
    for (int i = 1; i <= 140; ++i) {
        s.categories[static_cast<size_t>(i)] = 1 + 0.1 * (i - 1);
        s.values[static_cast<size_t>(i)] = 0.01 * i;
    }
    // As the sweep makes them: by repeated addition, so 1.2999999999999998 and the like.
    double ph = 5;
    for (int i = 1; i <= 40; ++i, ph += 0.1)
        s.categories[static_cast<size_t>(i)] = ph;
    laidout c_(cs);
    tidechart& c = *c_.c;
    const QStringList labels = axislabels(c, Qt::Horizontal);
    // Four characters are enough for 14.9; a category written with its addition error would be far
    // longer.
    for (const QString& t : labels)
        EXPECT_LE(t.size(), 4) << t.toStdString();
    EXPECT_GT(labels.size(), 5);
    // Fewer than 40 labels for 140 categories means that over 100 are left blank. The columns
    // themselves are not thinned, as the last check shows.
    EXPECT_LT(labels.size(), 40);
    EXPECT_EQ(labels.first(), "5");
    EXPECT_EQ(seriesof<QBarSeries>(c)[0]->barSets().first()->count(), 140);
}

// ---- on the window -----------------------------------------------------------------------------

class chartform : public form {
public:
    chartform(windows& sys, chartspace& cs) : form(sys, "frmgraphresult"), space(cs) {}
    // Held by reference: the chart space belongs to the test and must outlive the form.
    chartspace& space;

protected:
    formdesign makeformdesign() const override
    {
        return {.caption = "Graphic results", .clientwidth = 10035, .clientheight = 6360};
    }
    std::vector<design> makedesign() const override
    {
        // ChartSpace1 names no position, so it stands in the corner of Picture1 and is slightly
        // smaller than it.
        return {
            {.name = "Picture1", .kind = ctlkind::picture, .left = 2900, .top = 720, .width = 7040, .height = 4750},
            {.name = "ChartSpace1", .kind = ctlkind::picture, .container = "Picture1", .width = 6975, .height = 4695},
        };
    }
    // As the window's own load handling: a fresh chart with the light-yellow plot area.
    void formload() override
    {
        // Without the clearing, each reopening would add one more chart to those of the last
        // showing.
        space.clear();
        space.addchart().plotfill = lightyellow;
    }
};

class ChartAttachTest : public testing::Test {
protected:
    recordingservices svc;
    windows sys{svc};
    // Declared before f, which keeps a reference to it.
    chartspace cs;
    chartform f{sys, cs};
    qtviewer viewer;

    void SetUp() override { sys.setviewer(&viewer); }
    tidechart* shownchart(chartattachment& a)
    {
        // Null both when the window is gone, and the view with it, and when the view shows a chart
        // of another class.
        return a.view() ? dynamic_cast<tidechart*>(a.view()->chart()) : nullptr;
    }
};

TEST_F(ChartAttachTest, TheViewFillsTheControlAndFollowsTheChartSpace)
{
    // Attached before the first showing, so the window's load handling, which fills the chart
    // space, runs with the attachment already in place.
    auto a = attachchart(viewer, f, "ChartSpace1", cs);
    f.show();
    settle();
    ASSERT_TRUE(a->view());
    QWidget* host = viewer.widget(f.get("ChartSpace1"));
    EXPECT_EQ(a->view()->parentWidget(), host);
    EXPECT_EQ(a->view()->geometry(), host->rect());
    // Drawn with what the load handling built.
    ASSERT_TRUE(shownchart(*a));
    EXPECT_EQ(shownchart(*a)->plotAreaBackgroundBrush().color(), QColor(255, 255, 192));

    cs.clear();
    indexchart(cs);
    // The chart space was changed in place, so the view has to be told; settle then lets a queued
    // redraw run before the chart is read again.
    cs.refresh();
    settle();
    ASSERT_TRUE(shownchart(*a));
    EXPECT_EQ(legendnames(*shownchart(*a)), QStringList{"LI index"});
}

TEST_F(ChartAttachTest, ClosingTheWindowUnhooksAndShowingAgainDrawsAfresh)
{
    auto a = attachchart(viewer, f, "ChartSpace1", cs);
    f.show();
    settle();
    indexchart(cs);
    cs.changed(); // a redraw waits for the event loop while the window goes
    f.close();
    // An empty onchange means the chart space no longer calls into a view that has gone with its
    // window.
    EXPECT_FALSE(cs.onchange);
    EXPECT_EQ(a->view(), nullptr);
    // Runs whatever the change above had queued, now that the view no longer exists.
    settle();

    // The same attachment serves the new window: it hooks the chart space again without another
    // attachchart.
    f.show();
    settle();
    ASSERT_TRUE(shownchart(*a));
    EXPECT_TRUE(cs.onchange);
    // The load handling made the chart space afresh: one empty chart.
    EXPECT_TRUE(shownchart(*a)->series().isEmpty());

    // Dropping the attachment while the window is still open must unhook it too, not only closing
    // the window.
    a.reset();
    EXPECT_FALSE(cs.onchange);
    f.close();
    f.show(); // nothing listens any more
    settle();
}

// ---- the picture -------------------------------------------------------------------------------

struct gifpicture {
    std::string version;
    // These stay 0 when the file is missing or shorter than ten bytes.
    int width = 0, height = 0;
    int yellow = 0; // pixels of the plot area's light yellow
};

gifpicture readgif(const std::string& path)
{
    gifpicture out;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        unsigned char head[10] = {};
        if (std::fread(head, 1, sizeof head, f) == sizeof head) {
            out.version.assign(reinterpret_cast<const char*>(head), 6);
            // The size is stored low byte first: 800 is the bytes 32 and 3, and 32 + 3 * 256 =
            // 800.
            out.width = head[6] | head[7] << 8;
            out.height = head[8] | head[9] << 8;
        }
        std::fclose(f);
    }
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (!gif)
        return out;
    // Pixels are counted only in a file that decodes whole and holds exactly one image; otherwise
    // yellow stays 0.
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount == 1) {
        const SavedImage& image = gif->SavedImages[0];
        // An image's own palette takes precedence over the file's shared one. With neither, map is
        // null and the loop does not run.
        const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        const int n = image.ImageDesc.Width * image.ImageDesc.Height;
        for (int i = 0; map && i < n; ++i) {
            const GifColorType& c = map->Colors[image.RasterBits[i]];
            // Only the exact colour counts, so pixels blended at the edges of columns and text are
            // left out.
            out.yellow += c.Red == 255 && c.Green == 255 && c.Blue == 192;
        }
    }
    DGifCloseFile(gif, &error);
    return out;
}

TEST(ChartGifTest, WritesTheChartAt800By400)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    chartspace index, none;
    indexchart(index);
    struct gifcase {
        const char* name;
        const chartspace& cs;
        bool yellow;
    };
    const gifcase cases[] = {
        {"index chart", index, true},
        {"empty chart space", none, false},
    };
    for (const gifcase& c : cases) {
        const std::string path = dir.filePath(c.name).toStdString() + ".GIF";
        ASSERT_TRUE(writechartgif(c.cs, path, 800, 400)) << c.name;
        const gifpicture g = readgif(path);
        EXPECT_TRUE(g.version == "GIF87a" || g.version == "GIF89a") << c.name << " " << g.version;
        EXPECT_EQ(g.width, 800) << c.name;
        EXPECT_EQ(g.height, 400) << c.name;
        // The plot area was laid out and drawn: a good part of the picture is its light yellow.
        if (c.yellow) {
            // A tenth of the picture is 32000 pixels; a plot area that was not laid out would stay
            // far below that.
            EXPECT_GT(g.yellow, 800 * 400 / 10) << c.name;
        } else {
            EXPECT_EQ(g.yellow, 0) << c.name;
        }
    }
    EXPECT_FALSE(writechartgif(index, dir.filePath("missing/chart.GIF").toStdString(), 800, 400));
    // A width of zero is refused and, as the next line checks, leaves no file behind.
    EXPECT_FALSE(writechartgif(index, dir.filePath("zero.GIF").toStdString(), 0, 400));
    EXPECT_FALSE(QFile::exists(dir.filePath("zero.GIF")));
}

TEST(ChartGifTest, APictureThatFillsTheDiskLeavesTheEarlierOneWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    chartspace index, none;
    indexchart(index);
    const QString path = dir.filePath("chart.GIF");
    auto readall = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    ASSERT_TRUE(writechartgif(index, path.toStdString(), 800, 400));
    const QByteArray earlier = readall(path);
    {
        // Past the header and palette, into the picture's lines.
        const filelimit disk(1024);
        ASSERT_TRUE(disk.set());
        // Written from the empty chart space, so its bytes would differ from the earlier picture
        // if any of them reached the file.
        EXPECT_FALSE(writechartgif(none, path.toStdString(), 800, 400));
        EXPECT_FALSE(writechartgif(none, dir.filePath("new.GIF").toStdString(), 800, 400));
    }
    EXPECT_EQ(readall(path), earlier);
    // Hidden files are listed too, so a partly written temporary file left in the folder would
    // fail the test, as would new.GIF.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("chart.GIF")});
    // The limit ended with the block above. The same picture now succeeds and is larger than 1024
    // bytes, which shows that the limit caused the failures.
    ASSERT_TRUE(writechartgif(none, path.toStdString(), 800, 400));
    EXPECT_GT(readall(path).size(), 1024) << "the picture would not have fitted";
}

} // namespace
