#include "ApplicationTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tk {

QString titleFromProgramFile(const QString& path) {
    const QString fileName = QFileInfo(path).fileName();
    const QString name = fileName.left(fileName.indexOf(u'.'));
    return name.left(1).toUpper() + name.mid(1).toLower();
}

QString applicationTitle() {
    if (QCoreApplication::instance() == nullptr) {
        return {};
    }
    return titleFromProgramFile(QCoreApplication::applicationFilePath());
}

} // namespace tk
