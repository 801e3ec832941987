// Draws the program's picture set into a folder: the eight card pictures, the pile and table
// backgrounds the window reads from its current directory, and the program's icons.
//   draw-pictures FOLDER          the desktop's set: 24-bit bitmaps, the icons of the desktop
//                                 entry and of the Windows program
//   draw-pictures --page FOLDER   the page's set: the same pictures as run-length bitmaps where
//                                 they have at most 256 colours, the icons of the browser's tab
//                                 and of a home screen as palette PNGs

#include "BitmapFile.h"
#include "CardArt.h"
#include "ColourReduction.h"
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

// As many colours as an 8-bit palette holds: every card fits into the page's run-length
// bitmaps, and the see-through colour stays exactly where it is.
QImage drawCardPicture(int value) {
    QImage drawn(card_art::CardWidth, card_art::CardHeight, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    if (value > 0) {
        QPainter painter(&drawn);
        card_art::drawCard(painter, QRectF(0, 0, card_art::CardWidth, card_art::CardHeight), value);
    }
    const QImage flat = bitmap_file::flattenCard(drawn, palette::SeeThrough, palette::TableGreen);
    return colour_reduction::reduceColours(flat, 256, palette::SeeThrough.rgb());
}

void drawBitmaps(const QDir& folder, bitmap_file::Encoding encoding) {
    // 0.bmp is the empty slot: see-through all over.
    for (int value = 0; value <= card_art::WildValue; ++value) {
        bitmap_file::writeBitmap(drawCardPicture(value),
                                 folder.filePath(QString("%1.bmp").arg(value)), encoding);
    }
    bitmap_file::writeBitmap(table_art::drawPileBackground(), folder.filePath("blank.bmp"),
                             encoding);
    bitmap_file::writeBitmap(table_art::drawTable(), folder.filePath("blank2.bmp"), encoding);
}

void drawDesktopSet(const QDir& folder) {
    drawBitmaps(folder, bitmap_file::Encoding::TrueColour);
    // The desktop theme's sizes.
    for (const int size : {64, 128, 256}) {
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

// The browser's tab shows the tile; a home screen takes the square ones: 180 pixels for the
// page's apple-touch-icon, 192 and 512 for the manifest, which also names the maskable ones.
void drawPageSet(const QDir& folder) {
    drawBitmaps(folder, bitmap_file::Encoding::RunLength);
    const struct {
        const char* name;
        int size;
        icon_art::Shape shape;
    } icons[] = {
        {"quendelhof-64.png", 64, icon_art::Shape::Tile},
        {"quendelhof-180.png", 180, icon_art::Shape::Square},
        {"quendelhof-192.png", 192, icon_art::Shape::Square},
        {"quendelhof-512.png", 512, icon_art::Shape::Square},
        {"quendelhof-maskable-192.png", 192, icon_art::Shape::Maskable},
        {"quendelhof-maskable-512.png", 512, icon_art::Shape::Maskable},
    };
    for (const auto& icon : icons) {
        icon_file::writePalettePng(icon_art::drawIcon(icon.size, icon.shape),
                                   folder.filePath(icon.name));
    }
}

} // namespace

int main(int argc, char** argv) {
    // Drawing needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);

    QStringList args = QCoreApplication::arguments().mid(1);
    const bool page = !args.isEmpty() && args.front() == "--page";
    if (page) {
        args.removeFirst();
    }
    if (args.size() != 1 || args.front().startsWith("--")) {
        std::fprintf(stderr, "usage: draw-pictures [--page] FOLDER\n");
        return 2;
    }
    const QDir folder(args.front());
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "draw-pictures: cannot create %s\n", qPrintable(args.front()));
        return 1;
    }
    try {
        if (page) {
            drawPageSet(folder);
        } else {
            drawDesktopSet(folder);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "draw-pictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
