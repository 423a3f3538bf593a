// A caption in a box: fills the box with the window's background colour (the
// form's, whatever a style gives labels) and draws the caption from its top;
// drawn engraved while disabled, its ink at least 3:1 against the background. It is a QLabel
// only for the buddy, which tells assistive technology which field it labels;
// Qt's own drawing and text of QLabel are not used.
#pragma once

#include <QLabel>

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
    // technology: asked to, it tells screen readers that its caption appeared. The
    // action that set the caption asks once it has moved the focus, as a focus
    // change said after the caption would cut it off.
    bool AnnouncesCaption() const { return Announces; }
    void SetAnnouncesCaption(bool announces) { Announces = announces; }
    void AnnounceCaption();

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
