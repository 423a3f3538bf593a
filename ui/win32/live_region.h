// A window's live setting for UI Automation, "polite", annotated through the
// system's Dynamic Annotation service (Windows 8 and later), so that UI Automation's
// proxy reports the window as a live region. Wine has no such service: nothing is
// annotated there, and nothing fails.
//
//   AnnotateAsLive(label) ... the label's WM_NCDESTROY -> ClearAnnotations(label)
#pragma once

#include <windows.h>

void AnnotateAsLive(HWND window);
// Annotations outlive their window unless taken off.
void ClearAnnotations(HWND window);
