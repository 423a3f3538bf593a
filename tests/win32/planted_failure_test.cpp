// The one catch around every window procedure of the program, seen from outside in a
// test build: a failure planted in the form's, the application window's, a label's,
// the picture's or a button's handling of a message ends in the standard error box
// (anything thrown, not only the program's errors), and the window goes on.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

#include "log_truth.h"
#include "ui/win32/application_window.h"
#include "ui/win32/form1.h"
#include "ui/win32/message_handling.h"
#include "ui/win32/wide_text.h"
#include "win32_test_support.h"

namespace {

TEST(PlantedFailures, EveryWindowProcedureShowsWhatItThrowsInTheBoxAndTheWindowGoesOn) {
    const TRegionalSettings settings = {",", " ", "грн.", 3, 8};
    TApplicationWindow application;
    TForm1 form(settings, application.Handle());
    application.ShowMainWindow(form.WindowHandle(), SW_SHOWNORMAL);
    SetForegroundWindow(form.WindowHandle());
    struct TProcedure {
        const char* Name;
        HWND Window;
    };
    const std::vector<TProcedure> procedures = {
        {"the form", form.WindowHandle()},
        {"the application window", application.Handle()},
        {"Label1", form.ControlHandle(TControl::Label1)},
        {"Label2", form.ControlHandle(TControl::Label2)},
        {"the price field's label", form.FieldLabelHandle(TControl::LabeledEdit1)},
        {"the picture", form.ControlHandle(TControl::Image1)},
        {"Button1", form.ControlHandle(TControl::Button1)},
        {"Button2", form.ControlHandle(TControl::Button2)},
    };
    for (const TProcedure& procedure : procedures) {
        for (const auto& [kind, shown] : {std::pair{WPARAM{0}, L"planted failure."}, {WPARAM{1}, L"Невідома помилка."}}) {
            const TShownBox box =
                BoxShownBy([&] { SendMessageW(procedure.Window, PlantedFailureMessage(), kind, 0); });
            ASSERT_TRUE(box.Seen) << procedure.Name << ": no box";
            EXPECT_EQ(box.Text, shown) << procedure.Name;
        }
    }
    Enter(form, L"2", L"3");
    EXPECT_EQ(LogText(form), Wide(LoggedText(LoggedSale("гумка", "2,00 грн.", "3"), "\r\n")));
}

// A paint that fails shows its box once: the region it was to paint is taken as
// painted, or the system would ask for it again at once, and the box with it.
TEST(PlantedFailures, AFailedPaintIsShownOnceAndNotAskedForAgain) {
    const TRegionalSettings settings = {",", " ", "грн.", 3, 8};
    TForm1 form(settings);
    ShowWindow(form.WindowHandle(), SW_SHOWNORMAL);
    const HWND label = form.ControlHandle(TControl::Label1);
    SetPropW(label, PlantedPaintFailure, label);
    const TShownBox box = BoxShownBy([&] { RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); });
    ASSERT_TRUE(box.Seen) << "the failed paint showed no box";
    EXPECT_EQ(box.Text, L"planted paint failure.");
    const TShownBox again = BoxShownBy([] {
        for (int round = 0; round < 20; ++round) {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
            Sleep(10);
        }
    });
    RemovePropW(label, PlantedPaintFailure);
    EXPECT_FALSE(again.Seen) << "the failed paint was asked for again, and its box";
}

}  // namespace
