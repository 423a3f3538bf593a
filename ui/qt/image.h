// A picture stretched over the whole box, aspect ratio not kept.
#pragma once

#include <QImage>
#include <QWidget>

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
