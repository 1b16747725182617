#pragma once
// The sample editor's windows as designed: every control with its kind, name,
// container, place and size in twips, caption and look. The windows are built from
// these tables; the platform's checker and the tests check them without a window.
#include <string>

#include "grain_tools/core/sample_editor_design.h"
#include "platform/core/control_design.h"

namespace ft {

// frmDATA_IN; its sizes are the edit client and the save-selected client.
const WindowDesign& frmDataInDesign();
// The controls the save-selected layout shows inside its small window.
bool shownInSaveSelectedLayout(const std::string& name);

// frmPaste, frmReject.
const WindowDesign& frmPasteDesign();
const WindowDesign& frmRejectDesign();

}  // namespace ft
