// The main window on Windows, in plain Win32: the controls of the window model's
// design, fitted to the screen's density by its rule, carrying the same ledger as
// the Qt window. Texts are UTF-16 at the system's calls and UTF-8 inside.
//
// Failures: every message of the form, a click's action and a key the window
// handles itself included, is handled inside the one catch (message_handling.h).
//
// Screen readers: each field is named by its label, a Static just before it in the
// z-order, as the system's proxies expect; the log pane by a label of no size. After
// an entry the lines it logged are announced once, after the focus has come back,
// and the total when it is shown (live regions).
//
// Density: fitted at creation to the system's, or the monitor's where Windows tells
// it, and fitted again by the same rule when it moves to a monitor of another
// (WM_DPICHANGED).
//
// Focus: while the window is active the recorded control is the one with the
// keyboard focus; on deactivation it is kept, and given back on activation by the
// model's focus rules. Tab, Shift+Tab and, on a button, the arrow keys move it;
// Enter and Space press the focused button; there is no default or cancel button.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <windows.h>

#include "ledger/sales_ledger.h"
#include "ledger/sales_window.h"
#include "ui/model/entry_announcement.h"
#include "ui/model/density.h"
#include "ui/model/form_design.h"

class TForm1 : public TSalesWindow {
public:
    // The window keeps its own record of the settings, and reads the user's again on
    // the system's settings-change broadcast and when a new taskbar appears. The
    // owner is the application window, which has the taskbar entry (none in tests).
    explicit TForm1(const TRegionalSettings& settings, HWND owner = nullptr);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND WindowHandle() const { return Window; }
    HWND ControlHandle(TControl control) const { return Controls[Index(control)]; }
    // An entry field's own label.
    HWND FieldLabelHandle(TControl field) const { return FieldLabels[Index(field)]; }

    // Whether the message is a key the window handles itself (Tab, arrows on
    // buttons, Enter on a button, whether held with Alt or not); the message loop
    // then does not dispatch it.
    bool HandleKey(const MSG& message);

    std::string FieldText(TControl field) const override;
    void ClearField(TControl field) override;
    void AppendLines(TControl pane, const std::vector<std::string>& lines) override;
    void SetCaption(TControl label, const std::string& caption) override;
    void DisableControl(TControl control) override;
    void MoveFocus(TControl control) override;

private:
    static constexpr std::size_t Index(TControl control) { return static_cast<std::size_t>(control); }
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool HandleFocusKey(WPARAM key, HWND target);
    // The keypad's decimal key types the regional settings' decimal mark in a field,
    // whatever the keyboard layout puts on it ("." on a US layout for a "," locale).
    bool TypeKeypadDecimal(WPARAM key, HWND target);
    // The click actions, started by the buttons' click notices (WM_COMMAND); the
    // enter action announces the lines it logged.
    void Button1Click();
    // Says the lines the entry logged, if any, once.
    void AnnounceEntry();
    void Button2Click();
    TFittedLayout CreateFonts(int density);
    void CreateControls(const TFittedLayout& layout);
    TFittedLayout ApplyLayoutFor(int density);
    // The window and every control painted anew, as a fresh start.
    void RepaintWhole();
    HFONT FontOf(const TControlDesign& design) const;
    void PlaceFieldLabel(HWND label, const TBox& field);
    std::optional<TControl> ControlOf(HWND window) const;
    std::optional<TControl> RecordedControl() const;
    bool CanTakeFocus(TControl control) const;
    void FocusByKeyboard(TControl control);
    void MoveInTabOrder(bool forward);

    HWND Window = nullptr;
    std::array<HWND, Form1Controls.size()> Controls{};     // by TControl
    std::array<HWND, Form1Controls.size()> FieldLabels{};  // the entry fields' labels, by TControl
    HWND MemoLabel = nullptr;  // the log pane's name, a label of no size
    HWND Announcer = nullptr;  // a live label of no size
    TEntryAnnouncement Announcement;  // of the enter action under way
    std::optional<TControl> RecordWhileInactive;  // the recorded control while the window is inactive
    HFONT WindowFont = nullptr;
    HFONT TotalFont = nullptr;
    TRegionalSettings Settings;  // before the ledger, which keeps a reference to it
    TSalesLedger SalesLedger;
};
