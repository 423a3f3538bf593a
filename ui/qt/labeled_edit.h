// An entry field with its own label, kept 3 px to its left and centred on it.
// Entering it by keyboard or by the program selects its text; the keypad's
// decimal key types the regional settings' decimal mark.
#pragma once

#include <QLineEdit>

#include "numtext/regional_settings.h"
#include "ui/qt/label.h"

class TLabeledEdit : public QLineEdit {
public:
    // The settings give the decimal mark that the keypad's decimal key types.
    TLabeledEdit(const QString& labelCaption, const TRegionalSettings& settings, QWidget* parent);

    TLabel* EditLabel() const { return Label; }

protected:
    void paintEvent(QPaintEvent* event) override;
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
