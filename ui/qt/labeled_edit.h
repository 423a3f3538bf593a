// An entry field with its own label, kept 3 px to its left and centred on it.
// Entering it by keyboard or by the program selects its text; the keypad's
// decimal key types the regional settings' decimal mark.
//
// Qt's line edit records each character an edit inserts or removes for its undo,
// and keeps the record while it lives: pasting 10^6 characters over as many kept
// some 50 MB, paste after paste. An edit of more than LargeEdit characters
// (pasted, cut, deleted or typed over) is made as one step instead, which keeps
// only the text before it: Ctrl+Z brings that back, Ctrl+Shift+Z the edit again.
//   Ctrl+A, Ctrl+V of 10^6 characters over "12"; Ctrl+Z -> "12"; Ctrl+Shift+Z -> the 10^6
// Qt lays the whole text out: some 39 bytes a character (the field paints without
// laying it out again: line_edit_paint.h).
// A large edit that the address space left could not hold so is refused before it
// is made, in the standard error box ("Out of memory."), and the field keeps its text.
//   ulimit -v 300000; paste 10^7 characters -> the box, the field as it was
#pragma once

#include <QLineEdit>
#include <cstddef>
#include <optional>

#include "numtext/regional_settings.h"
#include "ui/model/large_edit_history.h"
#include "ui/qt/label.h"

class TLabeledEdit : public QLineEdit {
public:
    // The settings give the decimal mark that the keypad's decimal key types.
    TLabeledEdit(const QString& labelCaption, const TRegionalSettings& settings, QWidget* parent);

    TLabel* EditLabel() const { return Label; }

    // The program's own text, which nothing undoes back to what the user had typed.
    void SetTextEndingUndo(const QString& text);

    static constexpr qsizetype LargeEdit = 10'000;
    // Asked ahead of a large edit: measured on a 10^6-character paste (VmHWM above the
    // idle window, 68 then) with a margin, and kept now that it takes 45.
    static constexpr std::size_t BytesPerCharacter = 72;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    using TFieldState = ::TFieldState<QString>;

    void PlaceLabel();
    void InsetTextAsWindows();
    // Replaces the selection (or inserts at the caret) as one step when the edit is
    // large, and says whether it did; a small edit is left to Qt.
    bool EditAsOneStep(QString inserted);
    void PasteEdit();
    void CutEdit();
    void DeleteEdit();
    void UndoEdit();
    void RedoEdit();
    TFieldState State() const;
    void Show(const TFieldState& state);

    TLabel* Label;
    const TRegionalSettings& Settings;
    // Below Qt's own undo record (large_edit_history.h).
    TLargeEditHistory<QString> LargeEdits;
};
