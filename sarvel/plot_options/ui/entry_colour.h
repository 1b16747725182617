#pragma once
// The background of an entry box by palette colour number (14 yellow: to be filled or
// edited, 15 white: computed), set and read back.
class QLineEdit;

namespace ft {

void setEntryColour(QLineEdit& box, int paletteColour);
// The palette number whose colour the box shows; -1 for a colour of no number.
int entryColour(const QLineEdit& box);

}  // namespace ft
