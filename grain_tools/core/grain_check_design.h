#pragma once
// The grain-check windows as design tables, made from their shared layouts: bold blue
// captions lblXYpoint, value labels lblXYcheck and the Close button.
#include "grain_tools/core/grain_check.h"
#include "platform/core/control_design.h"

namespace ft {

WindowDesign grainCheckDesign(const GrainCheckLayout& layout);

// Sarvel's "XY point check", Qualto's "Crystal check" and its general "Data check".
const WindowDesign& xyPointCheckDesign();
const WindowDesign& crystalCheckDesign();
const WindowDesign& dataCheckDesign();

}  // namespace ft
