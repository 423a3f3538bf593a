// The main window on Windows: the same controls, layout and behaviour as the Qt
// window, in plain Win32, carrying the same ledger. Texts are UTF-16 at the
// system's calls and UTF-8 inside.
//
// Focus: the window records the control that has the focus when it is
// deactivated and gives it back when it is activated again; with none
// recorded, the first control in tab order that can take it. Tab, Shift+Tab
// and, on a button, the arrow keys move it by the shared tab-order rule; Enter
// and Space press the focused button; there is no default or cancel button.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <windows.h>

#include "ledger/sales_ledger.h"
#include "ledger/sales_window.h"

class TForm1 : public TSalesWindow {
public:
    // The settings are the application's record, which must outlive the window.
    explicit TForm1(const TRegionalSettings& settings);
    explicit TForm1(TRegionalSettings&&) = delete;
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return Window; }

    // Whether the message is a key the window handles itself (Tab, arrows on
    // buttons, Enter on a button); the message loop then does not dispatch it.
    bool HandleKey(const MSG& message);

    std::string FieldText(TControl field) const override;
    void ClearField(TControl field) override;
    void AppendLines(TControl pane, const std::vector<std::string>& lines) override;
    void SetCaption(TControl label, const std::string& caption) override;
    void DisableControl(TControl control) override;
    void MoveFocus(TControl control) override;

    void Button1Click();
    void Button2Click();

    // Called on the system's settings-change broadcast and when a new taskbar appears.
    std::function<void()> SettingsChanged;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    HWND Control(TControl control) const;
    bool CanTakeFocus(HWND control) const;
    void FocusByKeyboard(HWND control);
    void MoveInTabOrder(bool forward);

    HWND Window = nullptr;
    HWND Image1 = nullptr, Label1 = nullptr, LabeledEdit1 = nullptr, LabeledEdit2 = nullptr;
    HWND PriceLabel = nullptr, QuantityLabel = nullptr;  // the fields' labels
    HWND Button1 = nullptr, Button2 = nullptr, Label2 = nullptr, Memo1 = nullptr;
    std::array<HWND, 5> TabOrder{};
    HWND Recorded = nullptr;
    HFONT WindowFont = nullptr;
    HFONT TotalFont = nullptr;
    TSalesLedger SalesLedger;
};

// The standard error box: the message with the full-stop rule, the application
// title as caption, the stop icon and one OK button, owned by the active window.
void ShowErrorBox(const std::string& message);

// The application title, from the program file's name.
const std::wstring& ApplicationTitleW();
