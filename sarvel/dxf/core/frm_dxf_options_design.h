#pragma once
// frmDXFOptions, "DXF-file Export", as designed: the heading, a box per plot that can
// go into the drawing (chkDXF_put(0) to (2): Radial Plot, Age Spectrum, X-Y Plot), a
// note on the format and OK. Every control uses Arial.
#include "platform/core/control_design.h"

namespace ft {

const WindowDesign& frmDXFOptionsDesign();

// The boxes of chkDXF_put, one per plot.
inline constexpr int kDxfPutBoxes = 3;

}  // namespace ft
