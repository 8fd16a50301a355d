// A combo box: an editable drop-down that adds nothing to its list. Choosing an item (also the
// one already chosen) is the model's list choice, typing is a text change; the edit part holds
// exactly what was typed, with no completion.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include "colours.h"
#include "controlview.h"
#include "intomodel.h"

namespace {

// A combo box's text that was not typed shows from its beginning, as a drop-down combo shows it
// (Qt leaves the caret at the end, which scrolls a long text's beginning out of sight); a text
// chosen from the list is selected whole, ready to be typed over.
void showfromstart(QLineEdit& e, bool selected)
{
    if (selected)
        e.setSelection(static_cast<int>(e.text().size()), -static_cast<int>(e.text().size()));
    else
        e.setCursorPosition(0);
}

class comboview final : public kindview<combobox> {
public:
    using kindview::kindview;
    bool focusable() const override { return true; }

protected:
    QWidget* make(QWidget* parent) override
    {
        auto* b = new QComboBox(parent);
        b->setEditable(true);
        b->setInsertPolicy(QComboBox::NoInsert);
        b->setCompleter(nullptr);
        QPointer<QObject> alive(guard_);
        auto sync = [this, alive] {
            if (!alive)
                return;
            apply(prop::value);
            apply(prop::text);
        };
        QObject::connect(b, &QComboBox::activated, guard_, [this, sync, b, alive](int i) {
            if (syncing_)
                return;
            intomodel([&] { ctl().setlistindex(i); });
            sync();
            if (alive)
                showfromstart(*b->lineEdit(), true);
        });
        QObject::connect(b->lineEdit(), &QLineEdit::textEdited, guard_, [this, sync](const QString& t) {
            intomodel([&] { ctl().settext(t.toStdString()); });
            sync();
        });
        box_ = b;
        return b;
    }

    void show(prop p) override
    {
        switch (p) {
        case prop::text: {
            const QString t = qs(ctl().text());
            if (QLineEdit* e = box_->lineEdit(); e && e->text() != t) {
                syncing_ = true;
                e->setText(t);
                showfromstart(*e, false);
                syncing_ = false;
            }
            break;
        }
        case prop::value: showchoice(); break;
        case prop::items:
            syncing_ = true;
            box_->clear();
            for (const std::string& s : ctl().items())
                box_->addItem(qs(s));
            // The drop-down list is as wide as its longest entry, not cut to the box.
            box_->view()->setMinimumWidth(box_->view()->sizeHintForColumn(0) + 2 * box_->view()->frameWidth() + 4);
            syncing_ = false;
            // Filling an empty list selects its first item; the model's choice and text stand.
            showchoice(true);
            break;
        default: controlview::show(p); break;
        }
    }

    void colours(rolepalette& pal) override
    {
        pal.back(QPalette::Base, ctl().backcolor());
        pal.back(QPalette::Button, ctl().backcolor());
        pal.fore(QPalette::Text, ctl().forecolor());
        pal.fore(QPalette::ButtonText, ctl().forecolor());
    }

private:
    // The selection and edit text as the model holds them (force: also when the selection looks
    // unchanged).
    void showchoice(bool force = false)
    {
        QComboBox* b = box_;
        const combobox& m = ctl();
        if (!force && b->currentIndex() == m.listindex())
            return;
        QLineEdit* e = b->lineEdit();
        const QString before = e ? e->text() : QString();
        const int cursor = e ? e->cursorPosition() : 0;
        syncing_ = true;
        b->setCurrentIndex(m.listindex());
        // Choosing an item writes its text into the edit part, and no choice empties it; what
        // stands there is the model's text, typed text included, with the caret where the typing
        // left it.
        const QString t = qs(m.text());
        if (e && e->text() != t)
            e->setText(t);
        if (e && t == before)
            e->setCursorPosition(cursor);
        else if (e)
            showfromstart(*e, false);
        syncing_ = false;
    }

    QPointer<QComboBox> box_;
    bool syncing_ = false; // the widget is being set from the model
};

} // namespace

std::unique_ptr<controlview> makekindview(qtviewer& viewer, combobox& c, QObject* guard)
{
    return std::make_unique<comboview>(viewer, c, guard);
}
