/*
 * Reads a picture file from disk as a BMP through bmp::readBmpFile.
 */
#include "PictureFile.h"

namespace tk {

bmp::Picture readPictureFile(const std::string& fileName) {
    return bmp::readBmpFile(fileName);
}

} // namespace tk
