// The total's colour as the design gives it, typed once for every test; the scripts
// read it from the density table's printout (density_truth_rows: "96 total-colour 128 0 0").
//   TotalColourTruth -> maroon {128, 0, 0}
#pragma once

#include "ui/model/form_design.h"

inline constexpr TColour TotalColourTruth = {128, 0, 0};
