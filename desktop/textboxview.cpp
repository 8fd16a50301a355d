// A text box: a line edit, or a plain text edit for a multi-line box. Typing sets the model's
// text, whose change handler may put another text in its place.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "colours.h"
#include "controlview.h"
#include "intomodel.h"

namespace {

// Multi-line boxes hold their line breaks as CR LF, as the program's texts are written.
QString todisplay(const std::string& s)
{
    QString t = qs(s);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

std::string fromdisplay(QString t)
{
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return t.toStdString();
}

class textboxview final : public kindview<textbox> {
public:
    using kindview::kindview;
    bool focusable() const override { return true; }

protected:
    QWidget* make(QWidget* parent) override
    {
        const design& d = ctl().initial();
        QPointer<QObject> alive(guard_);
        if (d.multiline) {
            auto* e = new QPlainTextEdit(parent);
            e->setReadOnly(d.locked);
            e->setTabChangesFocus(true);
            e->setVerticalScrollBarPolicy(d.scrollv ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            e->setHorizontalScrollBarPolicy(d.scrollh ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            e->setLineWrapMode(d.scrollh ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
            QObject::connect(e, &QPlainTextEdit::textChanged, guard_, [this, e, alive] {
                if (syncing_)
                    return;
                intomodel([&] { ctl().settext(fromdisplay(e->toPlainText())); });
                if (alive)
                    apply(prop::text);
            });
            lines_ = e;
            return e;
        }
        auto* e = new QLineEdit(parent);
        e->setReadOnly(d.locked);
        // textEdited comes only from the user; the model's own assignments arrive by apply().
        QObject::connect(e, &QLineEdit::textEdited, guard_, [this, alive](const QString& s) {
            intomodel([&] { ctl().settext(s.toStdString()); });
            if (alive)
                apply(prop::text);
        });
        line_ = e;
        return e;
    }

    void show(prop p) override
    {
        if (p != prop::text) {
            controlview::show(p);
            return;
        }
        if (line_) {
            const QString s = qs(ctl().text());
            if (line_->text() != s)
                line_->setText(s);
        } else if (lines_) {
            const QString s = todisplay(ctl().text());
            if (lines_->toPlainText() != s) {
                syncing_ = true;
                lines_->setPlainText(s);
                syncing_ = false;
            }
        }
    }

    void colours(rolepalette& pal) override
    {
        pal.back(QPalette::Base, ctl().backcolor());
        pal.fore(QPalette::Text, ctl().forecolor());
    }

private:
    QPointer<QLineEdit> line_;
    QPointer<QPlainTextEdit> lines_;
    bool syncing_ = false; // the widget is being set from the model
};

} // namespace

std::unique_ptr<controlview> makekindview(qtviewer& viewer, textbox& c, QObject* guard)
{
    return std::make_unique<textboxview>(viewer, c, guard);
}
