// Runs GoogleTest on the Windows toolkit: real windows on the desktop wine (or Windows) gives
// the test program, per-monitor DPI aware as the program is through its manifest.
#include "Platform.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    tk::initializePlatform();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
