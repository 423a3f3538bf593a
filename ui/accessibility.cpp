/*
 * Gives screen readers an interface for the program's own labels and picture. Qt calls the
 * installed factory when it needs the interface of an object, and the factory picks a class by the
 * object's dynamic type. A label's name and description are worked out from the widget at each
 * question, so a changed caption needs no update here.
 */
#include "ui/accessibility.h"

#include <QAccessibleWidget>
#include <QStringList>
#include <limits>

#include "ui/caption.h"
#include "ui/controls.h"

namespace {

// The caption as one line of plain text, as a screen reader should say it.
QString SpokenCaption(const TLabel& label) {
    QStringList lines;
    for (const TCaptionLine& line : LayoutCaption(label.Caption(), label.fontMetrics(),
                                                  std::numeric_limits<int>::max(), false)) {
        lines.append(line.Text.simplified());
    }
    // An empty line would leave two spaces at the join: "Total", "" and "5" are to be said as
    // "Total 5".
    lines.removeAll(QString());
    return lines.join(u' ');
}

class TLabelAccessible : public QAccessibleWidget {
public:
    explicit TLabelAccessible(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    // A label given a name of its own (the total caption) says its caption as description.
    QString text(QAccessible::Text kind) const override {
        const auto& label = static_cast<const TLabel&>(*widget());
        const bool named = !label.accessibleName().isEmpty();
        if (kind == QAccessible::Name) return named ? label.accessibleName() : SpokenCaption(label);
        if (kind == QAccessible::Description && named) return SpokenCaption(label);
        return QAccessibleWidget::text(kind);
    }
};

class TImageAccessible : public QAccessibleWidget {
public:
    explicit TImageAccessible(TImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}
};

QAccessibleInterface* AccessibleControl(const QString&, QObject* object) {
    if (auto* label = dynamic_cast<TLabel*>(object)) return new TLabelAccessible(label);
    if (auto* image = dynamic_cast<TImage*>(object)) return new TImageAccessible(image);
    // Null leaves the object to Qt's other factories, so its own fields and buttons keep the
    // interfaces they have.
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(AccessibleControl);
        return true;
    }();
    (void)installed;
}
