#pragma once

#include "KeyCodes.h"

#include <exception>
#include <functional>
#include <string>

namespace tk {

enum class BoxIcon { None, Error };

// The platform's own box behind a shown box; each backend defines it.
struct NativeBox;

// A box while it is open: the platform's own box, which a test reads as the screen shows it
// (its title, text, icon and buttons), and what a screen reader reads after its text, which is
// not on the screen. Texts are UTF-8.
struct ShownBox {
    std::string description;
    NativeBox& box;
};

// A test's view of every box: called while the real modal box is open, inside its own event
// loop. The observer may close the box (press its keys, click it); if it leaves the box open,
// the box is closed by its button as soon as the observer returns. Returns the observer it
// replaces; an empty observer leaves the boxes to the person at the screen.
using BoxObserver = std::function<void(const ShownBox&)>;
BoxObserver setBoxObserver(BoxObserver observer);

// A modal notice: no icon, one button "OK", which Enter and Escape press too; owned by the main
// window, which is disabled while it is open; titled with the application's title. Returns
// when the box is closed.
//
// A screen reader reads the box as an alert the moment it comes up: its title, its text once,
// then its description, when it has one. The description is for what the box does not show
// and a player who cannot see the screen should hear with it (what has just changed); it is
// never the text again.
void showMessageBox(const std::string& text, const std::string& description = {});

// The box for an error that stopped an event handler: the error icon, one button, the
// application's title, and the error's text with its closing full stop.
void showErrorBox(const std::string& errorText, const std::string& description = {});
void showErrorBox(const std::exception& error, const std::string& description = {});

} // namespace tk
