/*
 * Builds the Qt window at fixed positions and lets the sales ledger work on it. A click goes
 * through RunAction to SalesLedger, which gets the form itself and calls back into it to read and
 * clear fields, append log lines, set captions and move the focus. Controls are named by TControl
 * on that path, and texts cross it as UTF-8. The form also keeps its own focus rules: the focus
 * resting on the form itself means that no control is recorded, and the next activation or Tab
 * then picks one from TabOrder.
 */
#include "ui/form1.h"

#include <QEvent>
#include <optional>
#include <algorithm>
#include <stdexcept>

#include "numtext/exceptions.h"
#include "ui/accessibility.h"
#include "ui/error_box.h"
#include "ui/program_resources.h"
#include "ui/window_fonts.h"
#include "window_rules.h"

namespace {

constexpr QColor Maroon(128, 0, 0);

// The form's background is the button face, in every colour group.
QPalette ButtonFacePalette(QPalette palette) {
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, palette.color(group, QPalette::Button));
    }
    return palette;
}

}  // namespace

TForm1::TForm1(const TRegionalSettings& settings) : SalesLedger(settings) {
    // Comes before the controls are created, so that the factory is in place when Qt first asks
    // for the interface of one.
    InstallAccessibility();
    setWindowTitle(QStringLiteral("К-07"));
    // Controls take the palette and the font from the form unless they set their own, as Label2
    // does below with both.
    setPalette(ButtonFacePalette(palette()));
    setAutoFillBackground(true);
    setFont(WindowFont());
    resize(402, 249);

    // Each control gets the form as its parent, and Qt deletes it with the form; the members are
    // plain pointers that own nothing.
    Image1 = new TImage(this);
    Image1->setGeometry(8, 8, 105, 105);
    Image1->SetPicture(LaptopPicture());
    Image1->setAccessibleName(QStringLiteral("Ноутбук із синьо-жовтою емблемою на екрані"));

    Label1 = new TLabel(this);
    Label1->setGeometry(128, 8, 137, 25);
    Label1->SetAlignment(Qt::AlignHCenter);
    Label1->SetWordWrap(true);
    Label1->SetCaption(QStringLiteral("Розрахунок вартості проданих товарів:"));

    Label2 = new TLabel(this);
    Label2->setGeometry(8, 168, 257, 65);
    Label2->SetAlignment(Qt::AlignHCenter);
    Label2->SetWordWrap(true);
    Label2->setFont(TotalFont());
    // Starts from the label's current palette, so that only the text colour differs from the rest
    // of the window.
    QPalette maroonText = Label2->palette();
    maroonText.setColor(QPalette::WindowText, Maroon);
    Label2->setPalette(maroonText);
    // With a name of its own the label reports its caption, the sum, as the description.
    Label2->setAccessibleName(QStringLiteral("Загальна сума"));
    Label2->SetAnnouncesCaption(true);

    LabeledEdit1 = new TLabeledEdit(QStringLiteral("Ціна (в грн.):"), settings, this);
    LabeledEdit1->setGeometry(187, 45, 81, 21);

    LabeledEdit2 = new TLabeledEdit(QStringLiteral("Кількість:"), settings, this);
    LabeledEdit2->setGeometry(184, 72, 81, 21);

    Button1 = new TButton(QStringLiteral("Ввести!"), this);
    Button1->setGeometry(119, 99, 146, 25);

    Button2 = new TButton(QStringLiteral("Загальна варість проданих товарів:"), this);
    Button2->setGeometry(8, 130, 257, 25);

    Memo1 = new TMemo(this);
    Memo1->setGeometry(280, 4, 113, 229);
    Memo1->setAccessibleName(QStringLiteral("Журнал продажів"));

    // FocusFirstControl and focusNextPrevChild walk this list, and the loop gives Qt's own focus
    // chain the same order. A new control that takes the focus has to be added here, or Tab passes
    // it by.
    TabOrder = {LabeledEdit1, LabeledEdit2, Button1, Button2, Memo1};
    for (std::size_t i = 1; i < TabOrder.size(); ++i) setTabOrder(TabOrder[i - 1], TabOrder[i]);

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
}

void TForm1::Button1Click() {
    // What the ledger or the form's methods throw, such as std::invalid_argument for a wrong
    // control, ends in the error box here and does not reach Qt's signal code.
    RunAction([this] { SalesLedger.Button1Click(*this); });
}

void TForm1::Button2Click() {
    RunAction([this] { SalesLedger.Button2Click(*this); });
}

