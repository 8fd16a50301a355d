/*
 * Fills Qt's application-wide substitution table and builds a control's QFont by family name, so a
 * missing family is resolved through that table when Qt matches the font.
 */
#include "fonts.h"

#include <QApplication>
#include <QString>
#include <QStringList>

void fontsubstitutes()
{
    const QStringList arial = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                               QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica"), QStringLiteral("FreeSans")};
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        QStringList{QStringLiteral("Microsoft Sans Serif"), QStringLiteral("FreeSans"), QStringLiteral("Arial")} +
            arial);
    QFont::insertSubstitutions(QStringLiteral("Arial"), arial);
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                                QStringLiteral("Nimbus Roman"), QStringLiteral("Times"), QStringLiteral("FreeSerif")});
}

QFont qtfont(const fontspec& s, const formdesign& fd)
{
    const fontspec plain{};
    // A spec with only bold set counts as own: it takes the window's family but keeps the default
    // size, not the window's. An unnamed, plain one at the default size counts as unset.
    const bool own = !s.name.empty() || s.size != plain.size || s.bold || s.italic;
    const fontspec& f = own ? s : fd.font;
    const std::string& family = s.name.empty() ? fd.font.name : s.name;
    QFont q = QApplication::font();
    if (!family.empty())
        q.setFamilies({QString::fromStdString(family)}); // a missing family: the substitutes, then fontconfig
    // QFont rejects a point size of zero or less.
    q.setPointSizeF(f.size > 0 ? f.size : plain.size);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    return q;
}
