#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace tk {

// A picture file that cannot be loaded. what() is the text of the error box, without its
// closing full stop: "Datei <name> kann nicht geöffnet werden" with the name as passed,
// "Bitmap ist ungültig" or "Stream-Lesefehler". detail() says in English what exactly was
// wrong; it is never shown.
class PictureError : public std::runtime_error {
public:
    PictureError(const std::string& message, std::string detail)
        : std::runtime_error(message)
        , detail_(std::move(detail)) {}
    const std::string& detail() const { return detail_; }

private:
    std::string detail_;
};

} // namespace tk
