// The undo record of a field's large edits, below the toolkit's own record: a
// toolkit that records every character an edit inserts or removes keeps too much
// for a paste of 10^6 characters (Qt's line edit: some 50 MB), so such an edit is
// made as one step, and this keeps only the field's state before it. Undo brings
// that state back, with its selection and caret, and keeps the state it replaced
// for a redo; a new edit after the undo ends the redo, a new large edit replaces
// the record, and the program's own text (a field cleared after a recorded good)
// ends the record whole. The text type is the toolkit's (QString shares its data:
// the record holds no copy of a text the field still holds).
//
//   "12", Ctrl+A, paste 10^6 -> Replaced({"12", sel 0..2, caret 2}, 10^6) = 10^6 digits, caret at the end
//   Undo(that)               -> {"12", sel 0..2, caret 2};  Redo -> the 10^6 again
//   Undo, then "5" typed     -> Redo refused: it would replay over the "5"
#pragma once

#include <optional>
#include <utility>

// A field's text, its selection and where the caret stands (at either end of a
// selection; with none, Cursor alone).
template <class TText>
struct TFieldState {
    TText Text;
    int SelectionStart = 0, SelectionLength = 0, Cursor = 0;

    friend bool operator==(const TFieldState&, const TFieldState&) = default;
};

// What replacing the selection (or inserting at the caret) makes: the caret behind the inserted text.
template <class TText>
TFieldState<TText> Replaced(const TFieldState<TText>& before, const TText& inserted) {
    TText text = before.Text;
    const int start = before.SelectionLength > 0 ? before.SelectionStart : before.Cursor;
    using TSize = decltype(text.size());
    text.replace(static_cast<TSize>(start), static_cast<TSize>(before.SelectionLength), inserted);
    const int caret = start + static_cast<int>(inserted.size());
    return {std::move(text), caret, 0, caret};
}

template <class TText>
class TLargeEditHistory {
public:
    using TState = TFieldState<TText>;

    // A large edit is being made from `before`.
    void Edited(TState before) {
        Before = std::move(before);
        Undone.reset();
    }

    bool CanUndo() const { return Before.has_value(); }
    bool CanRedo() const { return Undone.has_value(); }

    // The state to show for an undo of the large edit, `current` kept for its redo.
    std::optional<TState> Undo(TState current) {
        if (!Before) return std::nullopt;
        Undone = std::move(current);
        return std::exchange(Before, std::nullopt);
    }

    // The state to show for a redo; none where the user has edited since the undo.
    std::optional<TState> Redo(TState current, bool editedSinceTheUndo) {
        if (!Undone || editedSinceTheUndo) return std::nullopt;
        Before = std::move(current);
        return std::exchange(Undone, std::nullopt);
    }

    // The program's own text: nothing undoes back to what the user had.
    void End() {
        Before.reset();
        Undone.reset();
    }

private:
    std::optional<TState> Before, Undone;
};
