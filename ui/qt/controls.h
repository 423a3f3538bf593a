// The controls of the main window: small classes on Qt's widgets that give
// them the behaviour the window relies on (labels drawn by our own painter,
// field labels that keep to their fields, buttons pressed by Enter, a log
// pane that appends whole lines).
#pragma once

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QPushButton>
#include <QWidget>

#include "numtext/regional_settings.h"
#include "ui/model/form_design.h"

QColor QtColour(TColour colour);
TColour ModelColour(const QColor& colour);

// A caption in a box: fills the box with the window's background colour (the
// form's, whatever a style gives labels) and draws the caption from its top;
// drawn engraved while disabled, its ink at least 3:1 against the background. It is a QLabel
// only for the buddy, which tells assistive technology which field it labels;
// Qt's own drawing and text of QLabel are not used.
class TLabel : public QLabel {
public:
    explicit TLabel(QWidget* parent);

    const QString& Caption() const { return CaptionText; }
    void SetCaption(const QString& caption);
    Qt::Alignment Alignment() const { return HorizontalAlignment; }
    void SetAlignment(Qt::Alignment alignment);
    bool WordWrap() const { return Wrapping; }
    void SetWordWrap(bool wordWrap);
    // An auto-sized label takes the size of its caption in its font.
    void SetAutoSize(bool autoSize);
    // A label that announces its caption is a notification to assistive
    // technology: setting a caption tells screen readers that it appeared.
    bool AnnouncesCaption() const { return Announces; }
    void SetAnnouncesCaption(bool announces) { Announces = announces; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void AdjustSize();

    QString CaptionText;
    Qt::Alignment HorizontalAlignment = Qt::AlignLeft;
    bool Wrapping = false;
    bool AutoSize = false;
    bool Announces = false;
};

// A picture stretched over the whole box, aspect ratio not kept.
class TImage : public QWidget {
public:
    explicit TImage(QWidget* parent);

    const QImage& Picture() const { return Image; }
    void SetPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage Image;
};

// An entry field with its own label, kept 3 px to its left and centred on it.
class TLabeledEdit : public QLineEdit {
public:
    // The settings give the decimal mark that the keypad's decimal key types.
    TLabeledEdit(const QString& labelCaption, const TRegionalSettings& settings, QWidget* parent);

    TLabel* EditLabel() const { return Label; }

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceLabel();

    TLabel* Label;
    const TRegionalSettings& Settings;
};

// A push button that Enter presses too and arrow keys leave.
class TButton : public QPushButton {
public:
    TButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The log pane: plain text, word wrap, no scroll bars, Tab leaves it. Every
// display line, a wrapped one's continuations too, is one text cell of its font
// (ascent and descent) below the last: Qt's own panes let the lines of one
// paragraph closer where the face's line spacing is less than its cell.
class TMemo : public QTextEdit {
public:
    explicit TMemo(QWidget* parent);

    // The lines go to the very end, each as a line of its own, in one edit;
    // the caret behind them is scrolled into view.
    void AppendLines(const QStringList& lines);

protected:
    void changeEvent(QEvent* event) override;

private:
    void KeepLinesOneCellApart();
};
