// What a Windows screen reader gets of the window through Active Accessibility,
// under Wine: each control's name, role and focusability, the labels' texts, and
// what is announced (the live-region events a WinEvent hook sees).
#include <gtest/gtest.h>
#include <functional>
#include <oleacc.h>
#include <string>
#include <utility>
#include <vector>
#include <windows.h>

#include "log_truth.h"
#include "ui/win32/form1.h"
#include "ui/win32/wide_text.h"
#include "win32_test_support.h"

namespace {

// The forms built here get these settings, and expected texts such as "1 584,00 грн." are written
// for them.
const TRegionalSettings Example = {",", " ", "грн.", 3, 8};

// The child id that makes an IAccessible answer for itself and not for one of its child elements.
VARIANT Self() {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// A property that cannot be read keeps its default here, so it shows up as a mismatch in the
// caller's comparison.
struct TAccessibleRead {
    std::wstring Name;
    long Role = 0;
    long State = 0;
    RECT Place{};
};

TAccessibleRead Read(IAccessible& object) {
    TAccessibleRead read;
    BSTR name = nullptr;
    // get_accName can return S_FALSE with a null string for an object without a name, and
    // SUCCEEDED accepts S_FALSE; hence the null check.
    if (SUCCEEDED(object.get_accName(Self(), &name)) && name != nullptr) {
        // The length comes from the BSTR itself. The caller owns the string and has to free it
        // once it is copied.
        read.Name.assign(name, SysStringLen(name));
        SysFreeString(name);
    }
    VARIANT role, state;
    VariantInit(&role);
    VariantInit(&state);
    // A role may also come back as a string; only the numeric form is taken, and otherwise Role
    // stays 0.
    if (SUCCEEDED(object.get_accRole(Self(), &role)) && role.vt == VT_I4) read.Role = role.lVal;
    if (SUCCEEDED(object.get_accState(Self(), &state)) && state.vt == VT_I4) read.State = state.lVal;
    long left = 0, top = 0, width = 0, height = 0;
    if (SUCCEEDED(object.accLocation(&left, &top, &width, &height, Self()))) {
        // accLocation gives a width and a height, while RECT holds edges: 100, 50, 81, 21 becomes
        // 100, 50, 181, 71.
        read.Place = {left, top, left + width, top + height};
    }
    return read;
}

// Asks for the object of the window's client area, which stands for the control itself and not for
// its frame. On failure the test is marked failed and an empty read is returned, so the remaining
// rows are still checked.
TAccessibleRead ReadAccessible(HWND window) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object)))) {
        ADD_FAILURE() << "no accessible object";
        return {};
    }
    const TAccessibleRead read = Read(*object);
    // The read holds copies only, so the reference can be given back before it is returned.
    object->Release();
    return read;
}

struct TNamedCase {
    // Used only to tell the rows apart in failure messages.
    const char* Control;
    HWND Window;
    std::wstring Name;
    long Role;
    bool Focusable;
};

