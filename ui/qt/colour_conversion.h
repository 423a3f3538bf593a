// The window model's colours as Qt's, and back; alpha is not kept.
//   QtColour({128, 0, 0}) -> QColor(128, 0, 0)      ModelColour(Qt::white) -> {255, 255, 255}
#pragma once

#include <QColor>

#include "ui/model/form_design.h"

QColor QtColour(TColour colour);
TColour ModelColour(const QColor& colour);
