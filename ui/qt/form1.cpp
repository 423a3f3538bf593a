#include "ui/qt/form1.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <stdexcept>

#include "ui/model/density.h"
#include "ui/model/focus_rules.h"
#include "ui/model/form_design.h"
#include "ui/model/readable_colour.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/action_event.h"
#include "ui/qt/colour_conversion.h"
#include "ui/qt/program_resources.h"
#include "ui/qt/window_fonts.h"

namespace {

// The form's background is the button face, in every colour group; disabled
// texts reach 3:1 against their backgrounds where the palette left them fainter.
// A style may fill a button lighter than the palette's button colour (Fusion's
// gradient under GTK's Adwaita dark: 67 for 50) or, disabled, darker (the Adwaita
// style: 223 for 246), so its caption reaches 3:1 on those faces, and then on the
// palette's own.
QPalette ButtonFacePalette(QPalette palette) {
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, palette.color(group, QPalette::Button));
    }
    const auto readable = [&palette](QPalette::ColorRole text, const QColor& background) {
        palette.setColor(QPalette::Disabled, text,
                         QtColour(ReadableColour(ModelColour(palette.color(QPalette::Disabled, text)),
                                                 ModelColour(background), DrawnDisabledTextContrast)));
    };
    readable(QPalette::WindowText, palette.color(QPalette::Disabled, QPalette::Window));
    readable(QPalette::Text, palette.color(QPalette::Disabled, QPalette::Base));
    readable(QPalette::ButtonText, palette.color(QPalette::Disabled, QPalette::Button).lighter(135));
    readable(QPalette::ButtonText, palette.color(QPalette::Disabled, QPalette::Button).darker(115));
    readable(QPalette::ButtonText, palette.color(QPalette::Disabled, QPalette::Button));
    return palette;
}

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

Qt::Alignment Alignment(TTextAlignment alignment) {
    return alignment == TTextAlignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
}

void Place(QWidget& widget, const TBox& box) { widget.setGeometry(box.Left, box.Top, box.Width, box.Height); }

// A line edit lays out its empty text in its constructor, with the application's
// font, before it takes its own: a font matched and loaded only for that, some
// 4 million instructions at start-up. The window's font stands in while the controls
// are made; the application's own comes back after, for the error box and menus.
class TApplicationFontWhileMaking {
public:
    explicit TApplicationFontWhileMaking(const QFont& font) : Own(QApplication::font()) { QApplication::setFont(font); }
    ~TApplicationFontWhileMaking() { QApplication::setFont(Own); }
    TApplicationFontWhileMaking(const TApplicationFontWhileMaking&) = delete;
    TApplicationFontWhileMaking& operator=(const TApplicationFontWhileMaking&) = delete;

private:
    const QFont Own;
};

}  // namespace

TForm1::TForm1(const TRegionalSettings& settings) : SalesLedger(settings) {
    InstallAccessibility();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Text(Form1Design.Caption));
    setPalette(ButtonFacePalette(palette()));
    setAutoFillBackground(true);
    CreateControls(settings);
    EntryAnnouncer = new TAnnouncer(this);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
}

// The window font follows the screen's density, then the layout the font's "0".
void TForm1::CreateControls(const TRegionalSettings& settings) {
    const int density = LayoutDensity(logicalDpiY(), devicePixelRatioF());
    const QFont windowFont = WindowFont(WindowFontHeight(density));
    setFont(windowFont);
    const TFittedLayout layout = FitToDensity(density, WindowsLineOf(font()).Height);
    resize(layout.Client.Width, layout.Client.Height);
    const TApplicationFontWhileMaking applicationFont(font());

    for (std::size_t at = 0; at < Form1Controls.size(); ++at) {
        const TControlDesign& design = Form1Controls[at];
        QWidget* control = nullptr;
        switch (design.Kind) {
        case TControlKind::Picture: {
            auto* image = new TImage(this);
            image->SetPicture(LaptopPicture());
            control = Image1 = image;
            break;
        }
        case TControlKind::Label: {
            auto* label = new TLabel(this);
            label->SetAlignment(Alignment(design.Alignment));
            label->SetWordWrap(design.WordWrap);
            label->SetCaption(Text(design.Text));
            if (design.Font == TFontRole::Total) {
                label->setFont(TotalFont(layout.TotalFontHeight));
                // Maroon where it reads (4.5:1) on the form's background, else the same red made readable.
                const TColour colour = ReadableColour(Form1Design.TotalFont.Colour.value(),
                                                      ModelColour(palette().color(QPalette::Window)),
                                                      MinimumTextContrast);
                QPalette text = label->palette();
                text.setColor(QPalette::WindowText, QtColour(colour));
                label->setPalette(text);
                label->SetAnnouncesCaption(true);
            }
            control = label;
            (design.Name == TControl::Label1 ? Label1 : Label2) = label;
            break;
        }
        case TControlKind::LabeledEdit: {
            auto* field = new TLabeledEdit(Text(design.LabelText), settings, this);
            control = field;
            (design.Name == TControl::LabeledEdit1 ? LabeledEdit1 : LabeledEdit2) = field;
            break;
        }
        case TControlKind::Button: {
            auto* button = new TButton(Text(design.Text), this);
            control = button;
            (design.Name == TControl::Button1 ? Button1 : Button2) = button;
            break;
        }
        case TControlKind::Memo:
            control = Memo1 = new TMemo(this);
            break;
        }
        control->setObjectName(Text(design.Identifier));
        if (!design.AccessibleName.empty()) control->setAccessibleName(Text(design.AccessibleName));
        Place(*control, layout.Boxes[at]);
    }
    for (std::size_t at = 1; at < Form1TabOrder.size(); ++at) {
        setTabOrder(Control(Form1TabOrder[at - 1]), Control(Form1TabOrder[at]));
    }
}

