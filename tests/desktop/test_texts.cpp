// The texts of every window in the faces that stand in for the windows' fonts: each caption fits
// the space its window's design gives it, as it did in the font the windows were drawn for.
#include <QFontInfo>
#include <QFontMetricsF>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "binder.h"
#include "program.h"
#include "qtenv.h"
#include "recording.h"

namespace {

constexpr double twipsperpixel = 15; // the design's screen, 96 dots per inch
// What the design leaves beside a caption (pixels): a check box's or option button's 13-pixel
// mark and its gap, a button's margins, a frame caption's indent on both sides.
constexpr double markallowance = 17, buttonallowance = 8, frameallowance = 14;
// Two lines of the windows' dialog font: a label at least this high is meant to wrap.
constexpr double twolines = 26;

// The room an autosized label has: up to the next control to its right on its row, in the same
// container. Zero when nothing stands there.
double roomright(form& f, const control& c)
{
    const design& d = c.initial();
    double room = 0;
    for (const control* k : f.controls()) {
        const design& e = k->initial();
        if (k == &c || k->kind() == ctlkind::menuitem || e.container != d.container || e.left <= d.left ||
            e.top >= d.top + d.height || e.top + e.height <= d.top)
            continue;
        room = room == 0 ? e.left - d.left : std::min(room, e.left - d.left);
    }
    return room;
}

TEST(WindowTextsTest, MsSansSerifIsSetInTheFaceMeasuredClosest)
{
    const qtviewer viewer; // it names the stand-ins
    EXPECT_EQ(QFontInfo(QApplication::font()).family().toStdString(), "FreeSans")
        << "is fonts-freefont-ttf installed? scripts/setup.sh installs it";
}

TEST(WindowTextsTest, EveryCaptionFitsTheSpaceItsDesignGivesIt)
{
    recordingservices svc;
    program app(svc);
    qtviewer viewer;
    app.sys.setviewer(&viewer);
    int checked = 0;
    for (form* f : everywindow(app)) {
        f->load();
        for (control* c : f->controls()) {
            const design& d = c->initial();
            double allowance = 0;
            switch (c->kind()) {
            case ctlkind::label: break;
            case ctlkind::checkbox:
            case ctlkind::option: allowance = markallowance; break;
            case ctlkind::button: allowance = buttonallowance; break;
            case ctlkind::frame: allowance = frameallowance; break;
            default: continue;
            }
            QString text = QString::fromStdString(as<captioned>(*c).caption());
            text.remove(QLatin1Char('&'));
            const QWidget* w = viewer.widget(*c);
            if (text.trimmed().isEmpty() || !w)
                continue;
            const QFontMetricsF fm(w->font());
            double space = d.width / twipsperpixel - allowance;
            if (c->kind() == ctlkind::label && d.autosize) {
                const double room = roomright(*f, *c);
                if (room == 0)
                    continue; // grows into free space
                space = room / twipsperpixel - 2;
            }
            const std::string where = f->name() + "." + c->name() + " \"" + text.toStdString() + "\"";
            if (d.height / twipsperpixel >= twolines && c->kind() != ctlkind::frame) {
                const QRectF r = fm.boundingRect(QRectF(0, 0, space, 1e4), Qt::TextWordWrap, text);
                EXPECT_LE(r.height(), d.height / twipsperpixel) << where;
            } else {
                EXPECT_LE(fm.horizontalAdvance(text), space) << where;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 150);
}

} // namespace
