// The window's label on Windows: a text Static window, so that screen readers find
// it and name the field after it by its caption, as the system's proxies do in
// dialogs, and so that it answers WM_GETTEXT with its caption. It draws itself: its
// caption from the top of its box, in its colour made readable on the button face,
// and engraved while disabled. Assistive technology
// reads it as static text named by its caption, or by the accessible name while the
// caption is empty; it never takes the focus.
//
//   CreateLabel(form, box, L"Кількість:", ...), then the quantity field -> the field is named "Кількість:"
#pragma once

#include <optional>
#include <string>
#include <windows.h>

#include "ui/model/form_design.h"

// A label with its caption, alignment, wrap and colour (none: the window-text colour),
// placed last among the parent's children.
HWND CreateLabel(HWND parent, const TBox& box, const std::wstring& caption, TTextAlignment alignment, bool wordWrap,
                 std::optional<TColour> colour, const std::wstring& accessibleName);
// A new caption.
void SetLabelCaption(HWND label, const std::wstring& caption);
// A live label's caption is announced only when asked, once the action that set it
// has moved the focus: a focus event after the announcement would cut it off.
void AnnounceLabelCaption(HWND label);

// Makes the label a live region (Windows 8 and later): its live setting annotated
// "polite" through Dynamic Annotation, so that UI Automation's proxy reports it (done
// when a client first asks the label for its object, so that no accessibility library
// is loaded before then), and
// each caption it is asked to announce raises EVENT_OBJECT_LIVEREGIONCHANGED on it, so that a
// screen reader says its name once, after what it is saying.
void MakeLabelLive(HWND label);

// A label of no size that only serves assistive technology (the log's name-giver,
// the announcer) says it is invisible, so that object navigation does not stop on
// it; it still names the control after it and its live region still speaks.
void HideFromNavigation(HWND label);
