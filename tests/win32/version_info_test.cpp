// What Explorer's Details tab shows of sales.exe, read back by the system's own call.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

#include "win32_test_support.h"

namespace {

TEST(VersionInfo, NamesTheProgramItsVersionAndItsMakers) {
    const std::wstring path = ProgramPath();
    DWORD ignored = 0;
    // The first call tells how many bytes the copy of the version resource needs; zero means there
    // is none to read, and the assertion then ends the test before the buffer is filled.
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version information in sales.exe";
    std::vector<BYTE> data(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, data.data()));

    // VerQueryValueW hands back pointers into data, so fixed and the strings read by text hold
    // only as long as that vector stays unchanged.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // High word major, low word minor: 1.0 is 0x00010000.
    EXPECT_EQ(fixed->dwFileVersionMS, (1u << 16) | 0u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    const auto text = [&](const wchar_t* name) {
        wchar_t* value = nullptr;
        UINT chars = 0;
        const std::wstring query = std::wstring(L"\\StringFileInfo\\042204B0\\") + name;
        // A name missing from the block gives an empty string, so the comparison fails with both
        // texts shown instead of reading through a null pointer.
        if (!VerQueryValueW(data.data(), query.c_str(), reinterpret_cast<void**>(&value), &chars)) return std::wstring();
        return std::wstring(value);
    };
    EXPECT_EQ(text(L"ProductName"), L"К-07");
    EXPECT_EQ(text(L"FileDescription"), L"К-07: загальна вартість проданих товарів");
    EXPECT_EQ(text(L"FileVersion"), L"1.0.0");
    EXPECT_EQ(text(L"ProductVersion"), L"1.0.0");
    EXPECT_EQ(text(L"OriginalFilename"), L"sales.exe");
    EXPECT_EQ(text(L"CompanyName"), L"Sales developers");
    EXPECT_EQ(text(L"LegalCopyright"), L"© 2026 Sales developers");
}

}  // namespace
