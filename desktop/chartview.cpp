#include "chartview.h"

#include <QAbstractBarSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QHash>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "binder.h"
#include "colours.h"
#include "gifwrite.h"
#include "numtext.h"

namespace {

constexpr double barwidth = 0.6; // of one category slot, shared by the clustered columns

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

QFont qtfont(const chartfont& f, QFont base)
{
    if (!f.name.empty())
        base.setFamilies({qs(f.name)});
    if (f.size > 0)
        base.setPointSizeF(f.size);
    base.setBold(f.bold);
    return base;
}

// The font's colour, or `fallback` for the drawing's own.
QBrush qtbrush(const chartfont& f, const QBrush& fallback)
{
    const QColor c = qtcolour(f.color);
    return c.isValid() ? QBrush(c) : fallback;
}

// Axis labels must differ from each other; a repeated text gets zero-width spaces, which show
// nothing.
class uniquelabels {
public:
    QString operator()(const QString& t)
    {
        const int n = seen_[t]++;
        return n == 0 ? t : t + QString(n, QChar(0x200B));
    }

private:
    QHash<QString, int> seen_;
};

// The axis's tick-label size and title as the chart space holds them.
void styleaxis(QAbstractAxis* a, const chartaxis& held)
{
    if (held.ticksize > 0) {
        QFont f = a->labelsFont();
        f.setPointSizeF(held.ticksize);
        a->setLabelsFont(f);
    }
    if (held.titleon) {
        a->setTitleText(qs(held.titletext));
        a->setTitleFont(qtfont(held.titlefont, a->titleFont()));
        a->setTitleBrush(qtbrush(held.titlefont, a->titleBrush()));
    }
}

bool columns(const chartseries& s)
{
    return s.type == charttype::defaulttype || s.type == charttype::columnclustered;
}

struct valuescale {
    double lo, hi, step;
    int ticks; // intervals from lo to hi
};

// Ticks at 1, 2 or 5 times a power of ten, about five intervals over the data.
valuescale nicescale(double lo, double hi)
{
    if (!(hi > lo)) {
        const double pad = lo == 0 ? 1 : std::fabs(lo) * 0.1;
        if (lo != 0 || hi != 0)
            lo -= pad;
        hi += pad;
    }
    const double rough = (hi - lo) / 5;
    const double mag = std::pow(10.0, std::floor(std::log10(rough)));
    const double f = rough / mag;
    const double step = (f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10) * mag;
    const double first = std::floor(lo / step + 1e-9), last = std::ceil(hi / step - 1e-9);
    return {first * step, last * step, step, std::max(1, static_cast<int>(std::lround(last - first)))};
}

} // namespace

// ---- the chart ---------------------------------------------------------------------------------

tidechart::tidechart(const chartspace& cs, QSizeF size)
{
    legend()->setVisible(false);
    if (const chart* c = cs.shown())
        build(*c, size);
    QObject::connect(this, &QChart::plotAreaChanged, this, [this] { placelabels(); });
}

QStringList tidechart::valuelabels() const
{
    QStringList out;
    for (const valuelabel& l : labels_)
        out << l.item->text();
    return out;
}

void tidechart::placelabels()
{
    for (valuelabel& l : labels_) {
        const QPointF p = mapToPosition(l.at, l.series);
        const QRectF r = l.item->boundingRect();
        l.item->setPos(p.x() - r.width() / 2, l.below ? p.y() + 2 : p.y() - r.height() - 2);
    }
}