void ExpectNamed(const TNamedCase& row) {
    const TAccessibleRead read = ReadAccessible(row.Window);
    EXPECT_EQ(read.Name, row.Name) << row.Control;
    EXPECT_EQ(read.Role, row.Role) << row.Control;
    EXPECT_EQ((read.State & STATE_SYSTEM_FOCUSABLE) != 0, row.Focusable) << row.Control;
    // Static text says it cannot be edited, as the system's Static does (regression: the labels did not).
    if (row.Role == ROLE_SYSTEM_STATICTEXT) {
        EXPECT_NE(read.State & STATE_SYSTEM_READONLY, 0) << row.Control << " is not read-only";
    }
    RECT client;
    GetClientRect(row.Window, &client);
    MapWindowPoints(row.Window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    EXPECT_TRUE(EqualRect(&read.Place, &client)) << row.Control << ": the object's place is not the client area's";
}

// The goods come to 25 + 30 + 29 + 1500 = 1584, the sum in the expected total. The fourth entry
// leaves the focus on the total button, so the final Enter presses it.
void EnterFourGoodsAndTheTotal(TForm1& form) {
    // Naming std::pair in the first element fixes the type for the bare braces after it.
    for (const auto& [price, quantity] : {std::pair{L"12,5", L"2"}, {L"3", L"10"}, {L"7,25", L"4"}, {L"1500", L"1"}}) {
        Enter(form, price, quantity);
    }
    PressKey(form, VK_RETURN);
}

TEST(Form1Win32Accessibility, EveryControlHasItsNameRoleAndFocusability) {
    TForm1 form(Example);
    ShowActive(form);
    const auto control = [&](TControl name) { return form.ControlHandle(name); };
    const std::vector<TNamedCase> rows = {
        {"Image1", control(TControl::Image1), L"Ноутбук із синьо-жовтою емблемою на екрані", ROLE_SYSTEM_GRAPHIC, false},
        {"Label1", control(TControl::Label1), L"Розрахунок вартості проданих товарів:", ROLE_SYSTEM_STATICTEXT, false},
        {"Label2, before the total", control(TControl::Label2), L"Загальна сума", ROLE_SYSTEM_STATICTEXT, false},
        {"the price field's label", form.FieldLabelHandle(TControl::LabeledEdit1), L"Ціна (в грн.):",
         ROLE_SYSTEM_STATICTEXT, false},
        {"LabeledEdit1, by its label", control(TControl::LabeledEdit1), L"Ціна (в грн.):", ROLE_SYSTEM_TEXT, true},
        {"the quantity field's label", form.FieldLabelHandle(TControl::LabeledEdit2), L"Кількість:",
         ROLE_SYSTEM_STATICTEXT, false},
        {"LabeledEdit2, by its label", control(TControl::LabeledEdit2), L"Кількість:", ROLE_SYSTEM_TEXT, true},
        {"Button1", control(TControl::Button1), L"Ввести!", ROLE_SYSTEM_PUSHBUTTON, true},
        {"Button2", control(TControl::Button2), L"Загальна варість проданих товарів:", ROLE_SYSTEM_PUSHBUTTON, true},
        {"Memo1", control(TControl::Memo1), L"Журнал продажів", ROLE_SYSTEM_TEXT, true},
    };
    for (const TNamedCase& row : rows) ExpectNamed(row);
    EnterFourGoodsAndTheTotal(form);
    // The caption's line break as Windows' CR LF (regression: a lone CR).
    ExpectNamed({"Label2, with the total", control(TControl::Label2), L"Всього продано товарів\r\nна суму 1 584,00 грн.",
                 ROLE_SYSTEM_STATICTEXT, false});
}

// Object navigation meets only what the window shows: of the window's children as
// Active Accessibility lists them, each read by its client object, every one not
// invisible has a place of some size,
// and the two helpers of no size (the log's name-giver and the announcer) say they
// are invisible, the announcer also after an entry. The log keeps its name.
// Regression: both were visible objects of no size, and navigation stopped on them.
TEST(Form1Win32Accessibility, NavigationMeetsOnlyWhatTheWindowShows) {
    TForm1 form(Example);
    ShowActive(form);
    const auto children = [&] {
        IAccessible* client = nullptr;
        EXPECT_TRUE(SUCCEEDED(AccessibleObjectFromWindow(form.WindowHandle(), static_cast<DWORD>(OBJID_CLIENT),
                                                         __uuidof(IAccessible), reinterpret_cast<void**>(&client))));
        std::vector<TAccessibleRead> read;
        if (client == nullptr) return read;
        long count = 0;
        client->get_accChildCount(&count);
        std::vector<VARIANT> items(static_cast<std::size_t>(count));
        long obtained = 0;
        AccessibleChildren(client, 0, count, items.data(), &obtained);
        for (long at = 0; at < obtained; ++at) {
            VARIANT& item = items[static_cast<std::size_t>(at)];
            if (item.vt == VT_DISPATCH && item.pdispVal != nullptr) {
                IAccessible* child = nullptr;
                if (SUCCEEDED(item.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&child)))) {
                    // Wine's window objects answer nothing; a screen reader reads a window's
                    // client object, as this does.
                    HWND window = nullptr;
                    if (SUCCEEDED(WindowFromAccessibleObject(child, &window)) && window != nullptr) {
                        read.push_back(ReadAccessible(window));
                    }
                    child->Release();
                }
            }
            VariantClear(&item);
        }
        client->Release();
        return read;
    };
    const auto check = [&](const char* when) {
        const std::vector<TAccessibleRead> read = children();
        int invisible = 0;
        for (const TAccessibleRead& child : read) {
            if ((child.State & STATE_SYSTEM_INVISIBLE) != 0) {
                ++invisible;
                continue;
            }
            EXPECT_TRUE(child.Place.right > child.Place.left && child.Place.bottom > child.Place.top)
                << when << ": a visible object of no size, named \"" << Utf8(child.Name) << "\"";
        }
        EXPECT_EQ(read.size(), 12u) << when << ": the eight controls, two field labels and two helpers";
        EXPECT_EQ(invisible, 2) << when;
    };
    check("at the start");
    Enter(form, L"12,5", L"2");
    check("after an entry");
    EXPECT_EQ(ReadAccessible(form.ControlHandle(TControl::Memo1)).Name, L"Журнал продажів");
}

