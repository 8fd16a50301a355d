#include "replacefile.h"

#include <QFileInfo>
#include <QSaveFile>

bool replacefile(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    // A pipe or a device would be replaced by a plain file, and opening a pipe that no one reads
    // waits for ever: such a name is not saved to.
    if (const QFileInfo there(path); there.exists() && !there.isFile())
        return false;
    QSaveFile f(path);
    // A write refused once its bytes were in the device's buffer shows only when the buffer goes
    // to the disk. commit() passes over a failure of its own last flush (Qt 6.4), so the buffer is
    // flushed before; the file is dropped unless it commits.
    return f.open(QIODevice::WriteOnly) && write(f) && f.flush() && f.commit();
}
