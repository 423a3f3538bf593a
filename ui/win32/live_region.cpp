#include "ui/win32/live_region.h"

#include <oleacc.h>

#include "ui/win32/accessibility_functions.h"

namespace {

// UI Automation's live setting, and its value "polite" (UIAutomationClient.h, which MinGW lacks).
constexpr GUID LiveSettingProperty = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr long PoliteLiveSetting = 1;

// The annotation service's class and interface (oleacc.h's are in MinGW's uuid
// library, whose one object brings every GUID of the system into the program).
constexpr GUID AccPropServicesClass = {0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr GUID AccPropServicesInterface = {0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};

// The system's annotation service; none where it is missing.
IAccPropServices* AnnotationServices() {
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(AccPropServicesClass, nullptr, CLSCTX_INPROC_SERVER, AccPropServicesInterface,
                                reinterpret_cast<void**>(&services)))) {
        return nullptr;
    }
    return services;
}

}  // namespace

void ClearAnnotations(HWND window) {
    if (IAccPropServices* services = AnnotationServices()) {
        MSAAPROPID live = LiveSettingProperty;
        services->ClearHwndProps(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &live, 1);
        services->Release();
    }
}

// Wine has no annotations (E_NOTIMPL); the event is raised all the same.
void AnnotateAsLive(HWND window) {
    if (IAccPropServices* services = AnnotationServices()) {
        VARIANT polite;
        EmptyVariant(&polite);
        polite.vt = VT_I4;
        polite.lVal = PoliteLiveSetting;
        services->SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, LiveSettingProperty, polite);
        services->Release();
    }
}
