#pragma once
// frmPrint, the print window: loading it prints the report page on the current printer
// (one document for the whole job), ends the document and unloads the window, which is
// never shown. Without a usable printer the user is told and nothing is printed.
#include <QWidget>

#include "sarvel/sample/ui/sarvel_context.h"

namespace ft {

class PrintJob;

// Shown when the current printer cannot start a document.
inline constexpr const char* kNoPrinterMessage =
    "No printer can be used. Choose a printer or a PDF file in the print setup, please.";

class FrmPrint : public QWidget {
    Q_OBJECT
public:
    explicit FrmPrint(SarvelContext& ctx, QWidget* parent = nullptr);

    // The print job (the window's load); returns whether the page went out whole.
    bool Form_Load();
    void Command1_Click();

private:
    SarvelContext& ctx_;
};

// The report page on a started document (the document is left open for the caller to
// end); false when a failure ended the page early (its message was shown).
bool printReportPage(PrintJob& job, Adatok1& state, MainWindowPort& port);

// Registers frmPrint; referring to it prints the report.
void registerPrintWindow(SarvelContext& ctx);

}  // namespace ft
