#pragma once
// What Qualto's sample editor shows of the data set: the header boxes filled at each
// activation, and the calibration labels and defaults the glass and mineral options
// give. Qualto keeps no observer, microscope or counting date, so those boxes show empty.
#include <string>

#include "qualto/data/core/qto_data.h"
#include "grain_tools/core/editor_fields.h"

namespace ft::qto {

inline constexpr const char* kQtoRhoDCaption = "RhoD             (10^5 tr/cm^2)";
inline constexpr const char* kQtoFluenceCaption = "Fluent       (10^15 n/cm^2)";

// The boxes as activation fills them; box 9 keeps `loadedGridSize` (the settings' grid
// size written at loading) unless the sample has a grid size of its own.
EditorFields sampleEditorBoxes(const QtoData& d, const std::string& loadedGridSize);
// Boxes 6 and 7 are disabled for the activation glass (lambda F comes from the settings).
bool zetaBoxesLocked(const QtoData& d);
// Box 0 takes 100 characters for a BINOMFIT import ("#phantom"), 17 otherwise.
int localityLength(const QtoData& d);

// The calibration part after an option click. The routine never enables boxes 6 and 7,
// and the irradiation list stays visible for every glass.
struct SampleEditorCalibration {
    std::string rhoDCaption;  // lblRizsa(18)
    std::string zetaCaption;  // lblRizsa(16)
    bool fluenceErrorShown = false;  // box 4 and lblRizsa(8)
    bool lockZetaBoxes = false;      // disable boxes 6 and 7
    bool mineralBoxShown = false;    // box 8 and lblRizsa(17)
    std::string box6, box7;
};
SampleEditorCalibration sampleEditorCalibration(const QtoData& d);

}  // namespace ft::qto
