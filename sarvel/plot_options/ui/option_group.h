#pragma once
// An option-button array read and set as one choice: the element chosen, or none.
#include <QRadioButton>

#include "platform/ui/control_array.h"

namespace ft {

// The index of the chosen button, -1 when none is chosen.
int chosenOption(const ControlArray<QRadioButton>& group);
// Chooses the button of that index; -1 (or an index the group lacks) chooses none.
// Choosing from code runs no click handler.
void chooseOption(ControlArray<QRadioButton>& group, int index);

}  // namespace ft
