#include "images.h"

#include <QString>

static void initresources()
{
    // The pictures live in a static library, whose resource initialiser the linker would drop.
    static const bool done = [] {
        Q_INIT_RESOURCE(tidewell);
        return true;
    }();
    (void)done;
}

QPixmap tidewellimage(const std::string& key)
{
    initresources();
    if (key.empty())
        return {};
    return QPixmap(QStringLiteral(":/images/") + QString::fromStdString(key) + QStringLiteral(".png"));
}
