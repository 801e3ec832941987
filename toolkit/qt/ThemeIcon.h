#pragma once

#include <QIcon>
#include <QString>

#include <span>

namespace tk {

// The icon installed under the name into the hicolor icon theme as PNG files, one per size,
// each from the first data folder that holds it ($XDG_DATA_HOME, then $XDG_DATA_DIRS), as an
// icon theme is searched. A size found nowhere is left out; none found gives a null icon.
QIcon hicolorIcon(const QString& name, std::span<const int> sizes);

} // namespace tk
