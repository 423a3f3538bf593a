// The Win32 window tests' main: the thread is a single-threaded COM apartment, as
// the program's, for the accessibility objects and the annotations.
#include <gtest/gtest.h>
#include <windows.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const int result = RUN_ALL_TESTS();
    CoUninitialize();
    return result;
}
