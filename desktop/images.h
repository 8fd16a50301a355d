#pragma once
#include <QPixmap>
#include <string>

// The program's pictures by image key ("icon", "picture", "New", "Save", "Print", "Note",
// "Graph"); a null pixmap for an unknown key.
QPixmap tidewellimage(const std::string& key);
