#pragma once
// The sample editors' header boxes (both programs') as the rules read and write them: the thirteen
// boxes txtInp(0..12), the irradiation code and whether the composite cover is shown.
#include <array>
#include <string>

namespace ft {

// txtInp indexes.
inline constexpr int kBoxLocality = 0, kBoxSampleCode = 1, kBoxStratigraphy = 2, kBoxPetrography = 3;
inline constexpr int kBoxFluenceErr = 4, kBoxRhoD = 5, kBoxZeta = 6, kBoxZetaErr = 7, kBoxMineral = 8;
inline constexpr int kBoxGridSize = 9, kBoxObserver = 10, kBoxMicroscope = 11, kBoxCountDate = 12;
inline constexpr int kHeaderBoxes = 13;

struct EditorFields {
    std::array<std::string, kHeaderBoxes> txtInp;
    std::string comboIrr;
    bool compositeCover = false;  // pictHideIRR shown
};

// Any key typed into the irradiation box: a code is chosen from the list only.
inline constexpr const char* kIrradiationTypingMessage =
    "You can not type direct the irradiation code here. Select from the roll-down list. This list you can update "
    "in the 'Settings' menu.";

// "txtInp(5)".
std::string boxName(int index);
// Boxes whose texts go into the data file between double quotes: the descriptive
// records and the mineral name.
bool isTextRecordBox(int index);

}  // namespace ft
