// Draws the program's picture set into a folder: the eight card pictures, the pile and table
// backgrounds the window reads from its current directory, and the icon of the desktop entry and
// of the Windows program.

#include "BitmapFile.h"
#include "CardArt.h"
#include "IconArt.h"
#include "IconFile.h"
#include "Palette.h"
#include "TableArt.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <exception>
#include <vector>

namespace {

QImage drawCardPicture(int value) {
    QImage drawn(card_art::CardWidth, card_art::CardHeight, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    if (value > 0) {
        QPainter painter(&drawn);
        card_art::drawCard(painter, QRectF(0, 0, card_art::CardWidth, card_art::CardHeight), value);
    }
    return bitmap_file::flattenCard(drawn, palette::SeeThrough, palette::TableGreen);
}

void drawPictureSet(const QDir& folder) {
    // 0.bmp is the empty slot: see-through all over.
    for (int value = 0; value <= card_art::WildValue; ++value) {
        bitmap_file::write24BitBitmap(drawCardPicture(value),
                                      folder.filePath(QString("%1.bmp").arg(value)));
    }
    bitmap_file::write24BitBitmap(table_art::drawPileBackground(), folder.filePath("blank.bmp"));
    bitmap_file::write24BitBitmap(table_art::drawTable(), folder.filePath("blank2.bmp"));
    // The desktop's theme sizes, and the two a web app's manifest names.
    for (const int size : {64, 128, 192, 256, 512}) {
        const QString name = folder.filePath(QString("quendelhof-%1.png").arg(size));
        if (!icon_art::drawIcon(size).save(name, "PNG")) {
            throw std::runtime_error(QString("%1: cannot be written").arg(name).toStdString());
        }
    }
    std::vector<QImage> windowsSizes;
    for (const int size : {16, 24, 32, 48, 64, 256}) {
        windowsSizes.push_back(icon_art::drawIcon(size));
    }
    icon_file::writeIconFile(windowsSizes, folder.filePath("quendelhof.ico"));
}

} // namespace

int main(int argc, char** argv) {
    // Drawing needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);

    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: draw-pictures FOLDER\n");
        return 2;
    }
    const QDir folder(args[1]);
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "draw-pictures: cannot create %s\n", qPrintable(args[1]));
        return 1;
    }
    try {
        drawPictureSet(folder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "draw-pictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
