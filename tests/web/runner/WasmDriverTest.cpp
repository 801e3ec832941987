// A test program in the page as the toolkit's tests run there: its handler waits, through
// Asyncify, for the runner's trusted input, and its end is the run's exit code.
#include <emscripten.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace {

// The pixel ratio the run was started at, as the runner's --arg=--pixel-ratio=N says; 1 without it.
double expectedPixelRatio = 1;

EM_JS(double, pixelRatioOfThePage, (), { return window.devicePixelRatio; });

// Puts a button on the page, clicks it through the runner and counts the trusted clicks. Its
// body is JavaScript, which clang-format would take apart.
// clang-format off
EM_ASYNC_JS(int, trustedClicksOnANewButton, (), {
    const button = document.createElement('button');
    button.textContent = 'Karten ziehen';
    button.style = 'position: absolute; left: 0; top: 0; width: 100px; height: 30px';
    document.body.append(button);
    let clicks = 0;
    button.addEventListener('click', (event) => { clicks += event.isTrusted ? 1 : 0; });
    await window.quendelhofDriver(JSON.stringify({op: 'click', x: 50, y: 15, button: 'left'}));
    button.remove();
    return clicks;
});
// clang-format on

TEST(WasmDriver, WaitsForATrustedClick) {
    EXPECT_EQ(trustedClicksOnANewButton(), 1);
    EXPECT_EQ(trustedClicksOnANewButton(), 1);
}

TEST(WasmDriver, RunsAtTheRunnersPixelRatio) {
    EXPECT_EQ(pixelRatioOfThePage(), expectedPixelRatio);
}

} // namespace

// Once main has waited, its return reaches nobody: only exit() ends the run with its code.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    constexpr std::string_view ratioOption = "--pixel-ratio=";
    for (int i = 1; i < argc; ++i) {
        if (const std::string_view arg = argv[i]; arg.starts_with(ratioOption)) {
            expectedPixelRatio = std::atof(argv[i] + ratioOption.size());
        }
    }
    std::exit(RUN_ALL_TESTS());
}
