/*
 * Sets the system clipboard's text, converted from UTF-8 to a QString.
 */
#include "Clipboard.h"

#include "NativeControl.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tk {

void copyToClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(toQString(text));
}

} // namespace tk
