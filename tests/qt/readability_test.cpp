// Texts read on the window's own background: the disabled controls' texts as seen.
#include <QImage>
#include <algorithm>
#include <map>
#include <vector>

#include "test_support.h"
#include "ui/model/readable_colour.h"
#include "ui/qt/colour_conversion.h"

namespace {

// The strongest contrast of a pixel inside the control (its frame left out) against
// the colour most of them have, the control's face: the ink of its text as seen.
double SeenTextContrast(QWidget& control) {
    const QImage image = control.grab().toImage();
    constexpr int Frame = 3;
    std::map<QRgb, int> counts;
    for (int y = Frame; y < image.height() - Frame; ++y) {
        for (int x = Frame; x < image.width() - Frame; ++x) ++counts[image.pixel(x, y)];
    }
    const auto face = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    double strongest = 1;
    for (const auto& [colour, count] : counts) {
        strongest = std::max(strongest, ContrastRatio(ModelColour(QColor(colour)), ModelColour(QColor(face->first))));
    }
    return strongest;
}

}  // namespace

// Qt's own disabled texts (grey 190 on 239) would be 1.7:1. After the four goods
// and the total every field and button is disabled; their texts still reach 3:1.
TEST_F(FormTest, DisabledFieldsAndButtonsTextsReachThreeToOne) {
    for (const char* price : {"1", "2", "3", "4"}) {
        TypeSale(price, "1");
        Key(Qt::Key_Space);
    }
    Click(Form.Button2);
    for (QWidget* control : std::vector<QWidget*>{Form.LabeledEdit1, Form.LabeledEdit2, Form.Button1, Form.Button2}) {
        ASSERT_FALSE(control->isEnabled());
        EXPECT_GE(SeenTextContrast(*control), MinimumDisabledTextContrast) << control->objectName().toStdString();
    }
}
