#pragma once
// The Edit menu's four result copies: each replaces the clipboard's content with one
// spreadsheet row of the loaded sample's results (sarvel/main_window/core/result_copy.h).
#include "sarvel/sample/ui/sarvel_context.h"

namespace ft {

void mnuCopySel_Click(SarvelContext& ctx);      // "Copy Selected Results to Clipboard"
void mnuCopySelHead_Click(SarvelContext& ctx);  // "... with &Heading"
void mnuCopyNum_Click(SarvelContext& ctx);      // "&Copy All Results to Clipboard"
void mnuCopyNumHEAD_Click(SarvelContext& ctx);  // "Copy &All Results to Clipboard with Heading"

}  // namespace ft
