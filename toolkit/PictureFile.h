#pragma once

#include "bmp/BmpReader.h"

#include <string>

// The desktop backends share DiskPictureFile.cpp; the page fetches (BACKENDS.md).
namespace tk {

// Reads the picture file of that name, relative to where the program reads its pictures: the
// current directory on a desktop, the page's own folder in a browser. Throws bmp::ReadError.
bmp::Picture readPictureFile(const std::string& fileName);

} // namespace tk
