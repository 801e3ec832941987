// Keys on the Windows memo, sent as a person types them (SendInput): its own Ctrl+A and Ctrl+C,
// which leave the text on the clipboard with CR LF as Windows keeps it. What the keys do on every
// platform is in the shared tables (ButtonTest, MemoTest).
#include "Driver.h"

#include "Form.h"
#include "Memo.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tk::testing;

class KeysOnControls : public testing::Test {
protected:
    KeysOnControls() {
        memo->setBounds(0, 0, 80, 60);
        showActive(form);
    }

    tk::Form form;
    tk::Memo* memo = form.add<tk::Memo>();
};

TEST_F(KeysOnControls, CtrlASelectsAllAndCtrlCCopiesTheMemoText) {
    memo->setLines({"3", "18"});
    memo->setFocus();
    press(form, 'A', {.ctrl = true});
    EXPECT_EQ(memo->selectedText(), "3\r\n18\r\n");
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    press(form, 'C', {.ctrl = true});
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    ASSERT_NE(data, nullptr);
    const std::wstring copied(static_cast<const wchar_t*>(GlobalLock(data)));
    GlobalUnlock(data);
    CloseClipboard();
    EXPECT_EQ(copied, L"3\r\n18\r\n");
    EXPECT_EQ(memo->text(), "3\r\n18\r\n");
}

} // namespace
