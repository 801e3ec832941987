# GoogleTest for the Windows build, cross-built from Debian's source (package googletest), and
# its tests run under wine through the cross-compiling emulator (scripts/wine-run.sh).
set(QUENDELHOF_GTEST_THREADS ON)
include(${CMAKE_CURRENT_LIST_DIR}/GoogleTestFromSource.cmake)

# Each wine start costs about a second, so a test program is one ctest entry that runs all its
# tests in one wine process, instead of one entry (and one wine start) per test as
# gtest_discover_tests gives on Linux. This stands in for GoogleTest's function of that name,
# so that the test folders say the same for every platform; what it takes for Linux only (the
# environment of Qt's offscreen platform, discovery times) has no meaning here.
#
# The wine tests run one after another (one wine server and one desktop per prefix, see
# wine-run.sh); GoogleTest writes its report beside the build for ctest's junit output.
function(gtest_discover_tests target)
    add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${target} PROPERTIES RESOURCE_LOCK wine TIMEOUT 300 LABELS windows)
endfunction()