// Screen review and tools that read window texts find the captions.
TEST(Form1Win32Accessibility, TheLabelsAnswerWithTheirCaptions) {
    TForm1 form(Example);
    ShowActive(form);
    EXPECT_EQ(WindowText(form.ControlHandle(TControl::Label1)), L"Розрахунок вартості проданих товарів:");
    EXPECT_EQ(WindowText(form.FieldLabelHandle(TControl::LabeledEdit1)), L"Ціна (в грн.):");
    EXPECT_EQ(WindowText(form.FieldLabelHandle(TControl::LabeledEdit2)), L"Кількість:");
    // The window text is empty at the moment when the accessible name is "Загальна сума": the name
    // given to an empty label must not leak into its caption.
    EXPECT_EQ(WindowText(form.ControlHandle(TControl::Label2)), L"");
    EnterFourGoodsAndTheTotal(form);
    EXPECT_EQ(WindowText(form.ControlHandle(TControl::Label2)), L"Всього продано товарів\rна суму 1 584,00 грн.");
}

// What a WinEvent hook sees: the focus events and the live-region events, each with
// its window and the name its object has when the event is delivered.
struct TSeenEvent {
    DWORD Event;
    HWND Window;
    std::wstring Name;
};
// Shared at file level because a WinEvent callback gets no pointer of the caller's through which
// it could reach a local list.
std::vector<TSeenEvent> SeenEvents;

// Taken in the order raised: reading another process's object waits for its answer,
// and the hook is called for the next event meanwhile.
void CALLBACK RecordEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (event != EVENT_OBJECT_FOCUS && event != EVENT_OBJECT_LIVEREGIONCHANGED) return;
    const std::size_t at = SeenEvents.size();
    SeenEvents.push_back({event, window, L""});
    IAccessible* accessible = nullptr;
    VARIANT item;
    VariantInit(&item);
    if (SUCCEEDED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(child), &accessible, &item))) {
        BSTR text = nullptr;
        if (SUCCEEDED(accessible->get_accName(item, &text)) && text != nullptr) {
            SeenEvents[at].Name.assign(text, SysStringLen(text));
            SysFreeString(text);
        }
        accessible->Release();
    }
}

// The events an action raises, once the hook has been given every one.
std::vector<TSeenEvent> EventsRaisedBy(const std::function<void()>& action) {
    // The hook is limited to this process but covers all its threads. Being out of context, it has
    // its callback run on this thread, and only while the thread handles messages.
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                                               RecordEvent, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    // An ASSERT would not compile here, because it returns without a value.
    EXPECT_NE(hook, nullptr);
    SeenEvents.clear();
    action();
    // Events still waiting after the action are delivered by this loop, which ends when the queue
    // is empty. Unhooking before it would lose them.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    UnhookWinEvent(hook);
    return SeenEvents;
}

// Keeps the order of the events, so the first element is the earliest announcement.
std::vector<TSeenEvent> LiveRegionEvents(const std::vector<TSeenEvent>& events) {
    std::vector<TSeenEvent> live;
    for (const TSeenEvent& event : events) {
        if (event.Event == EVENT_OBJECT_LIVEREGIONCHANGED) live.push_back(event);
    }
    return live;
}

TEST(Form1Win32Accessibility, AnEntryAnnouncesItsLinesOnceAfterTheFocusHasComeBack) {
    TForm1 form(Example);
    ShowActive(form);
    SetWindowTextW(form.ControlHandle(TControl::LabeledEdit1), L"12,5");
    SetWindowTextW(form.ControlHandle(TControl::LabeledEdit2), L"2");
    PressKey(form, VK_TAB);
    PressKey(form, VK_TAB);
    ASSERT_EQ(GetFocus(), form.ControlHandle(TControl::Button1));
    const std::vector<TSeenEvent> events = EventsRaisedBy([&] { PressKey(form, VK_RETURN); });
    const std::vector<TSeenEvent> live = LiveRegionEvents(events);
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0].Name, Wide(Joined(LoggedSale("гумка", "12,50 грн.", "2"), "\r\n")));
    EXPECT_EQ(GetParent(live[0].Window), form.WindowHandle());
    ASSERT_GE(events.size(), 2u);
    const TSeenEvent& before = events[events.size() - 2];
    EXPECT_EQ(events.back().Event, DWORD{EVENT_OBJECT_LIVEREGIONCHANGED});
    EXPECT_EQ(before.Event, DWORD{EVENT_OBJECT_FOCUS}) << "the focus has not come back before the announcement";
    EXPECT_EQ(before.Window, form.ControlHandle(TControl::LabeledEdit1));
    EXPECT_EQ(before.Name, L"Ціна (в грн.):");
}

