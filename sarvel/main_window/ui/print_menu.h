#pragma once
// The Print submenu of the main window's File menu: 0 "Print &Plots - Fine Drawing"
// (print setup, then the print window), 1 "Print Plots - Pixel &Graphic (fast)" (an
// image of the main window), 2 "Print &Data Table", 3 "Print &Setup" (hidden, no
// action). Printing goes to the printer of the print-setup service; a PDF file is a
// printer too.
#include <string>
#include <vector>

#include "sarvel/sample/ui/sarvel_context.h"

class QWidget;

namespace ft {

class PrintJob;

inline constexpr const char* kPortraitMessage =
    "Set always portrait orientation, please.\r\rIf you are printing through network you have to set the printer "
    "options not in the coming small 'print dialog window', but in the printer settings of your desktop.";
// A print job that fails is ended, never left open, and the user is told.
inline constexpr const char* kDataTablePrintError =
    "An error occurred during the printing of the data table. The print job was ended.";
inline constexpr const char* kWindowImagePrintError =
    "An error occurred during the printing of the window image. The print job was ended.";
inline constexpr const char* kFineDrawingError =
    "An error occurred during the printing of the plots. The print job was ended.";

// Without a system printer the data table and the window image become a PDF file that
// the user names in a Save dialog; afterwards he is told where it went.
inline constexpr const char* kPdfFilter = "PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*";
inline constexpr const char* kPdfSavedMessage = "The printout was saved as PDF file: ";

// The point size of the data table's fixed-pitch font.
inline constexpr double kDataTableFontSize = 10;

// mainWindow: the window whose image item 1 prints.
void mnuPrintItem_Click(SarvelContext& ctx, QWidget& mainWindow, int Index);

void printFineDrawing(SarvelContext& ctx);
bool printWindowImage(SarvelContext& ctx, QWidget& mainWindow);
bool printDataTable(SarvelContext& ctx);

// Prints text lines top down from the printable area's top-left corner in the
// fixed-pitch font, on as many pages as they need; false on a printer error.
bool printTextLines(PrintJob& job, const std::vector<std::string>& lines);

// The family of the system's fixed-pitch font.
std::string fixedPitchFamily();

}  // namespace ft
