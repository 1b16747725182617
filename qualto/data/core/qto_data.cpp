/*
 * Maps mineral and glass names to the index codes of Calibration_Record by exact, case-sensitive
 * comparison.
 */
#include "qualto/data/core/qto_data.h"

namespace ft::qto {

short mineralIndexFor(const std::string& mineralName) {
    if (mineralName == "Apatite") return 1;
    if (mineralName == "Zircon") return 2;
    if (mineralName == "Sphene") return 3;
    // Any other name, an empty one included, maps to 4.
    return 4;
}

short glassIndexFor(const std::string& glassName) {
    if (glassName == "CN_1") return 1;
    if (glassName == "CN_2") return 2;
    if (glassName == "CN_5") return 3;
    if (glassName == "NBS_962") return 5;
    if (glassName == "NBS_963") return 6;
    if (glassName == "Activation") return 7;
    // Unlisted names map to 4, the preferred glass, so no name maps to 4 directly.
    return 4;
}

}  // namespace ft::qto
