#pragma once

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

class QDialog;

namespace tk {

enum class BoxIcon { None, Error };

// What a box shows, as seen on the screen while it is open.
struct ShownBox {
    QString title;
    QString text; // line breaks as '\n'
    BoxIcon icon = BoxIcon::None;
    QStringList buttons;
    QDialog& dialog;
};

// A test's view of every box: called while the real modal box is open, inside its own event
// loop. The observer may close the box (press its keys, click it); if it leaves the box open,
// the box is closed by its button as soon as the observer returns. Returns the observer it
// replaces; an empty observer leaves the boxes to the person at the screen.
using BoxObserver = std::function<void(const ShownBox&)>;
BoxObserver setBoxObserver(BoxObserver observer);

// A modal notice: no icon, one button "OK", which Enter and Escape press too; the text
// wrapped at half the screen's width; titled with the application's title. It belongs to the
// main window (tk::mainWindow), active or not, which keeps it above that window; centred on
// the screen where the program may place its windows (on Wayland the compositor places it).
// Returns when the box is closed; until then input to every other window is blocked.
void showMessageBox(const QString& text);

// The box for an error that stopped an event handler: the error icon, one button, the
// application's title, and the error's text with its closing full stop.
void showErrorBox(const QString& errorText);
void showErrorBox(const std::exception& error);

} // namespace tk
