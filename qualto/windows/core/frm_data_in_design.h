#pragma once
// Qualto's sample editor as designed: the shared sample editor without the paste
// button, its description and calibration boxes and option buttons disabled (only the
// MacTrack import opens them), its delete, undo and today buttons never clickable,
// and neither marking nor saving offered.
#include "platform/core/control_design.h"

namespace ft::qto {

const WindowDesign& frmDataInDesign();

}  // namespace ft::qto
