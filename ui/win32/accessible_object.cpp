/*
 * Answers a request for a window's accessible object. PutRightObject gets the system's standard
 * object, compares it with the given facts and, where they differ, sends back a wrapper around it.
 * The wrapper corrects name, role and state for the window itself and passes questions about its
 * children on to the standard object. An empty result means that no wrapper was made, because the
 * system gave no object or its own already reports the facts.
 */
#include "ui/win32/accessible_object.h"

// The interfaces by __uuidof: MinGW's oleacc import library has no data for IID_IAccessible.
#include <oleacc.h>
#include <string_view>
#include <utility>

#include "ui/win32/accessibility_functions.h"

namespace {

// Takes over the caller's reference to the standard object without adding one, and gives it up
// when destroyed. It lives on the heap and ends itself when its own count reaches 0.
class TNamedAccessible final : public IAccessible {
public:
    // With no facts, the standard object's name, role and focusability, made invisible.
    TNamedAccessible(IAccessible* standard, std::optional<TAccessibleFacts> facts)
        : Standard(standard), Facts(std::move(facts)) {}

    // The interfaces implemented here must come back as this object, or a client asking for
    // IAccessible would be handed the standard one with its uncorrected answers. Other interfaces
    // are left to the standard object.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (object == nullptr) return E_POINTER;
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        return Standard->QueryInterface(id, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&References)); }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because the member is gone after the delete.
        const auto left = static_cast<ULONG>(InterlockedDecrement(&References));
        if (left == 0) delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return Standard->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return Standard->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return Standard->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* wrong) override {
        return Standard->Invoke(member, id, locale, flags, parameters, result, exception, wrong);
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // Facts describe the window itself, so a child's name comes from the standard object, as
        // does the window's own when there are no facts.
        if (!IsSelf(child) || !Facts) return Standard->get_accName(child, name);
        if (name == nullptr) return E_POINTER;
        *name = AllocatedString(Facts->Name.data(), static_cast<UINT>(Facts->Name.size()));
        // The string belongs to the client once returned. A null one, which AllocatedString also
        // gives when its library is missing, is reported as a failure.
        return *name != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (!IsSelf(child) || !Facts) return Standard->get_accRole(child, role);
        if (role == nullptr) return E_POINTER;
        EmptyVariant(role);
        role->vt = VT_I4;
        role->lVal = Facts->Role;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return Standard->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return Standard->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return Standard->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return Standard->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        return Standard->get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        // The standard object is asked first because the facts only adjust single bits of its
        // answer; the others, such as focused, pass through.
        const HRESULT result = Standard->get_accState(child, state);
        // Without facts the window has to read as invisible even when the standard object cannot
        // give a state, so that failure becomes a success. With facts the failure is passed on.
        if (FAILED(result) && IsSelf(child) && !Facts && state != nullptr) {
            // A thin standard object (Wine's window object) still says invisible.
            EmptyVariant(state);
            state->vt = VT_I4;
            state->lVal = STATE_SYSTEM_INVISIBLE;
            return S_OK;
        }
        // The corrections go one way: focusable is only taken away, read-only and invisible are
        // only added. A standard state of 0x100000 (focusable), with facts that say shown,
        // read-only and not focusable, becomes 0x40 (read-only).
        if (SUCCEEDED(result) && IsSelf(child) && state->vt == VT_I4) {
            if (Facts && !Facts->Focusable) state->lVal &= ~STATE_SYSTEM_FOCUSABLE;
            if (Facts && Facts->ReadOnly) state->lVal |= STATE_SYSTEM_READONLY;
            if (!Facts || !Facts->Shown) state->lVal |= STATE_SYSTEM_INVISIBLE;
        }
        return result;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return Standard->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return Standard->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return Standard->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return Standard->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return Standard->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return Standard->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long how, VARIANT child) override { return Standard->accSelect(how, child); }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
        return Standard->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return Standard->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
        return Standard->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return Standard->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return Standard->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return Standard->put_accValue(child, value);
    }

