#pragma once
// Saving a file so that its name always holds a complete file: the new one is written beside the
// earlier one and takes its name in one step once it is whole (QSaveFile), so a full disk, a
// failed write or a program killed part way leaves the earlier file as it was.

#include <QString>
#include <functional>

class QIODevice;

// Writes the file `path` through `write`, which returns false when it fails or the device takes
// fewer bytes than it was given, then puts it in place of the file there. A file that existed
// keeps its permissions, a new one gets those of the user's umask, and a symbolic link is
// written through. False when `write` fails, the file cannot be written whole, its folder takes
// no new file, or `path` names a folder, a named pipe, a device or anything else but a file: the
// name then holds what it held (or stays free), and the file being written is dropped.
bool replacefile(const QString& path, const std::function<bool(QIODevice&)>& write);
