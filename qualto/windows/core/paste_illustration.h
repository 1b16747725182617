#pragma once
// The paste window's illustration: a spreadsheet block whose first row holds a sample
// identification and a comment, and whose next rows hold five numbered mean-error
// pairs, with the rules of the block written beside it.
#include "platform/core/surface.h"

namespace ft::qto {

// Drawn in a scale of 100 x 100 units over the whole box.
void drawPasteIllustration(Surface& s);

}  // namespace ft::qto
