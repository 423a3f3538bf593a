/*
 * Copies the three channels across; a QColor made from them is opaque.
 */
#include "ui/qt/colour_conversion.h"

QColor QtColour(TColour colour) { return {colour.Red, colour.Green, colour.Blue}; }

TColour ModelColour(const QColor& colour) { return {colour.red(), colour.green(), colour.blue()}; }