void tidechart::build(const chart& c, QSizeF size)
{
    if (const QColor fill = qtcolour(c.plotfill); fill.isValid()) {
        setPlotAreaBackgroundBrush(fill);
        setPlotAreaBackgroundVisible(true);
    }
    if (c.titleon) {
        setTitle(qs(c.titletext));
        setTitleFont(qtfont(c.titlefont, titleFont()));
        setTitleBrush(qtbrush(c.titlefont, titleBrush()));
    }
    legend()->setVisible(c.legendon);
    legend()->setAlignment(c.legendposition == legendright ? Qt::AlignRight : Qt::AlignBottom);

    std::vector<const chartseries*> order;
    for (const chartseries& s : c.series)
        order.push_back(&s);
    std::stable_sort(order.begin(), order.end(),
                     [](const chartseries* a, const chartseries* b) { return a->position < b->position; });
    if (order.empty())
        return;

    // The slots: every element from the first to the last that holds a category or a value.
    int first = -1, last = -1;
    for (const chartseries* s : order)
        for (int i = 0; i < static_cast<int>(s->values.size()); ++i) {
            const auto k = static_cast<size_t>(i);
            if ((s->categoriesbound && s->categories[k]) || (s->valuesbound && s->values[k])) {
                first = first < 0 ? i : std::min(first, i);
                last = std::max(last, i);
            }
        }
    const int nslots = first < 0 ? 0 : last - first + 1;
    auto value = [&](const chartseries& s, int j) -> std::optional<double> {
        if (!s.valuesbound)
            return std::nullopt;
        const std::optional<double> v = s.values[static_cast<size_t>(first + j)];
        return v && std::isfinite(*v) ? v : std::nullopt;
    };

    // The category axis: the slots at 0, 1, 2 ... with their labels on them.
    auto* ax = new QCategoryAxis;
    ax->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    ax->setGridLineVisible(false);
    ax->setStartValue(-0.5);
    ax->setRange(-0.5, std::max(nslots, 1) - 0.5);
    styleaxis(ax, c.bottom);
    QStringList catlabels;
    for (int j = 0; j < nslots; ++j) {
        QString t;
        for (const chartseries* s : order)
            if (const auto& v = s->categories[static_cast<size_t>(first + j)];
                s->categoriesbound && v && std::isfinite(*v)) {
                // A sweep's pH values come by repeated addition (5.199999999999999 for 5.2):
                // six decimals are all a category label needs.
                t = qs(shortesttext(roundhalfeven(*v, 6)));
                break;
            }
        catlabels << t;
    }
    {
        // Every k-th label when they would not fit side by side. Qt gives each label of the axis
        // its width divided by the number of labels plus one, and cuts what is longer; the plot
        // is about the chart less the value axis and the legend.
        const QFontMetricsF fm(ax->labelsFont());
        double widest = 0;
        for (const QString& t : catlabels)
            widest = std::max(widest, fm.horizontalAdvance(t));
        double legendwidth = 0;
        if (c.legendon) {
            const QFontMetricsF lm(legend()->font());
            for (const chartseries* s : order)
                legendwidth = std::max(legendwidth, lm.horizontalAdvance(qs(s->name)) + 40);
        }
        const double plotwidth = std::max((size.width() > 0 ? size.width() : 470) - 110 - legendwidth, 60.0);
        const int fitting = std::max(1, static_cast<int>(plotwidth * 0.9 / (widest + 12)) - 1);
        const int every = std::max(1, (nslots + fitting - 1) / fitting);
        uniquelabels unique;
        for (int j = 0; j < nslots; j += every)
            if (!catlabels[j].isEmpty())
                ax->append(unique(catlabels[j]), j);
        // Qt lays out a category axis, its line and its title only once it holds a category: one
        // that shows nothing, ending with the axis, keeps the title under the plot while there
        // are no pH values.
        if (ax->count() == 0)
            ax->append(QString(QChar(0x200B)), ax->max());
    }
    addAxis(ax, Qt::AlignBottom);

    // The value axis: nice ticks round the data, written in the axis pattern.
    bool anycolumns = false, anyvalue = false;
    double lo = 0, hi = 0;
    for (const chartseries* s : order) {
        anycolumns = anycolumns || columns(*s);
        for (int j = 0; j < nslots; ++j)
            if (const auto v = value(*s, j)) {
                lo = anyvalue ? std::min(lo, *v) : *v;
                hi = anyvalue ? std::max(hi, *v) : *v;
                anyvalue = true;
            }
    }
    if (anycolumns || !anyvalue) {
        lo = std::min(lo, 0.0);
        hi = std::max(hi, 0.0);
    }
    const valuescale vs = nicescale(lo, hi);
    auto* ay = new QCategoryAxis;
    ay->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    ay->setStartValue(vs.lo);
    ay->setRange(vs.lo, vs.hi);
    styleaxis(ay, c.left);
    {
        uniquelabels unique;
        const double k0 = std::round(vs.lo / vs.step);
        for (int i = 0; i <= vs.ticks; ++i) {
            double t = (k0 + i) * vs.step;
            if (std::fabs(t) < vs.step * 1e-9)
                t = 0;
            ay->append(unique(qs(chartnumber(t, c.left.pattern))), t);
        }
    }
    addAxis(ay, Qt::AlignLeft);

    auto attach = [&](QAbstractSeries* s) {
        addSeries(s);
        s->attachAxis(ax);
        s->attachAxis(ay);
    };
    auto addlabels = [&](const chartseries& s, QAbstractSeries* on, double offset) {
        if (!s.labels || !s.labels->shown)
            return;
        const labelset& ls = *s.labels;
        for (int j = 0; j < nslots; ++j) {
            const auto v = value(s, j);
            if (!v)
                continue;
            auto* item = new QGraphicsSimpleTextItem(qs(chartnumber(*v, ls.pattern)), this);
            item->setFont(qtfont(ls.font, item->font()));
            item->setBrush(qtbrush(ls.font, QBrush(Qt::black)));
            item->setZValue(10);
            labels_.push_back({on, QPointF(j + offset, *v), columns(s) && *v < 0, item});
        }
    };

    // Column series side by side in one cluster per slot.
    std::vector<const chartseries*> bars;
    for (const chartseries* s : order)
        if (columns(*s))
            bars.push_back(s);
    QBarSeries* barseries = nullptr;
    if (!bars.empty()) {
        barseries = new QBarSeries;
        barseries->setBarWidth(barwidth);
        for (const chartseries* s : bars) {
            auto* set = new QBarSet(qs(s->name));
            for (int j = 0; j < nslots; ++j)
                set->append(value(*s, j).value_or(0));
            barseries->append(set);
        }
        attach(barseries);
    }
    for (size_t b = 0; b < bars.size(); ++b) {
        const double n = static_cast<double>(bars.size());
        addlabels(*bars[b], barseries, -barwidth / 2 + (static_cast<double>(b) + 0.5) / n * barwidth);
    }

    // Line series, one piece for every run of values, all in one colour under one legend entry.
    for (const chartseries* s : order) {
        if (columns(*s))
            continue;
        std::vector<std::vector<QPointF>> runs;
        bool open = false;
        for (int j = 0; j < nslots; ++j) {
            const auto v = value(*s, j);
            if (v && !open)
                runs.emplace_back();
            if (v)
                runs.back().emplace_back(j, *v);
            open = v.has_value();
        }
        if (runs.empty())
            runs.emplace_back(); // no values: the series still has its legend entry
        std::vector<QLineSeries*> pieces;
        for (const auto& run : runs) {
            auto* piece = new QLineSeries;
            piece->setName(qs(s->name));
            piece->setPointsVisible(s->type == charttype::linemarkers);
            piece->append(QList<QPointF>(run.begin(), run.end()));
            pieces.push_back(piece);
            attach(piece);
        }
        for (size_t k = 1; k < pieces.size(); ++k) {
            pieces[k]->setPen(pieces[0]->pen());
            pieces[k]->setColor(pieces[0]->color());
            for (QLegendMarker* m : legend()->markers(pieces[k]))
                m->setVisible(false);
        }
        addlabels(*s, pieces[0], 0);
    }
}

