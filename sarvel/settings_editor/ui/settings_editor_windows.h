#pragma once
// Registers the settings editor (frmSettings) with the program's window registry, so
// that the Settings menu opens it by name.
#include "sarvel/sample/ui/sarvel_context.h"

namespace ft {

void registerSettingsEditorWindows(SarvelContext& ctx);

}  // namespace ft
