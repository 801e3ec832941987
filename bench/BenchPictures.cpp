/*
 * Writes the card pictures the benchmarks read, and through BenchPictureFolder writes them into a
 * temporary folder that is the current directory while the object lives.
 */
#include "BenchPictures.h"

#include "BmpWriter.h"

#include <QDir>

namespace {

constexpr tk::Color SeeThrough = 0x00FF00FF;
constexpr tk::Color Face = 0x00F4F8FA;
constexpr tk::Color Ink = 0x002020C0;
constexpr tk::Color TableGreen = 0x00469949;
constexpr int Corner = 4;

// A card face with rounded see-through corners, a dark edge and one pip per value.
tk::Color cardPixel(int value, int x, int y) {
    // Distances to the nearest side and to the nearest top or bottom of the 71 x 100 card, so all
    // four corners are tested alike.
    const int dx = std::min(x, 70 - x);
    const int dy = std::min(y, 99 - y);
    if (value == 0 || (dx + dy < Corner && dx < Corner && dy < Corner)) {
        return SeeThrough;
    }
    if (dx == 0 || dy == 0) {
        return tk::Black;
    }
    // y >= 10 is tested apart because (y - 10) / 12 truncates toward zero: y = 5 gives row 0. For
    // value 3, y = 34 gives row 2 and offset 0, a pip; y = 46 gives row 3, face.
    const int pipRow = (y - 10) / 12;
    const bool onPip = y >= 10 && pipRow < value && (y - 10) % 12 < 8 && x > 30 && x < 40;
    return onPip ? Ink : Face;
}

} // namespace

QString benchCardPath(const QString& folder, int value) {
    return QDir(folder).filePath(QStringLiteral("%1.bmp").arg(value));
}

void writeBenchPictureSet(const QString& folder) {
    const QDir dir(folder);
    testbmp::writeFile(dir.filePath(QStringLiteral("blank.bmp")),
                       testbmp::bitmap24(71, 172, TableGreen));
    testbmp::writeFile(dir.filePath(QStringLiteral("blank2.bmp")),
                       testbmp::bitmap24(529, 201, TableGreen));
    for (int value = 0; value <= 7; ++value) {
        testbmp::writeFile(
            benchCardPath(folder, value),
            testbmp::bitmap24(71, 100, [value](int x, int y) { return cardPixel(value, x, y); }));
    }
}

BenchPictureFolder::BenchPictureFolder()
    : previous_(QDir::currentPath()) {
    writeBenchPictureSet(folder_.path());
    QDir::setCurrent(folder_.path());
}

// Restores the old directory in the body, before folder_'s own destructor removes the temporary
// folder.
BenchPictureFolder::~BenchPictureFolder() {
    QDir::setCurrent(previous_);
}