// Nothing either of the entry before it.
TEST(Form1Win32Accessibility, ARefusedEntryAnnouncesNothing) {
    TForm1 form(Example);
    ShowActive(form);
    // This entry is accepted before the recording starts, so its lines are there to be repeated if
    // a refusal announced old text.
    Enter(form, L"12,5", L"2");
    TShownBox box;
    const std::vector<TSeenEvent> events =
        EventsRaisedBy([&] { box = BoxShownBy([&] { Enter(form, L"12,5x", L"2"); }); });
    // Without a refusal the empty list below would prove nothing.
    ASSERT_TRUE(box.Seen);
    EXPECT_TRUE(LiveRegionEvents(events).empty());
}

// The total asked for after three goods, then the fourth entered: its lines are
// logged and the focus cannot go to the spent total button, so the error box opens.
// The lines are announced while the box is open (before it), not after it has closed.
TEST(Form1Win32Accessibility, AnEntrysLinesAreAnnouncedBeforeTheBoxItsPressOpens) {
    TForm1 form(Example);
    ShowActive(form);
    for (const auto& [price, quantity] : {std::pair{L"12,5", L"2"}, {L"3", L"10"}, {L"7,25", L"4"}}) {
        Enter(form, price, quantity);
    }
    Click(form, TControl::Button2);
    TShownBox box;
    std::size_t announcedWhileOpen = 0;
    const std::vector<TSeenEvent> events = EventsRaisedBy([&] {
        box = BoxShownBy([&] { Enter(form, L"1500", L"1"); },
                         [&] { announcedWhileOpen = LiveRegionEvents(SeenEvents).size(); });
    });
    ASSERT_TRUE(box.Seen) << "no focus error";
    EXPECT_EQ(box.Text, L"Cannot focus a disabled or invisible window.");
    EXPECT_EQ(announcedWhileOpen, 1u) << "the lines were not announced before the box";
    const std::vector<TSeenEvent> live = LiveRegionEvents(events);
    ASSERT_FALSE(live.empty()) << "the lines were not announced";
    EXPECT_EQ(live[0].Name, Wide(Joined(LoggedSale("зошит", "1 500,00 грн.", "1"), "\r\n")));
    EXPECT_EQ(LiveRegionEvents(events).size(), 1u) << "the lines were announced again";
}

TEST(Form1Win32Accessibility, TheTotalIsAnnouncedOnceWhenShown) {
    TForm1 form(Example);
    ShowActive(form);
    for (const auto& [price, quantity] : {std::pair{L"12,5", L"2"}, {L"3", L"10"}, {L"7,25", L"4"}, {L"1500", L"1"}}) {
        Enter(form, price, quantity);
    }
    const std::vector<TSeenEvent> events = EventsRaisedBy([&] { PressKey(form, VK_RETURN); });
    const std::vector<TSeenEvent> live = LiveRegionEvents(events);
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0].Window, form.ControlHandle(TControl::Label2));
    EXPECT_EQ(live[0].Name, L"Всього продано товарів\r\nна суму 1 584,00 грн.");
    // Heard whole: the focus has gone to the window before it, and nothing comes after
    // it (regression: the window's focus event came 1 ms after and cut it off).
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().Event, DWORD{EVENT_OBJECT_LIVEREGIONCHANGED}) << "an event after the total's announcement";
    EXPECT_EQ(GetFocus(), form.WindowHandle());
}

// sales.exe started from this process, its main window found (none when it did not
// show); asked to close and waited for at the end.
struct TSalesExeRun {
    TSalesExeRun() {
        std::wstring command = L"\"" + ProgramPath() + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &Process)) {
            return;
        }
        for (int tries = 0; tries < 1200 && Main == nullptr; ++tries) {
            Main = ShownWindowOfProcess(Process.dwProcessId, L"TForm1");
            if (Main == nullptr) Sleep(50);
        }
    }
    ~TSalesExeRun() {
        if (Process.hProcess == nullptr) return;
        if (Main != nullptr) PostMessageW(Main, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(Process.hProcess, 60000) != WAIT_OBJECT_0) TerminateProcess(Process.hProcess, 1);
        CloseHandle(Process.hThread);
        CloseHandle(Process.hProcess);
    }
    TSalesExeRun(const TSalesExeRun&) = delete;
    TSalesExeRun& operator=(const TSalesExeRun&) = delete;

    PROCESS_INFORMATION Process{};
    HWND Main = nullptr;
};

