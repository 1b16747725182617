#pragma once
// The second-file window as designed: the column titles, the rows of the header with
// the values of File I and File II and the text boxes of the file to be written, the
// two notes and the three buttons. Item k of lblSEC, lblSEC2 and txtComp stands in the
// row of lblSECrizsa item k.
#include "platform/core/control_design.h"

namespace ft {

const WindowDesign& frmSecondDesign();

// The items of the header that have a text box (not the file name, not the crystals).
inline constexpr int kSecondTextBoxes[6] = {1, 2, 3, 4, 6, 7};

// The window's sizes with its frame, which takes this much of them (title bar and
// borders). Saving shows all three columns and the note above the boxes; the
// comparison the first two and the note under the buttons.
inline constexpr TwipsSize kSecondFrame{120, 465};
inline constexpr TwipsSize kSecondSavingSize{7800, 5000};
inline constexpr TwipsSize kSecondComparisonSize{5100, 5550};

constexpr TwipsSize clientOfSecond(TwipsSize outer) {
    return {outer.width - kSecondFrame.width, outer.height - kSecondFrame.height};
}

}  // namespace ft
