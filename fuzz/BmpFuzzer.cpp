// libFuzzer target: any bytes either decode or fail with one of the reader's three failures.
// Crashes, hangs, out-of-bounds reads, undefined behaviour and runaway allocation are findings.
#include "BmpReader.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const bmp::Picture picture = bmp::decodeBmp(std::span(data, size));
        (void)picture;
    } catch (const bmp::ReadError&) {
    }
    return 0;
}
