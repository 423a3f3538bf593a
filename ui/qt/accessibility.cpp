#include "ui/qt/accessibility.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QStringList>
#include <limits>

#include "ui/qt/caption.h"
#include "ui/qt/field_accessible.h"
#include "ui/qt/image.h"
#include "ui/qt/label.h"
#include "ui/qt/labeled_edit.h"

namespace {

// The caption as plain text, one display line per line, as a screen reader should say it.
QString SpokenCaption(const TLabel& label) {
    QStringList lines;
    for (const TCaptionLine& line : LayoutCaption(label.Caption(), label.fontMetrics(),
                                                  std::numeric_limits<int>::max(), false)) {
        lines.append(line.Text.simplified());
    }
    lines.removeAll(QString());
    return lines.join(u'\n');
}

// A field's label is said as the field's name; as an item of its own it would be read twice.
bool IsFieldLabel(const QWidget* widget) {
    const auto* label = dynamic_cast<const TLabel*>(widget);
    return label != nullptr && label->buddy() != nullptr;
}

class TLabelAccessible : public QAccessibleWidget {
public:
    explicit TLabelAccessible(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override {
        return Label().AnnouncesCaption() ? QAccessible::Notification : QAccessible::StaticText;
    }

    // A label with a name of its own (the total caption) goes by that name until it
    // has a caption, and then by the caption alone: a description would be said after it.
    QString text(QAccessible::Text kind) const override {
        const TLabel& label = Label();
        const QString caption = SpokenCaption(label);
        if (kind == QAccessible::Name) return caption.isEmpty() ? label.accessibleName() : caption;
        if (kind == QAccessible::Description) return QString();
        return QAccessibleWidget::text(kind);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && Label().buddy() != nullptr) {
            found.append({QAccessible::queryAccessibleInterface(Label().buddy()), QAccessible::Labelled});
        }
        return found;
    }

private:
    const TLabel& Label() const { return static_cast<const TLabel&>(*widget()); }
};

class TImageAccessible : public QAccessibleWidget {
public:
    explicit TImageAccessible(TImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}
};

// The main window is a frame to assistive technology, and the field labels are
// reached through their fields rather than as children of their own.
class TFormAccessible : public QAccessibleWidget {
public:
    explicit TFormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(Children().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = Children();
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) return -1;
        return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> Children() const {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child != nullptr && !child->isWindow() && !IsFieldLabel(child)) children.append(child);
        }
        return children;
    }
};

class TAnnouncerAccessible : public QAccessibleObject {
public:
    explicit TAnnouncerAccessible(TAnnouncer* announcer) : QAccessibleObject(announcer) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? static_cast<const TAnnouncer*>(object())->Text() : QString();
    }
};

QAccessibleInterface* AccessibleControl(const QString&, QObject* object) {
    if (auto* announcer = dynamic_cast<TAnnouncer*>(object)) return new TAnnouncerAccessible(announcer);
    if (auto* label = dynamic_cast<TLabel*>(object)) return new TLabelAccessible(label);
    if (auto* image = dynamic_cast<TImage*>(object)) return new TImageAccessible(image);
    if (auto* field = dynamic_cast<TLabeledEdit*>(object)) return NewFieldAccessible(field);
    // The main window by its class name: this file comes below the window's own.
    if (object->inherits("TForm1")) return new TFormAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

void TAnnouncer::Announce(const QString& text) {
    Announced = text;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(AccessibleControl);
        return true;
    }();
    (void)installed;
}
