#include "sarvel/plot_options/ui/option_group.h"

namespace ft {

int chosenOption(const ControlArray<QRadioButton>& group) {
    for (int i : group.indexes())
        if (group[i].isChecked()) return i;
    return -1;
}

void chooseOption(ControlArray<QRadioButton>& group, int index) {
    // Exclusive buttons keep one chosen; let go of that while the choice is set.
    for (int i : group.indexes()) group[i].setAutoExclusive(false);
    for (int i : group.indexes()) group[i].setChecked(i == index);
    for (int i : group.indexes()) group[i].setAutoExclusive(true);
}

}  // namespace ft