// sales.exe itself, read from this process as a screen reader reads it: the fields
// by their labels, the buttons as push buttons, the helpers of no size invisible.
TEST(Form1Win32Accessibility, SalesExeIsReadTheSameFromAnotherProcess) {
    TSalesExeRun run;
    const HWND main = run.Main;
    ASSERT_NE(main, nullptr) << "no main window";
    std::vector<std::pair<std::wstring, long>> read;
    int invisible = 0;
    for (HWND child = GetWindow(main, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t kind[32] = {};
        GetClassNameW(child, kind, 32);
        const TAccessibleRead object = ReadAccessible(child);
        // Only what the window shows is met by navigation: the two helpers of no size say they are invisible.
        if ((object.State & STATE_SYSTEM_INVISIBLE) != 0) {
            ++invisible;
        } else {
            EXPECT_TRUE(object.Place.right > object.Place.left && object.Place.bottom > object.Place.top)
                << "a visible object of no size, named \"" << Utf8(object.Name) << "\"";
        }
        if (std::wstring(kind) != L"Edit" && std::wstring(kind) != L"Button") continue;
        read.emplace_back(object.Name, object.Role);
    }
    EXPECT_EQ(invisible, 2);
    const std::vector<std::pair<std::wstring, long>> expected = {
        {L"Ціна (в грн.):", ROLE_SYSTEM_TEXT},
        {L"Кількість:", ROLE_SYSTEM_TEXT},
        {L"Ввести!", ROLE_SYSTEM_PUSHBUTTON},
        {L"Загальна варість проданих товарів:", ROLE_SYSTEM_PUSHBUTTON},
        {L"Журнал продажів", ROLE_SYSTEM_TEXT},
    };
    EXPECT_EQ(read, expected);
}

// sales.exe itself, heard as a screen reader hears it, through a WinEvent hook on
// its process: after the total button the total's announcement is the last event,
// no focus event after it to cut it off.
TEST(Form1Win32Accessibility, SalesExeAnnouncesTheTotalLastOfAll) {
    TSalesExeRun run;
    const HWND main = run.Main;
    ASSERT_NE(main, nullptr) << "no main window";
    std::vector<HWND> edits, buttons;
    for (HWND child = GetWindow(main, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t kind[32] = {};
        GetClassNameW(child, kind, 32);
        if (std::wstring(kind) == L"Edit") edits.push_back(child);
        if (std::wstring(kind) == L"Button") buttons.push_back(child);
    }
    ASSERT_EQ(edits.size(), 3u);
    ASSERT_EQ(buttons.size(), 2u);
    // Active, as the user has it when pressing the button.
    // Active, its focus in the price field, as the user has it: the activation handled.
    SetForegroundWindow(main);
    const auto focusOfProgram = [&] {
        GUITHREADINFO thread{};
        thread.cbSize = sizeof thread;
        return GetGUIThreadInfo(run.Process.dwThreadId, &thread) && thread.hwndActive == main ? thread.hwndFocus : nullptr;
    };
    for (int tries = 0; tries < 1200 && focusOfProgram() != edits[0]; ++tries) Sleep(50);
    ASSERT_EQ(focusOfProgram(), edits[0]) << "sales.exe never became active with the focus in the price field";
    for (const auto& [price, quantity] : {std::pair{L"12,5", L"2"}, {L"3", L"10"}, {L"7,25", L"4"}, {L"1500", L"1"}}) {
        SendMessageW(edits[0], WM_SETTEXT, 0, reinterpret_cast<LPARAM>(price));
        SendMessageW(edits[1], WM_SETTEXT, 0, reinterpret_cast<LPARAM>(quantity));
        SendMessageW(buttons[0], BM_CLICK, 0, 0);
    }
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr, RecordEvent,
                                               run.Process.dwProcessId, 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    SeenEvents.clear();
    SendMessageW(buttons[1], BM_CLICK, 0, 0);
    // The program's events are queued for this thread before it answers this.
    SendMessageW(main, WM_NULL, 0, 0);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    UnhookWinEvent(hook);
    const std::vector<TSeenEvent> events = SeenEvents;
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().Event, DWORD{EVENT_OBJECT_LIVEREGIONCHANGED}) << "an event after the total's announcement";
    // In the user's own currency: this program reads its settings.
    EXPECT_EQ(events.back().Name.rfind(L"Всього продано товарів\r\nна суму 1", 0), 0u);
    ASSERT_EQ(LiveRegionEvents(events).size(), 1u);
}

}  // namespace
