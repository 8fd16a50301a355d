#pragma once
// A picture written as a GIF file with giflib: the colours reduced to a palette of 256 by
// GifQuantizeBuffer (each entry then set to the exact mean of its pixels), one image, no
// extensions.

#include <string>

class QImage;

// Replaces a file at `path` in one step once the picture is written whole (replacefile). False
// when the picture is empty, the colours cannot be reduced, the file cannot be written whole or
// `path` names no plain file; the name then holds what it held.
bool writegif(const QImage& image, const std::string& path);
