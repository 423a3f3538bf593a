// The form as the ledger's window: the fields read and cleared, the log and the total
// written, controls disabled; and the entry's and the total's announcements.
#include "ui/win32/form1.h"

#include "ui/model/focus_rules.h"
#include "ui/model/log_insertion.h"
#include "ui/win32/caption_text.h"
#include "ui/win32/form1_messages.h"
#include "ui/win32/label.h"
#include "ui/win32/wide_text.h"

std::string TForm1::FieldText(TControl field) const {
    return Utf8(WindowText(ControlHandle(DesignOfKind(field, TControlKind::LabeledEdit).Name)));
}

void TForm1::ClearField(TControl field) {
    const HWND edit = ControlHandle(DesignOfKind(field, TControlKind::LabeledEdit).Name);
    SetWindowTextW(edit, L"");
    SendMessageW(edit, EM_EMPTYUNDOBUFFER, 0, 0);
}

void TForm1::AppendLines(TControl pane, const std::vector<std::string>& lines) {
    const HWND memo = ControlHandle(DesignOfKind(pane, TControlKind::Memo).Name);
    const std::wstring text = WindowText(memo);
    const std::optional<char16_t> lastUnit =
        text.empty() ? std::nullopt : std::optional<char16_t>(static_cast<char16_t>(text.back()));
    // The edit control draws with its font alone: a group mark it lacks goes in as a space it has.
    HDC context = GetDC(memo);
    const HGDIOBJ previous = SelectObject(context, reinterpret_cast<HGDIOBJ>(SendMessageW(memo, WM_GETFONT, 0, 0)));
    const std::wstring inserted = WithSpacesTheFontHas(context, Wide(LogInsertion(lines, LogEndAfter(lastUnit), "\r\n")));
    SelectObject(context, previous);
    ReleaseDC(memo, context);
    const auto end = static_cast<WPARAM>(text.size());
    SendMessageW(memo, EM_SETSEL, end, static_cast<LPARAM>(end));
    SendMessageW(memo, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(inserted.c_str()));
    SendMessageW(memo, EM_SCROLLCARET, 0, 0);
    for (const std::string& line : lines) Announcement.Add(line);
}

void TForm1::SetCaption(TControl label, const std::string& caption) {
    SetLabelCaption(ControlHandle(DesignOfKind(label, TControlKind::Label).Name), Wide(caption));
}

// Windows would leave the focus on a disabled control; here the window takes it, so no
// control is recorded until the user or the program picks one. A field's label goes
// grey with its field.
void TForm1::DisableControl(TControl control) {
    const std::optional<TControl> recorded = RecordedControl();
    if (RecordAfterDisabling(control, recorded) != recorded) {
        SetFocus(Window);
        RecordWhileInactive = std::nullopt;
    }
    EnableWindow(ControlHandle(control), FALSE);
    if (HWND label = FieldLabelHandle(control)) EnableWindow(label, FALSE);
}

// Run by the form's procedure on the button's click notice, inside its one catch.
// Screen readers say the focus coming back to the price field, then the lines the
// entry logged: the live region's event comes last, as it interrupts what is said.
// Where the action fails after logging, they are said before its error box.
void TForm1::Button1Click() {
    Announcement.Start();
    SendMessageW(Window, EnterActionMessage(), 0, 0);
    AnnounceEntry();
}

void TForm1::AnnounceEntry() {
    if (Announcement.Empty()) return;
    SetLabelCaption(Announcer, Wide(Announcement.Text("\r\n")));
    AnnounceLabelCaption(Announcer);
    Announcement.Start();
}

// The total button disables itself and the focus goes to the window; the total is
// announced after that, so that nothing cuts it off.
void TForm1::Button2Click() {
    SalesLedger.Button2Click(*this);
    AnnounceLabelCaption(ControlHandle(TControl::Label2));
}
