/*
 * Puts text on the clipboard as CF_UNICODETEXT with CRLF line ends, opened for the main window; a
 * failed allocation or a clipboard held elsewhere leaves it unchanged.
 */
#include "Clipboard.h"

#include "FormProcedure.h"
#include "TextLines.h"
#include "WideText.h"

#include <windows.h>

#include <cstring>

namespace tk {

void copyToClipboard(const std::string& text) {
    const std::wstring wide = toWide(withCrLf(text));
    // One more unit for the terminating null: "ab" takes 3 units, 6 bytes.
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) {
        return;
    }
    std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
    GlobalUnlock(memory);
    if (OpenClipboard(mainWindow()) == FALSE) {
        GlobalFree(memory);
        return;
    }
    EmptyClipboard();
    // Once SetClipboardData succeeds the system owns the memory, so it is freed here only on
    // failure.
    if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
        GlobalFree(memory);
    }
    CloseClipboard();
}

} // namespace tk
