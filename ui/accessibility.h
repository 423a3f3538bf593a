// What assistive technology learns of the window's own controls: the labels
// read as static text with their caption as name (line breaks as spaces, '&'
// dropped), the picture as a graphic with its description. Qt's own controls
// (fields, buttons, log pane) are named by the window itself.
#pragma once

// Installs the accessibility factory for the window's own controls; only the
// first call does anything.
void InstallAccessibility();
