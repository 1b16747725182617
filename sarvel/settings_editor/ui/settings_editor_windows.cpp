/*
 * Registers a factory that builds a new FrmSettings on the shared context each time the registry
 * asks for frmSettings.
 */
#include "sarvel/settings_editor/ui/settings_editor_windows.h"

#include "sarvel/settings_editor/ui/frm_settings.h"

namespace ft {

void registerSettingsEditorWindows(SarvelContext& ctx) {
    ctx.windows.registerWindow("frmSettings", [&ctx] { return new FrmSettings(ctx); });
}

}  // namespace ft
