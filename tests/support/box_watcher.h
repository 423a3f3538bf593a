// The one watcher of message boxes for the window tests: every few
// milliseconds it looks for an open box, notes what it shows and answers it
// with Enter, as a user at the keyboard would (Escape where Enter does not
// close it, which its ClosedByEnter then tells). Before that it copies the box
// with Ctrl+C, then the message selected by the mouse.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class TForm1;

// Where the box puts its message, measured on its pixels: the message view's lines
// of ink, and the middle of that ink against the middle of the icon's (in half
// pixels, box coordinates; positive: the text stands lower).
struct TBoxPlacement {
    int TextLines = 0;
    int ToolkitLines = 0;  // the toolkit's own layout of the message at the view's width
    int TextMiddleBelowIconMiddle2 = 0;
    bool TextWhole = false;  // below the view's top, and a line's height for every line
    int ViewWidth = 0;
    int TextAdvance = 0;  // the message's advance in the view's font, by the toolkit
};

struct TShownBox {
    QString Text;
    QString Details;  // Qt's detailed text, where the box has one
    Qt::TextFormat Format;
    QString Caption;
    QMessageBox::Icon Icon;
    qsizetype ButtonCount;
    bool HasOkButton;
    QString OkText;
    QWidget* Owner;
    bool FitsOnScreen;
    bool ClosedByEnter;
    // The texts of the two fields of the watched window while the box was open.
    QString Price;
    QString Quantity;
    // What Ctrl+C in the box put on the clipboard; and after a drag of the mouse
    // from the message's first character to its last.
    QString Copied;
    QString DragCopied;
    // The text units the open box lays out in its visible widgets: what opening it
    // costs, whatever the length of the whole message.
    qsizetype ShownUnits;
    // Where it has details: whether they showed when asked for, the longest
    // paragraph of their view (what one layout of it costs), and what copying all of
    // them gave.
    bool DetailsShown = false;
    qsizetype LongestDetailsParagraph = 0;
    QString DetailsCopied;
    TBoxPlacement Placement;
    // Where the watcher was asked to: again after the box's font grew by a quarter.
    std::optional<TBoxPlacement> PlacementAfterFontChange;
};

class TBoxWatcher {
public:
    static TBoxWatcher& Instance();

    // The window whose fields are noted with each box; none by default.
    void Watch(const TForm1* form) { Form = form; }
    void Restart() {
        Boxes.clear();
        ExpectedCount = 0;
    }
    const std::vector<TShownBox>& Shown() const { return Boxes; }
    // How many boxes RunExpectingBox has asked for so far, Restart included.
    std::size_t Expected() const { return ExpectedCount; }
    void ExpectOne() { ++ExpectedCount; }
    // The boxes seen from now on get a live font change while open.
    void ChangeFontWhileOpen(bool change) { ChangeFont = change; }

    void Poll();

private:
    const TForm1* Form = nullptr;
    std::vector<TShownBox> Boxes;
    std::size_t ExpectedCount = 0;
    bool ChangeFont = false;
};

// Runs the trigger, which must open exactly one message box, and tells what it showed.
std::optional<TShownBox> RunExpectingBox(const std::function<void()>& trigger);
