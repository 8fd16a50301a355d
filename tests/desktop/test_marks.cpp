// Every check box and option button of every window shows whole in the style and the faces the
// windows are shown with: its mark and the line of its caption lie inside its widget, its widget
// inside its container, and no other check box or option button draws over them.
#include <QAbstractButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "binder.h"
#include "program.h"
#include "qtenv.h"
#include "recording.h"

namespace {

std::string str(const QRect& r)
{
    return std::to_string(r.width()) + " x " + std::to_string(r.height()) + " at " + std::to_string(r.x()) + ", " +
           std::to_string(r.y());
}

// What a check box or option button draws, in its container's pixels.
struct drawn {
    std::string where;
    const QWidget* parent;
    QRect mark, caption;
};

TEST(WindowMarksTest, EveryCheckBoxAndOptionButtonShowsItsMarkAndCaptionWhole)
{
    recordingservices svc;
    program app(svc);
    qtviewer viewer;
    app.sys.setviewer(&viewer);
    std::vector<drawn> all;
    for (form* f : everywindow(app)) {
        f->load();
        for (control* c : f->controls()) {
            const bool radio = c->kind() == ctlkind::option;
            if (!radio && c->kind() != ctlkind::checkbox)
                continue;
            const auto* b = qobject_cast<const QAbstractButton*>(viewer.widget(*c));
            ASSERT_TRUE(b) << f->name() << "." << c->name();
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            const QStyle* st = b->style();
            const QRect mark =
                st->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, b);
            const QRect contents =
                st->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b);
            // One line of the caption, placed as the style places it.
            const QRect caption = st->itemTextRect(b->fontMetrics(), contents, Qt::AlignLeft | Qt::AlignVCenter,
                                                   b->isEnabled(), b->text());
            const std::string where =
                f->name() + "." + c->name() + ", " + str(b->geometry()) + " in " + str(b->parentWidget()->rect());
            EXPECT_TRUE(b->rect().contains(mark)) << where << ": mark " << str(mark);
            EXPECT_TRUE(b->rect().contains(caption)) << where << ": caption " << str(caption);
            EXPECT_TRUE(b->parentWidget()->rect().contains(b->geometry())) << where;
            all.push_back({where, b->parentWidget(), mark.translated(b->pos()), caption.translated(b->pos())});
        }
    }
    EXPECT_EQ(all.size(), 19u);
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            const drawn &a = all[i], &b = all[j];
            if (a.parent != b.parent)
                continue;
            for (const QRect& r : {a.mark, a.caption})
                for (const QRect& s : {b.mark, b.caption})
                    EXPECT_FALSE(r.intersects(s)) << a.where << " " << str(r) << " meets " << b.where << " " << str(s);
        }
}

} // namespace
