#include "qtprinter.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QRegularExpression>

#include "binder.h"

namespace {

constexpr double twipsperinch = 1440;
constexpr double twipspercm = 1440.0 / 2.54; // 1440 twips to the inch

// Whether the PDF file at `path` was written whole. Qt's PDF writer passes over the writes the
// disk refuses, so the file is read back: it must end in the lines that give the offset of its
// cross-reference table, and the table must stand there with all of its 20-byte rows.
bool pdfwhole(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray pdf = f.readAll();
    static const QRegularExpression tail(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
    const QRegularExpressionMatch end = tail.match(QString::fromLatin1(pdf.right(64)));
    if (!pdf.startsWith("%PDF-") || !end.hasMatch())
        return false;
    static const QRegularExpression table(QStringLiteral("^xref\\s+0\\s+(\\d+)[ \\r]*\\n"));
    const qsizetype at = end.captured(1).toLongLong();
    const QRegularExpressionMatch head = table.match(QString::fromLatin1(pdf.mid(at, 64)));
    if (at <= 0 || !head.hasMatch())
        return false;
    const qsizetype rows = at + head.capturedLength(), count = head.captured(1).toLongLong();
    return count <= (pdf.size() - rows) / 20 && pdf.mid(rows + 20 * count, 7) == "trailer";
}

} // namespace

qtprinter::qtprinter(QPrinter& device) : device_(device) {}

qtprinter::~qtprinter()
{
    abandon();
}

void qtprinter::abandon()
{
    if (!painter_)
        return;
    device_.abort();
    painter_->end();
    painter_.reset();
    x_ = y_ = 0;
}

QPainter& qtprinter::painter()
{
    if (!painter_) {
        auto p = std::make_unique<QPainter>();
        if (!p->begin(&device_))
            throw platformfailure("the printer cannot start a document");
        painter_ = std::move(p);
        painter_->setFont(font());
        painter_->setPen(QPen(Qt::black, penwidth_));
    }
    check();
    return *painter_;
}

void qtprinter::check() const
{
    if (device_.printerState() == QPrinter::Error)
        throw platformfailure("printer error");
}

QFont qtprinter::font() const
{
    // The default face is fixed-pitch: the report lines its columns up with blanks.
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!family_.isEmpty())
        f.setFamilies({family_});
    if (points_ > 0)
        f.setPointSizeF(points_);
    f.setBold(bold_);
    return f;
}

double qtprinter::todevice(double units) const
{
    return units * twipsperunit_ / twipsperinch * device_.resolution();
}

double qtprinter::fromdevice(double px) const
{
    return px / device_.resolution() * twipsperinch / twipsperunit_;
}

double qtprinter::lineheight() const
{
    return QFontMetricsF(font(), &device_).lineSpacing();
}

void qtprinter::setscalecm()
{
    twipsperunit_ = twipspercm;
}

void qtprinter::refont()
{
    if (painter_)
        painter_->setFont(font());
}

void qtprinter::setbold(bool on)
{
    bold_ = on;
    refont();
}

void qtprinter::setfontname(const std::string& name)
{
    family_ = QString::fromStdString(name);
    refont();
}

void qtprinter::setfontsize(double points)
{
    points_ = points;
    refont();
}

void qtprinter::setpos(double x, double y)
{
    x_ = todevice(x);
    y_ = todevice(y);
}

void qtprinter::lineend()
{
    x_ = 0;
    y_ += lineheight();
}

void qtprinter::print(const std::string& text, bool lineend)
{
    QPainter& p = painter();
    const QFontMetricsF fm(p.font(), &device_);
    const double pageheight = device_.pageRect(QPrinter::DevicePixel).height();
    auto draw = [&](const QString& piece) {
        if (piece.isEmpty())
            return;
        // A line that would reach below the printable area starts the next page; a line taller
        // than the page stays where it is rather than turning pages for ever.
        if (y_ > 0 && y_ + fm.lineSpacing() > pageheight) {
            if (!device_.newPage())
                throw platformfailure("the printer cannot start a new page");
            y_ = 0;
        }
        p.drawText(QPointF(x_, y_ + fm.ascent()), piece);
        x_ += fm.horizontalAdvance(piece);
    };
    const QString t = QString::fromStdString(text);
    QString piece;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'\n') {
            draw(piece);
            piece.clear();
            this->lineend();
        } else if (c != u'\r') {
            piece += c;
        }
    }
    draw(piece);
    if (lineend)
        this->lineend();
    check();
}

double qtprinter::scalewidth()
{
    return fromdevice(device_.pageRect(QPrinter::DevicePixel).width());
}

double qtprinter::scaleheight()
{
    return fromdevice(device_.pageRect(QPrinter::DevicePixel).height());
}

double qtprinter::scaleleft()
{
    return 0;
}

double qtprinter::scaletop()
{
    return 0;
}

void qtprinter::setdrawwidth(int width)
{
    penwidth_ = width;
    if (painter_)
        painter_->setPen(QPen(Qt::black, penwidth_));
}

void qtprinter::drawpicture(const bitmap& picture, double dx, double dy, double dw, double dh, double sx, double sy,
                            double sw, double sh)
{
    const auto image = std::static_pointer_cast<const QImage>(picture.pixels);
    if (!image || image->isNull())
        throw platformfailure("no picture to print");
    QPainter& p = painter();
    // The source is in the scale unit: back to twips, then to the picture's own pixels.
    const QPointF tpp = screentwipsperpixel();
    const double ratio = image->devicePixelRatio();
    const double kx = twipsperunit_ / tpp.x() * ratio, ky = twipsperunit_ / tpp.y() * ratio;
    const QRectF source(sx * kx, sy * ky, sw * kx, sh * ky);
    const QRectF target(todevice(dx), todevice(dy), todevice(dw), todevice(dh));
    p.drawImage(target, *image, source);
    check();
}

void qtprinter::newpage()
{
    painter();
    if (!device_.newPage())
        throw platformfailure("the printer cannot start a new page");
    x_ = y_ = 0;
}

void qtprinter::enddoc()
{
    // No drawing, no document: nothing goes to the printer.
    if (!painter_)
        return;
    const bool ended = painter_->end();
    painter_.reset();
    x_ = y_ = 0;
    if (!ended || device_.printerState() == QPrinter::Error)
        throw platformfailure("the printer could not finish the document");
    if (device_.outputFormat() == QPrinter::PdfFormat && !device_.outputFileName().isEmpty() &&
        !pdfwhole(device_.outputFileName()))
        throw platformfailure("the PDF file could not be written whole");
}
