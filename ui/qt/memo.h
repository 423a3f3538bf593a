// The log pane: plain text, word wrap, no scroll bars, Tab leaves it. Every
// display line, a wrapped one's continuations too, is one text cell of its font
// (ascent and descent) below the last: Qt's own panes let the lines of one
// paragraph closer where the face's line spacing is less than its cell. While it
// holds a run with no break between words longer than a line's worth of words
// (a paste of 10^6 digits), it wraps anywhere, at the cost of its length
// (unbreakable_run.h); at word boundaries again once no such run is left. A paste
// or drop that the address space left could not lay out (some 48 bytes a character,
// measured on 10^6) is refused in the standard error box ("Out of memory.").
#pragma once

#include <QTextEdit>
#include <string>
#include <vector>

class TMemo : public QTextEdit {
public:
    explicit TMemo(QWidget* parent);

    // The lines (UTF-8) go to the very end by the window model's rule, in one edit;
    // the caret behind them is scrolled into view.
    void AppendLines(const std::vector<std::string>& lines);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void KeepLinesOneCellApart();
    void InsetTextAsWindows();
    void FollowUnbreakableRuns(int position, int removed, int added);
    QString TextAround(int position, int length) const;
};
