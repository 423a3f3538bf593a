// The main window on Qt: the picture, the heading, the two labelled fields, the
// enter and total buttons, the total caption and the log pane, created from the
// window model's design and fitted to the screen's density by its rule, with the
// ledger whose actions the buttons start.
//
// Failures: a click's action runs as an event of the form's own, so what escapes
// it reaches the one catch point of the window, TApplication::notify, as a
// failure in any other event does; no slot lets a throw out, as Qt requires.
//
// Focus: the window's recorded control is Qt's focus widget of the window;
// when the form itself holds the focus, no control is recorded. Where it goes
// is the model's focus rules.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "ledger/sales_ledger.h"
#include "ledger/sales_window.h"
#include "ui/model/entry_announcement.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/button.h"
#include "ui/qt/image.h"
#include "ui/qt/label.h"
#include "ui/qt/labeled_edit.h"
#include "ui/qt/memo.h"

class TForm1 : public QWidget, public TSalesWindow {
    Q_OBJECT

public:
    // The settings are the application's record, which must outlive the window.
    explicit TForm1(const TRegionalSettings& settings);
    explicit TForm1(TRegionalSettings&&) = delete;  // a temporary would not outlive the window

    TImage* Image1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabeledEdit* LabeledEdit1 = nullptr;
    TLabeledEdit* LabeledEdit2 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TLabel* Label2 = nullptr;
    TMemo* Memo1 = nullptr;

    const TSalesLedger& Ledger() const { return SalesLedger; }

    // The widget of the recorded control (the one that has or will get the focus),
    // or nullptr when none.
    QWidget* RecordedWidget() const;

    std::string FieldText(TControl field) const override;
    void ClearField(TControl field) override;
    void AppendLines(TControl pane, const std::vector<std::string>& lines) override;
    void SetCaption(TControl label, const std::string& caption) override;
    void DisableControl(TControl control) override;
    void MoveFocus(TControl control) override;

public slots:
    void Button1Click();
    void Button2Click();

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void CreateControls(const TRegionalSettings& settings);
    // Inside the window's one catch; whether the action ran to its end.
    bool RunAction(std::function<void()> action);
    QWidget* Control(TControl control) const;
    TLabeledEdit* Field(TControl field) const;
    std::optional<TControl> RecordedControl() const;
    bool CanTakeFocus(TControl control) const;
    // Says the lines the entry logged, if any, once.
    void AnnounceEntry();

    TSalesLedger SalesLedger;
    // What a successful entry logged, said to screen readers once the focus is back.
    TAnnouncer* EntryAnnouncer = nullptr;
    TEntryAnnouncement Announcement;  // of the enter action under way
};
