// Runs GoogleTest in the page, and hands its result to the test runner, which ends the run.
#include <gtest/gtest.h>

extern "C" void tk_driver_exit(int code);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    tk_driver_exit(result);
    return result;
}
