#include "WindowFont.h"

#include "WindowFontFace.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace tk {

namespace {

// The one family the window uses, looked up once: a family that is not installed would send
// every font of the window through the platform's search for a substitute. Asking for the
// styles of one family reads only that family, where listing all of them reads every one.
QString windowFontFamily() {
    static const QString Family = [] {
        const QString wanted = QString::fromUtf8(WindowFontFamily);
        return QFontDatabase::styles(wanted).isEmpty() ? QString::fromUtf8(WindowFontStandInOnLinux)
                                                       : wanted;
    }();
    return Family;
}

} // namespace

QFont windowFont() {
    QFont font;
    font.setFamilies(QStringList{windowFontFamily()});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(WindowFontPixels);
    return font;
}

} // namespace tk
