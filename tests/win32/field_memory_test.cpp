// The edit control's own record of pasted texts: a paste over another, again and
// again, keeps no growing record (the control's undo is one step: the text a paste
// replaced), and Ctrl+Z after a paste brings the previous text back. Wine's edit
// control lays out a line in time that grows with the square of its length, so the
// texts here are 20,000 characters.
#include <gtest/gtest.h>
#include <cstdio>
#include <cwchar>
#include <string>
#include <windows.h>

#include "numtext/regional_settings.h"

#include "win32_test_support.h"

namespace {

void PutOnClipboard(HWND owner, const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    ASSERT_NE(block, nullptr);
    std::wmemcpy(static_cast<wchar_t*>(GlobalLock(block)), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
}

// Ctrl+A, Ctrl+V in the field, as the control handles them.
void PasteOver(HWND field, const std::wstring& text) {
    PutOnClipboard(field, text);
    SendMessageW(field, EM_SETSEL, 0, -1);
    SendMessageW(field, WM_PASTE, 0, 0);
    ASSERT_EQ(GetWindowTextLengthW(field), static_cast<int>(text.size()));
}

// Bytes in use in every heap of the process (the edit controls keep their texts and
// their undo in the process's heaps). Wine reports no private bytes of a process, so
// the heaps are walked.
SIZE_T HeapBytesInUse() {
    HANDLE heaps[64];
    const DWORD count = GetProcessHeaps(64, heaps);
    SIZE_T inUse = 0;
    for (DWORD at = 0; at < count && at < 64; ++at) {
        if (!HeapLock(heaps[at])) continue;
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heaps[at], &entry)) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) inUse += entry.cbData;
        }
        HeapUnlock(heaps[at]);
    }
    return inUse;
}

TEST(Form1Win32FieldMemory, PastesOverEachOtherKeepNoGrowingRecordAndUndoOneStep) {
    const TRegionalSettings settings = {",", " ", "грн.", 3, 8};
    TForm1 form(settings);
    ShowActive(form);
    HWND price = form.ControlHandle(TControl::LabeledEdit1), quantity = form.ControlHandle(TControl::LabeledEdit2);
    const std::wstring ones(20'000, L'1'), twos(20'000, L'2');
    PasteOver(price, ones);
    PasteOver(quantity, twos);
    const SIZE_T afterOneRound = HeapBytesInUse();
    ASSERT_GT(afterOneRound, ones.size() * 2 * sizeof(wchar_t)) << "the heaps' use cannot be read";
    for (int round = 0; round < 4; ++round) {
        PasteOver(price, round % 2 ? ones : twos);
        PasteOver(quantity, round % 2 ? twos : ones);
    }
    const SIZE_T now = HeapBytesInUse();
    const SIZE_T grown = now > afterOneRound ? now - afterOneRound : 0;
    std::printf("heap bytes in use after one round of two pastes: %zu, after four more: %zu\n", afterOneRound, now);
    // Each field's one undo step holds the text its last paste replaced: 40 kB each
    // from the second round on. A record of every paste would grow 40 kB a paste.
    const SIZE_T onePaste = ones.size() * sizeof(wchar_t);
    EXPECT_LT(grown, 4 * onePaste) << "the heaps grew by " << grown << " bytes over four more rounds";

    SetWindowTextW(price, L"12");
    PasteOver(price, ones);
    SendMessageW(price, EM_UNDO, 0, 0);
    wchar_t text[8] = {};
    GetWindowTextW(price, text, 8);
    EXPECT_STREQ(text, L"12");
}

}  // namespace
