#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

#include <optional>

// Pictures with at most a few hundred colours, for the 8-bit files: bitmaps with a palette and
// palette PNGs.
namespace colour_reduction {

// The distinct colours of the picture (alpha included), in the order they first occur.
QList<QRgb> coloursOf(const QImage& image);

// The picture with at most `most` colours: while there are more, the colour that costs least to
// lose (its pixel count times its distance to the nearest other colour) gives its pixels to that
// nearest colour. Frequent colours stay exactly as drawn, and a picture that has few enough comes
// back unchanged. `untouched` neither gives its pixels away nor takes any: a see-through colour
// stays where it is and appears nowhere else. The result is ARGB32 when the picture has an alpha
// channel, RGB32 otherwise.
QImage reduceColours(const QImage& image, int most, std::optional<QRgb> untouched = std::nullopt);

// The picture as an 8-bit indexed image whose colour table holds exactly its colours, so that
// Qt saves it as a palette PNG. Throws std::runtime_error when it has more than 256 colours.
QImage indexed(const QImage& image);

} // namespace colour_reduction
