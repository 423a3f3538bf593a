#include "ui/model/large_edit_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TState = TFieldState<std::u16string>;
const std::u16string Huge(20'000, u'1');

// One step of a session with a field: what the user or the program does, and what
// the field shows afterwards.
enum class TStep { PasteHugeOverSelection, Undo, Redo, TypeFive, ProgramClears };

struct TSessionCase {
    const char* Name;
    TState Start;
    std::vector<TStep> Steps;
    TState Shown;
};

// The field as the Qt window drives it: a large edit through the history, small ones
// through the toolkit's own record (which a typed "5" leaves something to undo in).
TState Played(const TSessionCase& session) {
    TLargeEditHistory<std::u16string> history;
    TState field = session.Start;
    bool typedSinceUndo = false;
    for (const TStep step : session.Steps) {
        switch (step) {
        case TStep::PasteHugeOverSelection:
            history.Edited(field);
            field = Replaced(field, Huge);
            typedSinceUndo = false;
            break;
        case TStep::Undo:
            if (auto shown = history.Undo(field)) field = *shown;
            typedSinceUndo = false;
            break;
        case TStep::Redo:
            if (auto shown = history.Redo(field, typedSinceUndo)) field = *shown;
            break;
        case TStep::TypeFive:
            field = Replaced(field, std::u16string(u"5"));
            typedSinceUndo = true;
            break;
        case TStep::ProgramClears:
            history.End();
            field = {};
            break;
        }
    }
    return field;
}

TEST(LargeEditHistory, UndoAndRedoBringBackTheTextTheSelectionAndTheCaret) {
    const TState twelveSelected = {u"12", 0, 2, 2};
    const TState twelveSelectedCaretFirst = {u"12", 0, 2, 0};
    const TState caretInside = {u"12", 0, 0, 1};
    const int hugeEnd = static_cast<int>(Huge.size());
    const TSessionCase cases[] = {
        {"the paste replaces the selection, the caret behind it", twelveSelected, {TStep::PasteHugeOverSelection},
         {Huge, hugeEnd, 0, hugeEnd}},
        {"pasted at the caret", caretInside, {TStep::PasteHugeOverSelection},
         {u"1" + Huge + u"2", hugeEnd + 1, 0, hugeEnd + 1}},
        {"undone: the selection back", twelveSelected, {TStep::PasteHugeOverSelection, TStep::Undo}, twelveSelected},
        // Regression row: the caret restored at the wrong end of the selection.
        {"undone: the caret at the selection's start", twelveSelectedCaretFirst,
         {TStep::PasteHugeOverSelection, TStep::Undo}, twelveSelectedCaretFirst},
        {"redone", twelveSelected, {TStep::PasteHugeOverSelection, TStep::Undo, TStep::Redo},
         {Huge, hugeEnd, 0, hugeEnd}},
        {"undone twice: nothing more to undo", twelveSelected,
         {TStep::PasteHugeOverSelection, TStep::Undo, TStep::Undo}, twelveSelected},
        {"undo, redo, undo", twelveSelected,
         {TStep::PasteHugeOverSelection, TStep::Undo, TStep::Redo, TStep::Undo}, twelveSelected},
        // Regression row: a redo that replayed over what the user typed after the undo.
        {"typed after the undo: no redo", twelveSelected,
         {TStep::PasteHugeOverSelection, TStep::Undo, TStep::TypeFive, TStep::Redo}, {u"5", 1, 0, 1}},
        // Regression row: the program's clearing kept the huge edit's undo, and Ctrl+Z
        // brought back what the field held before the good was recorded.
        {"the program's clearing ends the record", twelveSelected,
         {TStep::PasteHugeOverSelection, TStep::ProgramClears, TStep::Undo}, {}},
        {"the program's clearing ends the redo too", twelveSelected,
         {TStep::PasteHugeOverSelection, TStep::Undo, TStep::ProgramClears, TStep::Redo}, {}},
        {"a second paste: its undo brings back the first", twelveSelected,
         {TStep::PasteHugeOverSelection, TStep::PasteHugeOverSelection, TStep::Undo}, {Huge, hugeEnd, 0, hugeEnd}},
    };
    for (const TSessionCase& session : cases) {
        const TState shown = Played(session);
        EXPECT_TRUE(shown == session.Shown)
            << session.Name << ": " << shown.Text.size() << " units, selection " << shown.SelectionStart << "+"
            << shown.SelectionLength << ", caret " << shown.Cursor;
    }
}

}  // namespace
