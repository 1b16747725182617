/*
 * Each of the four Edit-menu handlers passes its layout (selected or all results) and its heading
 * choice to copyResults. copyResults builds the text with resultCopyText, using the locale's
 * decimal separator, and puts it on the clipboard.
 */
#include "sarvel/main_window/ui/copy_menu.h"

#include "sarvel/main_window/core/result_copy.h"
#include "sarvel/main_window/ui/locale_text.h"

namespace ft {

namespace {

// The clipboard is cleared before the text is set, so nothing else stays on it.
void copyResults(SarvelContext& ctx, CopyLayout layout, bool withHeading) {
    const std::string text = resultCopyText(ctx.state, layout, withHeading, localeDecimalSeparator());
    ctx.services.clipboard.clear();
    ctx.services.clipboard.setText(text);
}

}  // namespace

void mnuCopySel_Click(SarvelContext& ctx) { copyResults(ctx, CopyLayout::Selected, false); }
void mnuCopySelHead_Click(SarvelContext& ctx) { copyResults(ctx, CopyLayout::Selected, true); }
void mnuCopyNum_Click(SarvelContext& ctx) { copyResults(ctx, CopyLayout::All, false); }
void mnuCopyNumHEAD_Click(SarvelContext& ctx) { copyResults(ctx, CopyLayout::All, true); }

}  // namespace ft
