#include "gifwrite.h"

#include <QIODevice>
#include <QImage>
#include <QString>
#include <array>
#include <gif_lib.h>
#include <vector>

#include "replacefile.h"

namespace {

int putbytes(GifFileType* gif, const GifByteType* bytes, int n)
{
    return static_cast<int>(static_cast<QIODevice*>(gif->UserData)->write(reinterpret_cast<const char*>(bytes), n));
}

// The picture as GIF into `out`. False when giflib reports a failure; a write that fails only at
// the end (giflib does not check the last byte it puts) shows in the device instead.
bool putgif(QIODevice& out, int w, int h, const ColorMapObject* map, std::vector<GifByteType>& indices)
{
    int error = 0;
    GifFileType* gif = EGifOpen(&out, putbytes, &error);
    if (!gif)
        return false;
    bool ok = EGifPutScreenDesc(gif, w, h, 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < h; ++y)
        ok = EGifPutLine(gif, indices.data() + static_cast<size_t>(y) * static_cast<size_t>(w), w) == GIF_OK;
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

} // namespace

bool writegif(const QImage& image, const std::string& path)
{
    if (image.isNull())
        return false;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int w = rgb.width(), h = rgb.height();
    const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
    std::vector<GifByteType> red(n), green(n), blue(n), indices(n);
    for (int y = 0; y < h; ++y) {
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            red[i] = line[3 * x];
            green[i] = line[3 * x + 1];
            blue[i] = line[3 * x + 2];
        }
    }
    ColorMapObject* map = GifMakeMapObject(256, nullptr);
    if (!map)
        return false;
    int colours = 256;
    if (GifQuantizeBuffer(static_cast<unsigned>(w), static_cast<unsigned>(h), &colours, red.data(), green.data(),
                          blue.data(), indices.data(), map->Colors) == GIF_ERROR) {
        GifFreeMapObject(map);
        return false;
    }
    // The quantizer works in five bits a channel, so white would come out as 248 grey: each
    // palette entry becomes the exact mean of the pixels it stands for.
    std::vector<std::array<unsigned long, 4>> sums(256, {0, 0, 0, 0});
    for (size_t i = 0; i < n; ++i) {
        auto& s = sums[indices[i]];
        s[0] += red[i];
        s[1] += green[i];
        s[2] += blue[i];
        ++s[3];
    }
    for (int k = 0; k < 256; ++k)
        if (const auto& s = sums[static_cast<size_t>(k)]; s[3] > 0)
            map->Colors[k] = {static_cast<GifByteType>((s[0] + s[3] / 2) / s[3]),
                              static_cast<GifByteType>((s[1] + s[3] / 2) / s[3]),
                              static_cast<GifByteType>((s[2] + s[3] / 2) / s[3])};
    const bool written =
        replacefile(QString::fromStdString(path), [&](QIODevice& out) { return putgif(out, w, h, map, indices); });
    GifFreeMapObject(map);
    return written;
}
