// A push button that Enter presses too and arrow keys leave, by the window
// model's focus rules; never a default button; its outline kept visible.
#pragma once

#include <QPushButton>

class TButton : public QPushButton {
public:
    TButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
