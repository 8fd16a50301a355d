#pragma once
// The chart window's chart space drawn with Qt Charts, on the window and as a GIF picture.
//
// What is drawn is the shown chart (the first of the space; an empty chart when there is none):
// - series by position (the index series 0, the species 1 to 3), each by its type: clustered
//   columns (also the default type; all column series share one cluster per category), a line,
//   or a line with markers; a line breaks where a value is missing;
// - one category slot for every element from the first to the last that holds a category or a
//   value in any series, labelled with the category's shortest text (the first series that has
//   one there) or left blank; when the labels would not fit side by side only every k-th is
//   written;
// - the value axis from nice tick values round the data (from zero for columns), its tick labels
//   written with the axis pattern through chartnumber, since Qt's own number formats know no
//   "0.00E-00";
// - value labels, while their label set shows values, written with its pattern and font above
//   the point (below a negative column);
// - the chart title, the axis titles, the legend (one entry per series name, at the right for
//   legendright, at the bottom otherwise), the plot-area fill (coldefault: Qt's plain plot area)
//   and the tick-label sizes.

#include <QChart>
#include <QChartView>
#include <QImage>
#include <QPointer>
#include <QSizeF>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "chartspace.h"

class QAbstractSeries;
class QGraphicsSimpleTextItem;
class QObject;
class form;
class qtviewer;

class tidechart : public QChart {
public:
    // `size` is the size the chart will be drawn at, for the spacing of the category labels.
    tidechart(const chartspace& cs, QSizeF size);

    // The value labels drawn, series by series, point by point.
    QStringList valuelabels() const;

private:
    struct valuelabel {
        QAbstractSeries* series;
        QPointF at; // in the series' own values
        bool below;
        QGraphicsSimpleTextItem* item;
    };
    void build(const chart& c, QSizeF size);
    void placelabels();

    std::vector<valuelabel> labels_;
};

// Shows a chart space in the widget of one control of a window: whenever the window's widgets
// are built or shown, a QChartView fills that widget and the chart space's onchange redraws it
// (once for a run of changes, when the event loop next turns). When the window's widgets go,
// the view and the callback go with them. The attachment must not outlive the viewer, the
// window object or the chart space; destroying it unhooks everything.
class chartattachment {
public:
    chartattachment(qtviewer& viewer, form& f, std::string ctlname, chartspace& cs);
    ~chartattachment();
    chartattachment(const chartattachment&) = delete;
    chartattachment& operator=(const chartattachment&) = delete;

    // The view now showing the chart; null while the window has no widgets.
    QChartView* view() const;
    // Draws the chart space as it now stands.
    void redraw();

private:
    void place(form& f);
    void drop(form& f);
    void schedule();

    qtviewer& viewer_;
    form& form_;
    std::string ctlname_;
    chartspace& cs_;
    int key_ = 0;
    QPointer<QChartView> view_;      // owned by the window's widgets
    std::unique_ptr<QObject> guard_; // a redraw waiting for the event loop dies with it
    bool pending_ = false;
};

[[nodiscard]] std::unique_ptr<chartattachment> attachchart(qtviewer& viewer, form& f, const std::string& ctlname,
                                                           chartspace& cs);

// The shown chart (or an empty one) drawn offscreen on white at widthpx x heightpx; a null
// picture when the size is not positive.
QImage chartpicture(const chartspace& cs, int widthpx, int heightpx);

// That picture written as a GIF of 256 colours into `path`, replacing a file there in one step.
// False when the size is not positive or the file cannot be written whole; the name then holds
// what it held.
bool writechartgif(const chartspace& cs, const std::string& path, int widthpx, int heightpx);
