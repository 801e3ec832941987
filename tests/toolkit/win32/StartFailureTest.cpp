// Windows refuses a step of the start: the program tells it in the error box and ends with a
// non-zero status. Each case runs in a process of its own (a death test), which the refusal
// ends; the box it shows is written to the error output, where the case reads it.
#include "StartFailure.h"
#include "Boxes.h"
#include "Button.h"
#include "Driver.h"
#include "Form.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The box is read and closed by the test, as a person would read and close it.
void writeBoxesToErrorOutput() {
    tk::setBoxObserver([](const tk::ShownBox& box) {
        const tk::testing::BoxOnScreen shown = tk::testing::readBox(box);
        std::fprintf(stderr, "%s: %s\n", shown.icon == tk::BoxIcon::Error ? "error box" : "box",
                     shown.text.c_str());
        std::fflush(stderr);
    });
}

// Windows refuses the next new window of the class (a CBT hook that says no to its creation),
// and only that one: the error box has buttons of its own.
std::wstring& refusedClass() {
    static std::wstring name;
    return name;
}

LRESULT CALLBACK refuseWindows(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        wchar_t name[64] = {};
        GetClassNameW(reinterpret_cast<HWND>(wParam), name, 64);
        if (_wcsicmp(name, refusedClass().c_str()) == 0) {
            refusedClass().clear();
            return 1;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void refuseWindowsOfClass(const wchar_t* name) {
    refusedClass() = name;
    SetWindowsHookExW(WH_CBT, refuseWindows, nullptr, GetCurrentThreadId());
}

using StartFailureDeathTest = testing::Test;

TEST_F(StartFailureDeathTest, AFormWhoseWindowIsRefusedEndsTheProgramWithTheErrorBox) {
    EXPECT_EXIT(
        {
            writeBoxesToErrorOutput();
            refuseWindowsOfClass(L"QuendelhofForm");
            tk::Form form;
            std::fprintf(stderr, "the form was made\n");
        },
        testing::ExitedWithCode(1), "error box: Das Fenster .* CreateWindowExW meldet den Fehler");
}

TEST_F(StartFailureDeathTest, AControlWhoseWindowIsRefusedEndsTheProgramWithTheErrorBox) {
    EXPECT_EXIT(
        {
            writeBoxesToErrorOutput();
            tk::Form form;
            refuseWindowsOfClass(L"BUTTON");
            form.add<tk::Button>();
            std::fprintf(stderr, "the button was made\n");
        },
        testing::ExitedWithCode(1), "error box: .* CreateWindowExW meldet den Fehler");
}

// What cannot be made to fail from outside: a window class.
TEST_F(StartFailureDeathTest, ARefusedWindowClassEndsTheProgramWithItsError) {
    EXPECT_EXIT(
        {
            writeBoxesToErrorOutput();
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            tk::checkedStep(ATOM{0}, "RegisterClassExW");
        },
        testing::ExitedWithCode(1), "error box: .* RegisterClassExW meldet den Fehler 8\\.");
}

// What Windows grants goes on unchanged.
TEST(StartFailure, AGrantedStepGoesOn) {
    EXPECT_EQ(tk::checkedStep(ATOM{7}, "RegisterClassExW"), ATOM{7});
    HWND desktop = GetDesktopWindow();
    EXPECT_EQ(tk::checkedStep(desktop, "CreateWindowExW"), desktop);
}

} // namespace