// ---- on the window -----------------------------------------------------------------------------

chartattachment::chartattachment(qtviewer& viewer, form& f, std::string ctlname, chartspace& cs)
    : viewer_(viewer), form_(f), ctlname_(std::move(ctlname)), cs_(cs), guard_(std::make_unique<QObject>())
{
    key_ = viewer_.watch({.loaded = [this](form& w) { place(w); },
                          .shown = [this](form& w) { place(w); },
                          .unloaded = [this](form& w) { drop(w); }});
    if (form_.loaded())
        place(form_);
}

chartattachment::~chartattachment()
{
    viewer_.unwatch(key_);
    cs_.onchange = nullptr;
}

QChartView* chartattachment::view() const
{
    return view_;
}

void chartattachment::place(form& f)
{
    if (&f != &form_ || !form_.has(ctlname_))
        return;
    QWidget* host = viewer_.widget(form_.get(ctlname_));
    if (!host)
        return;
    if (!view_ || view_->parentWidget() != host) {
        auto* v = new QChartView(host);
        v->setObjectName(QStringLiteral("chartview"));
        v->setRenderHint(QPainter::Antialiasing);
        v->setFrameShape(QFrame::NoFrame);
        // A picture to look at: Tab goes past it from control to control, as the tab order says.
        v->setFocusPolicy(Qt::NoFocus);
        QLayout* lay = host->layout();
        if (!lay)
            lay = new QVBoxLayout(host);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->addWidget(v);
        view_ = v;
    }
    // Hooked again at every showing: the window may have made its chart space afresh.
    cs_.onchange = [this] { schedule(); };
    redraw();
}

void chartattachment::drop(form& f)
{
    if (&f != &form_)
        return;
    view_ = nullptr;
    pending_ = false;
    cs_.onchange = nullptr;
}

void chartattachment::schedule()
{
    if (pending_)
        return;
    pending_ = true;
    QMetaObject::invokeMethod(
        guard_.get(),
        [this] {
            if (pending_)
                redraw();
        },
        Qt::QueuedConnection);
}

void chartattachment::redraw()
{
    pending_ = false;
    if (!view_)
        return;
    const QWidget* host = view_->parentWidget();
    const QSizeF size = host ? QSizeF(host->contentsRect().size()) : QSizeF(view_->size());
    QChart* old = view_->chart();
    view_->setChart(new tidechart(cs_, size));
    delete old;
}

std::unique_ptr<chartattachment> attachchart(qtviewer& viewer, form& f, const std::string& ctlname, chartspace& cs)
{
    return std::make_unique<chartattachment>(viewer, f, ctlname, cs);
}

// ---- the picture -------------------------------------------------------------------------------

QImage chartpicture(const chartspace& cs, int widthpx, int heightpx)
{
    if (widthpx <= 0 || heightpx <= 0)
        return {};
    QGraphicsScene scene;
    auto* c = new tidechart(cs, QSizeF(widthpx, heightpx));
    scene.addItem(c);
    const QRectF area(0, 0, widthpx, heightpx);
    c->setGeometry(area);
    if (QGraphicsLayout* l = c->layout())
        l->activate();
    QImage image(widthpx, heightpx, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    scene.render(&p, area, area);
    p.end();
    return image;
}

bool writechartgif(const chartspace& cs, const std::string& path, int widthpx, int heightpx)
{
    const QImage image = chartpicture(cs, widthpx, heightpx);
    return !image.isNull() && writegif(image, path);
}
