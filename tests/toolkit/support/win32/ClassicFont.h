#pragma once

namespace tk::testing {

// Whether "MS Sans Serif" itself is installed (under wine: once its fonts are in the prefix),
// as the screen finds it by that name.
bool classicDialogFontInstalled();

} // namespace tk::testing
