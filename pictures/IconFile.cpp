#include "IconFile.h"

#include "ColourReduction.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>

#include <cstdint>
#include <stdexcept>

namespace icon_file {

namespace {

constexpr int HeaderBytes = 6;
constexpr int EntryBytes = 16;
constexpr int LargestSize = 256;

void appendLittleEndian(QByteArray& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes.append(static_cast<char>(value >> (8 * i) & 0xFFU));
    }
}

QByteArray pngOf(const QImage& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG")) {
        throw std::runtime_error("an icon size cannot be stored as PNG");
    }
    return png;
}

} // namespace

// The layout: a header (reserved 0, type 1 = icon, count), one directory entry a size (width
// and height with 0 meaning 256, no palette, 1 plane, 32 bits, the data's length and offset),
// then the data of each size in turn.
void writeIconFile(const std::vector<QImage>& sizes, const QString& path) {
    std::vector<QByteArray> images;
    for (const QImage& picture : sizes) {
        if (picture.width() != picture.height() || picture.width() > LargestSize) {
            throw std::runtime_error("icon sizes must be square and at most 256 pixels wide");
        }
        images.push_back(pngOf(picture));
    }
    QByteArray file;
    appendLittleEndian(file, 0, 2);
    appendLittleEndian(file, 1, 2);
    appendLittleEndian(file, static_cast<std::uint32_t>(images.size()), 2);
    auto offset = static_cast<std::uint32_t>(HeaderBytes + EntryBytes * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto side = static_cast<std::uint32_t>(sizes[i].width() % LargestSize);
        appendLittleEndian(file, side, 1);
        appendLittleEndian(file, side, 1);
        appendLittleEndian(file, 0, 2); // no palette, reserved
        appendLittleEndian(file, 1, 2);
        appendLittleEndian(file, 32, 2);
        appendLittleEndian(file, static_cast<std::uint32_t>(images[i].size()), 4);
        appendLittleEndian(file, offset, 4);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const QByteArray& image : images) {
        file.append(image);
    }
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size()) {
        throw std::runtime_error(path.toStdString() + ": cannot be written");
    }
}

void writePalettePng(const QImage& picture, const QString& path) {
    constexpr int PaletteSize = 256;
    constexpr int SmallestFile = 0; // Qt's PNG quality 0 is deflate's strongest compression
    const QImage fewer = colour_reduction::reduceColours(picture, PaletteSize);
    if (!colour_reduction::indexed(fewer).save(path, "PNG", SmallestFile)) {
        throw std::runtime_error(path.toStdString() + ": cannot be written");
    }

    // The PNG header's colour type, right after the signature, the chunk's length and type, the
    // width and height and the bit depth: 3 is a palette.
    constexpr int ColourTypeAt = 25;
    constexpr char PaletteColourType = 3;
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(path.toStdString() + ": cannot be read back");
    }
    const QByteArray header = written.read(ColourTypeAt + 1);
    if (header.size() != ColourTypeAt + 1 || header[ColourTypeAt] != PaletteColourType) {
        throw std::runtime_error(path.toStdString() + ": was not written as a palette PNG");
    }
}

} // namespace icon_file
