// The yardstick for the Windows program's start-up: a bare Windows window of the card table's
// client size with what any window with text pays for, one push button and one multi-line text
// box holding two lines, in the system's message font. Ends when all three have painted.
#include "FirstFrame.h"
#include "TableLayout.h"

#include <windows.h>

namespace {

LRESULT CALLBACK floorProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*command*/, int show) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = floorProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"QuendelhofFloor";
    RegisterClassExW(&windowClass);

    RECT frame{0, 0, TableWidth, TableTop + TableHeight};
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Quendelhof", WS_OVERLAPPEDWINDOW,
                                  192, 114, frame.right - frame.left, frame.bottom - frame.top,
                                  nullptr, nullptr, instance, nullptr);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    HWND button =
        CreateWindowExW(0, L"BUTTON", L"Karten ziehen", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0,
                        TableWidth, ButtonHeight, window, nullptr, instance, nullptr);
    HWND text = CreateWindowExW(0, L"EDIT", L"Memo\r\n1",
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE, MemoLeft,
                                MemoTop, MemoWidth, MemoHeight, window, nullptr, instance, nullptr);
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    quitAfterFirstFrameOf(window);
    ShowWindow(window, show);
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DeleteObject(font);
    return 0;
}