private:
    // Private, so that code outside the class cannot delete the object past its reference count or
    // put it on the stack.
    ~TNamedAccessible() { Standard->Release(); }

    // Child ids are 32-bit integers, and CHILDID_SELF, 0, stands for the object itself. A variant
    // of another type counts as a child and goes to the standard object.
    static bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

    IAccessible* Standard;
    // Empty means the window is to be reported as hidden.
    std::optional<TAccessibleFacts> Facts;
    // Starts at 1 for the creator, who must release it.
    LONG References = 1;
};

VARIANT Self() {
    VARIANT self;
    EmptyVariant(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// Tells whether the standard object can be left to answer alone. Name, role, focusable and shown
// must match exactly, while read-only must be there if the facts ask for it but does no harm if
// they don't.
bool Reports(IAccessible& standard, const TAccessibleFacts& facts) {
    BSTR name = nullptr;
    // S_OK is asked for, not mere success, since an object without a name may answer S_FALSE. A
    // null name never matches, not even an empty one in the facts.
    const bool named = standard.get_accName(Self(), &name) == S_OK && name != nullptr &&
                       facts.Name == std::wstring_view(name, StringLength(name));
    FreeString(name);
    VARIANT role, state;
    EmptyVariant(&role);
    EmptyVariant(&state);
    const bool roled = SUCCEEDED(standard.get_accRole(Self(), &role)) && role.vt == VT_I4 && role.lVal == facts.Role;
    // When the state cannot be had, the three flags below are all false, as if the window were
    // hidden, not focusable and editable.
    const bool stated = SUCCEEDED(standard.get_accState(Self(), &state)) && state.vt == VT_I4;
    const bool focusable = stated && (state.lVal & STATE_SYSTEM_FOCUSABLE) != 0;
    const bool shown = stated && (state.lVal & STATE_SYSTEM_INVISIBLE) == 0;
    const bool readOnly = stated && (state.lVal & STATE_SYSTEM_READONLY) != 0;
    // Both are cleared whatever came back, as a variant of another type may own memory or a
    // reference.
    ClearVariant(&role);
    ClearVariant(&state);
    return named && roled && focusable == facts.Focusable && shown == facts.Shown && (readOnly || !facts.ReadOnly);
}

// The window's standard object of the kind, put right by the facts (none: made
// invisible) unless it already reports them; none when the system gives no object.
std::optional<LRESULT> PutRightObject(HWND window, LONG objectId, WPARAM flags, const std::optional<TAccessibleFacts>& facts) {
    IAccessible* standard = nullptr;
    if (FAILED(StandardAccessibleObject(window, objectId, __uuidof(IAccessible), reinterpret_cast<void**>(&standard)))) {
        return std::nullopt;
    }
    if (facts && Reports(*standard, *facts)) {
        // No wrapper takes over this reference, so it is given up here.
        standard->Release();
        return std::nullopt;
    }
    // From here on the wrapper owns the reference to the standard object, which must not be
    // released here as well.
    auto* answering = new TNamedAccessible(standard, facts);
    const LRESULT answer = ResultFromObject(__uuidof(IAccessible), flags, answering);
    // Only the creator's reference is dropped; the client's hold comes from ResultFromObject. If
    // that call failed, this release destroys the wrapper and the standard object's reference with
    // it, and the error code is the answer.
    answering->Release();
    return answer;
}

}  // namespace

std::optional<LRESULT> AccessibleClientObject(HWND window, WPARAM flags, const TAccessibleFacts& facts) {
    return PutRightObject(window, OBJID_CLIENT, flags, facts);
}

// Without facts there is nothing to compare, so a wrapper is made whenever the system gives a
// standard object.
std::optional<LRESULT> HiddenWindowObject(HWND window, WPARAM flags) {
    return PutRightObject(window, OBJID_WINDOW, flags, std::nullopt);
}
