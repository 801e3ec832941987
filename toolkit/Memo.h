#pragma once

#include "Color.h"
#include "Control.h"
#include "Events.h"

#include <string>
#include <vector>

// Each backend defines the text box's platform side (BACKENDS.md).
namespace tk {

class Form;

// A multi-line text box without a border: editable, word wrap on, no scroll bars; Tab moves
// the focus on. Its text can be selected and copied with the usual keys (Ctrl+A, Ctrl+C).
class Memo : public Control {
public:
    explicit Memo(Form& owner);

    void clear();
    // The line goes after the last line and is followed by a line break.
    void addLine(const std::string& line);
    void setLines(const std::vector<std::string>& lines);

    // The text with every line break as carriage return + line feed.
    std::string text() const;
    // The selected part of the text, line breaks as in text().
    std::string selectedText() const;

    void setColor(Color color);
    Color color() const;

    KeyDownEvent onKeyDown;
};

} // namespace tk
