#pragma once
// The start window as designed, and where its two buttons sit: each in the run of
// blanks of its sentence, so that the line reads as one sentence with the button in it.
#include "platform/core/control_design.h"
#include "platform/core/text_metrics.h"

namespace ft {

const WindowDesign& frmStartDesign();

// Blanks of the two sentences in which "default" and "user defined" sit.
inline constexpr int kDefaultGap = 20;
inline constexpr int kSpecialGap = 32;

// A button over the run of gap blanks of its sentence label, in the label's container:
// from half a blank after the words before the run, as wide as the run less one blank,
// centred on the label and 150 twips higher than a line of its font. A sentence without
// such a run gives the label's own place.
ControlBounds buttonInBlanks(const ControlDesign& sentence, int gap, const TextMetrics& metrics);

}  // namespace ft
