#pragma once
// A button that sits in a run of blanks of a sentence label, so that the line reads as
// one sentence with the button in it (the start windows of both programs).
#include "platform/core/control_design.h"
#include "platform/core/text_metrics.h"

namespace ft {

// A button over the run of gap blanks of its sentence label, in the label's container:
// from half a blank after the words before the run, as wide as the run less one blank,
// centred on the label and 150 twips higher than a line of its font. A sentence without
// such a run gives the label's own place.
ControlBounds buttonInBlanks(const ControlDesign& sentence, int gap, const TextMetrics& metrics);

}  // namespace ft