// Screen readers say the focus coming back to the price field, then the lines the
// entry logged; the notification comes last, as it interrupts what is being said.
// Where the action fails after logging (the focus it cannot give), the lines are
// announced as the failure leaves it, before the error box opens, not after it closes.
void TForm1::Button1Click() {
    Announcement.Start();
    RunAction([this] {
        const TAnnouncedOnFailure announced([this] { AnnounceEntry(); });
        SalesLedger.Button1Click(*this);
    });
    AnnounceEntry();
}

void TForm1::AnnounceEntry() {
    if (Announcement.Empty()) return;
    EntryAnnouncer->Announce(QString::fromStdString(Announcement.Text("\n")));
    Announcement.Start();
}


// The total button disables itself and the focus goes to the window; the total is
// announced after that, so that nothing cuts it off.
void TForm1::Button2Click() {
    if (RunAction([this] { SalesLedger.Button2Click(*this); })) Label2->AnnounceCaption();
}

bool TForm1::RunAction(std::function<void()> action) { return RunAsEvent(*this, std::move(action)); }

QWidget* TForm1::Control(TControl control) const {
    switch (control) {
    case TControl::Image1: return Image1;
    case TControl::Label1: return Label1;
    case TControl::LabeledEdit1: return LabeledEdit1;
    case TControl::LabeledEdit2: return LabeledEdit2;
    case TControl::Button1: return Button1;
    case TControl::Button2: return Button2;
    case TControl::Label2: return Label2;
    case TControl::Memo1: return Memo1;
    }
    throw std::invalid_argument("unknown control");
}

TLabeledEdit* TForm1::Field(TControl field) const {
    return static_cast<TLabeledEdit*>(Control(DesignOfKind(field, TControlKind::LabeledEdit).Name));
}

std::string TForm1::FieldText(TControl field) const { return Field(field)->text().toStdString(); }

// The program's text, unlike clear(), also ends the field's undo history: undo must not bring back
// the price of the good just recorded. The program's clearing is no edit for screen
// readers to present: they would take the field's caret event, which comes before the
// focus returns to it, for the focus itself and not say where the focus went.
void TForm1::ClearField(TControl field) {
    const TAccessibilityQuiet quiet;
    Field(field)->SetTextEndingUndo(QString());
}

void TForm1::AppendLines(TControl pane, const std::vector<std::string>& lines) {
    static_cast<TMemo*>(Control(DesignOfKind(pane, TControlKind::Memo).Name))->AppendLines(lines);
    for (const std::string& line : lines) Announcement.Add(line);
}

void TForm1::SetCaption(TControl label, const std::string& caption) {
    static_cast<TLabel*>(Control(DesignOfKind(label, TControlKind::Label).Name))->SetCaption(QString::fromStdString(caption));
}

// Qt would hand the focus of a disabled control on to the next one; the form takes it.
void TForm1::DisableControl(TControl control) {
    if (RecordAfterDisabling(control, RecordedControl()) != RecordedControl()) setFocus(Qt::OtherFocusReason);
    Control(control)->setEnabled(false);
}

void TForm1::MoveFocus(TControl control) {
    const auto target = FocusMoveTarget(control, RecordedControl(), [this](TControl c) { return CanTakeFocus(c); });
    if (target) Control(*target)->setFocus(Qt::OtherFocusReason);
}

QWidget* TForm1::RecordedWidget() const {
    QWidget* widget = focusWidget();
    return widget == this ? nullptr : widget;
}

std::optional<TControl> TForm1::RecordedControl() const {
    const QWidget* widget = RecordedWidget();
    for (const TControl control : Form1TabOrder) {
        if (Control(control) == widget) return control;
    }
    return std::nullopt;
}

bool TForm1::CanTakeFocus(TControl control) const {
    const QWidget* widget = Control(control);
    return CanTakeFocusNow(control, widget->isVisible(), widget->isEnabled());
}

bool TForm1::event(QEvent* event) {
    if (RunActionEvent(event)) return true;
    if (event->type() == QEvent::WindowActivate && RecordedWidget() == nullptr) {
        if (const auto first = FocusOnActivation(std::nullopt, [this](TControl c) { return CanTakeFocus(c); })) {
            Control(*first)->setFocus(Qt::OtherFocusReason);
        }
    }
    return QWidget::event(event);
}

bool TForm1::focusNextPrevChild(bool next) {
    const auto target = NextInTabOrder(RecordedControl(), next, [this](TControl c) { return CanTakeFocus(c); });
    if (target) Control(*target)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
