#include "PictureSet.h"

#include "BmpWriter.h"

#include "CardTable.h"

#include <QDir>

namespace testcards {

namespace {
constexpr int CardWidth = 71;
constexpr int CardHeight = 100;
constexpr int Frame = 2;
} // namespace

tk::Color faceOf(std::uint16_t card) {
    return tk::colorFromRgb(30 * card, 220 - 25 * card, 40 + 20 * card);
}

QByteArray card(std::uint16_t value) {
    return bmptest::bitmap24(CardWidth, CardHeight, [value](int x, int y) {
        const bool frame =
            x < Frame || y < Frame || x >= CardWidth - Frame || y >= CardHeight - Frame;
        return value == 0 || frame ? SeeThrough : faceOf(value);
    });
}

QByteArray pileBackground() {
    return bmptest::bitmap24(71, 172, PileBackground);
}

QByteArray table() {
    return bmptest::bitmap24(529, 201, Table);
}

QByteArray truncatedCard() {
    const QByteArray whole = card(3);
    return whole.left(whole.size() / 2);
}

QString cardPath(const QString& folder, std::uint16_t value) {
    return QDir(folder).filePath(QStringLiteral("%1.bmp").arg(value));
}

void writePictureSet(const QString& folder) {
    const QDir dir(folder);
    bmptest::writeFile(dir.filePath(QStringLiteral("blank.bmp")), pileBackground());
    bmptest::writeFile(dir.filePath(QStringLiteral("blank2.bmp")), table());
    for (std::uint16_t value = 0; value <= WildCard; ++value) {
        bmptest::writeFile(cardPath(folder, value), card(value));
    }
}

PictureFolder::PictureFolder()
    : previous_(QDir::currentPath()) {
    writePictureSet(folder_.path());
    QDir::setCurrent(folder_.path());
}

PictureFolder::~PictureFolder() {
    QDir::setCurrent(previous_);
}

} // namespace testcards