QWidget* TForm1::Control(TControl control) const {
    switch (control) {
    case TControl::Label1: return Label1;
    case TControl::LabeledEdit1: return LabeledEdit1;
    case TControl::LabeledEdit2: return LabeledEdit2;
    case TControl::Button1: return Button1;
    case TControl::Button2: return Button2;
    case TControl::Label2: return Label2;
    case TControl::Memo1: return Memo1;
    }
    // Image1 has no case above, so asking for the picture throws like an unknown value.
    throw std::invalid_argument("unknown control");
}

TLabeledEdit* TForm1::Field(TControl field) const {
    if (field == TControl::LabeledEdit1) return LabeledEdit1;
    if (field == TControl::LabeledEdit2) return LabeledEdit2;
    throw std::invalid_argument("not an entry field");
}

std::string TForm1::FieldText(TControl field) const { return Field(field)->text().toStdString(); }

// setText, unlike clear(), also ends the field's undo history: undo must not bring back
// the price of the good just recorded.
void TForm1::ClearField(TControl field) { Field(field)->setText(QString()); }

void TForm1::AppendLines(TControl pane, const std::vector<std::string>& lines) {
    if (pane != TControl::Memo1) throw std::invalid_argument("not a text pane");
    QStringList texts;
    for (const std::string& line : lines) texts.append(QString::fromStdString(line));
    Memo1->AppendLines(texts);
}

void TForm1::SetCaption(TControl label, const std::string& caption) {
    TLabel* target = label == TControl::Label1 ? Label1 : label == TControl::Label2 ? Label2 : nullptr;
    if (target == nullptr) throw std::invalid_argument("not a label");
    target->SetCaption(QString::fromStdString(caption));
}

// Qt would hand the focus of a disabled control on to the next one; here the
// form takes it, so no control is recorded until the user or the program picks one.
void TForm1::DisableControl(TControl control) {
    QWidget* widget = Control(control);
    // Must come before setEnabled(false): once the control is disabled, Qt has already passed the
    // focus on.
    if (widget == focusWidget()) setFocus(Qt::OtherFocusReason);
    widget->setEnabled(false);
}

void TForm1::MoveFocus(TControl control) {
    QWidget* widget = Control(control);
    // Tested first, so moving to the control that already has the focus succeeds even if it could
    // not take the focus now.
    if (widget == RecordedControl()) return;
    if (!CanTakeFocus(widget)) throw EInvalidOperation(CannotFocusMessage);
    widget->setFocus(Qt::OtherFocusReason);
}

QWidget* TForm1::RecordedControl() const {
    // focusWidget() remembers the form's choice while another window is active, so the answer does
    // not depend on the form being in front.
    QWidget* widget = focusWidget();
    return widget == this ? nullptr : widget;
}

bool TForm1::CanTakeFocus(const QWidget* control) const {
    // isVisible() is false for every control until the form is shown, so before that MoveFocus to
    // a control not yet recorded throws.
    return control->focusPolicy() != Qt::NoFocus && control->isVisible() && control->isEnabled();
}

void TForm1::FocusFirstControl() {
    for (QWidget* control : TabOrder) {
        if (CanTakeFocus(control)) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

bool TForm1::event(QEvent* event) {
    // Restores a starting point after DisableControl has left the focus on the form; a control
    // still recorded keeps it.
    if (event->type() == QEvent::WindowActivate && RecordedControl() == nullptr) FocusFirstControl();
    return QWidget::event(event);
}

// Tab order with wrap-around, skipping controls that cannot take the focus;
// with none recorded, Tab starts at the first control and Shift+Tab at the last.
bool TForm1::focusNextPrevChild(bool next) {
    // With no control recorded the search is for null, which TabOrder does not hold, so current
    // stays empty. From Memo1, index 4, Tab wraps round to LabeledEdit1 at 0.
    const auto found = std::find(TabOrder.begin(), TabOrder.end(), RecordedControl());
    const std::optional<int> current =
        found == TabOrder.end() ? std::nullopt : std::optional<int>(static_cast<int>(found - TabOrder.begin()));
    const std::optional<int> target = NextInTabOrder(
        current, static_cast<int>(TabOrder.size()),
        [this](int index) { return CanTakeFocus(TabOrder[static_cast<std::size_t>(index)]); }, next);
    if (target) {
        // The reason tells the control how it was reached: a Qt line edit selects its whole text
        // when entered by Tab or Shift+Tab.
        TabOrder[static_cast<std::size_t>(*target)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    // True even when no control can take the focus, so the key counts as handled.
    return true;
}
