#include "ThemeIcon.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QStandardPaths>

#include <utility>

namespace tk {

// Read as PNG and nothing else: a reader that may detect the format (as QIcon::fromTheme's
// does) first asks every image format plugin whether it reads the file, and so loads them all,
// with libjpeg, into the process. PNG is read by Qt itself.
QIcon hicolorIcon(const QString& name, std::span<const int> sizes) {
    QIcon icon;
    for (const int size : sizes) {
        const QString file = QStandardPaths::locate(
            QStandardPaths::GenericDataLocation,
            QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(name));
        if (file.isEmpty()) {
            continue;
        }
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (!image.isNull()) {
            icon.addPixmap(QPixmap::fromImage(std::move(image))); // converted in place
        }
    }
    return icon;
}

} // namespace tk
