/*
 * Carries out the Print submenu. The fine drawing runs print setup and then loads the print
 * window. The window image and the data table first get an output from chooseOutput, print inside
 * a PrintJob under a wait cursor, and then report the PDF path if one was written. Without a
 * system printer, the shared printer is switched to PDF output on a file the user names;
 * pdfRequest proposes that file again on the next printout. A window-image or data-table job that
 * fails is ended incomplete and reported.
 */
#include "sarvel/main_window/ui/print_menu.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <optional>

#include "sarvel/main_window/core/data_table.h"
#include "sarvel/main_window/ui/locale_text.h"
#include "platform/core/command_failure.h"
#include "platform/core/number_format.h"
#include "platform/core/palette.h"
#include "platform/core/today.h"
#include "platform/ui/print_job.h"
#include "platform/ui/print_setup_service.h"

namespace ft {

namespace {

// A family counts only if Qt's font matching gives back that same family, ignoring case, and it is
// fixed-pitch. A substitute returned for "Courier New" is rejected even if it is monospaced.
bool isExactFixedPitch(const QString& family) {
    const QFontInfo info{QFont(family)};
    return info.fixedPitch() && info.family().compare(family, Qt::CaseInsensitive) == 0;
}

// Ends a job that failed half-way, so that nothing stays open, and tells the user.
void endFailedJob(SarvelContext& ctx, PrintJob& job, const char* message) {
    // The job is ended before the modal message is shown, so it is not held open while the user
    // reads it.
    job.endIncomplete();
    ctx.services.messages.show(exclamation(message));
}

// The PDF file proposed: the one printed last, else the sample's name in the working folder.
FileDialogRequest pdfRequest(SarvelContext& ctx) {
    FileDialogRequest request;
    request.filter = kPdfFilter;
    request.filterIndex = 1;
    // The printer keeps the file name of the last PDF, so the next printout proposes the same
    // folder and file.
    const QFileInfo last(ctx.services.printSetup.printer().outputFileName());
    if (!last.fileName().isEmpty()) {
        request.initDir = QDir::toNativeSeparators(last.absolutePath()).toStdString();
        request.fileName = last.fileName().toStdString();
        return request;
    }
    // Otherwise the default folder is used, not the data file's own folder. Example:
    // "ap12.tar.txt" gives "ap12.tar.pdf", because completeBaseName drops only the last suffix.
    request.initDir = ctx.state.files.Default_Path;
    QString base = QFileInfo(QString::fromStdString(ctx.state.files.Data_File_Name)).completeBaseName();
    if (base.isEmpty()) base = QStringLiteral("Untitled");
    request.fileName = (base + QStringLiteral(".pdf")).toStdString();
    return request;
}

// Where the printout goes. With a system printer: there, as set up (an empty path is
// returned). Without one: a PDF file the user names; nullopt when he cancels the
// dialog or keeps an existing file, and nothing is printed then.
std::optional<std::string> chooseOutput(SarvelContext& ctx) {
    PrintSetupService& setup = ctx.services.printSetup;
    // An empty string, not nullopt, means the system printer. Callers only test for nullopt, and
    // tellWhereThePdfWent skips an empty path.
    if (setup.hasSystemPrinter()) return std::string();
    const std::optional<std::string> chosen = ctx.services.fileDialog.saveAs(pdfRequest(ctx));
    // A cancelled dialog or an empty name prints nothing.
    if (!chosen || chosen->empty()) return std::nullopt;
    QString path = QString::fromStdString(*chosen);
    // A name with no suffix gets ".pdf"; a name with another suffix, such as "report.txt", keeps
    // it.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
    // An existing file is overwritten only on an explicit Yes; any other answer cancels the
    // printout.
    if (QFileInfo::exists(path) && ctx.services.messages.show(overwriteQuestion()) != MsgAnswer::Yes)
        return std::nullopt;
    QPrinter& printer = setup.printer();
    // The PrintJob that follows is built on this same printer object, so these settings send it to
    // the PDF file.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return path.toStdString();
}

void tellWhereThePdfWent(SarvelContext& ctx, const std::string& pdf) {
    if (pdf.empty()) return;
    ctx.services.messages.show({kPdfSavedMessage + pdf, std::nullopt, MsgIcon::Information, MsgButtons::OK, 1});
}

}  // namespace

std::string fixedPitchFamily() {
    // The system's fixed font is both a candidate, tried after "Courier New", and the final
    // fallback.
    const QString system = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    const QStringList candidates{QStringLiteral("Courier New"), system, QStringLiteral("DejaVu Sans Mono"),
                                 QStringLiteral("Liberation Mono"), QStringLiteral("Noto Sans Mono"),
                                 QStringLiteral("Courier")};
    // The first candidate that resolves exactly to a fixed-pitch family wins; an empty system
    // family is skipped. If none qualifies, the system family is returned as it is, and it may be
    // empty.
    for (const QString& family : candidates)
        if (!family.isEmpty() && isExactFixedPitch(family)) return family.toStdString();
    return system.toStdString();
}

bool printTextLines(PrintJob& job, const std::vector<std::string>& lines) {
    if (!job.begin()) return false;
    PainterSurface& s = job.surface();
    // The default scale is restored, so the page height and the line height are measured in the
    // same units.
    s.resetScale();
    FontSpec font;
    font.name = fixedPitchFamily();
    font.size = kDataTableFontSize;
    s.setFont(font);
    s.setForeColor(kInk);
    const double pageHeight = s.scale().height;
    const double lineHeight = s.textHeight();
    // The negated comparisons also reject NaN. Without this check, a page shorter than one line
    // would start a new page before every line.
    if (!(lineHeight > 0) || !(pageHeight >= lineHeight)) return false;
    double y = 0;
    for (const std::string& line : lines) {
        // Example: with page height 100 and line height 12, lines are printed at 0, 12, …, 84,
        // which is eight lines. The ninth would end at 108, so it starts page two at 0.
        if (y + lineHeight > pageHeight) {
            if (!job.newPage()) return false;
            y = 0;
        }
        s.setCurrentXY(0, y);
        s.printText(line);
        y += lineHeight;
    }
    // A job that is no longer active after the last line counts as failed.
    return job.isActive();
}

bool printDataTable(SarvelContext& ctx) {
    const std::optional<std::string> pdf = chooseOutput(ctx);
    if (!pdf) return false;
    {
        WaitCursor wait(ctx.services.waitCursor);
        const std::vector<std::string> lines = dataTableLines(ctx.state, todayText(), localeDecimalSeparator());
        PrintJob job(ctx.services.printSetup.printer());
        // endDoc runs only if every line printed. Either failure ends the job incomplete.
        if (!printTextLines(job, lines) || !job.endDoc()) {
            endFailedJob(ctx, job, kDataTablePrintError);
            return false;
        }
    }
    tellWhereThePdfWent(ctx, *pdf);
    return true;
}

bool printWindowImage(SarvelContext& ctx, QWidget& mainWindow) {
    const std::optional<std::string> pdf = chooseOutput(ctx);
    if (!pdf) return false;
    {
        WaitCursor wait(ctx.services.waitCursor);
        PrintJob job(ctx.services.printSetup.printer());
        if (!job.printWidgetImage(mainWindow) || !job.endDoc()) {
            endFailedJob(ctx, job, kWindowImagePrintError);
            return false;
        }
    }
    tellWhereThePdfWent(ctx, *pdf);
    return true;
}

void printFineDrawing(SarvelContext& ctx) {
    PrintSetupService& setup = ctx.services.printSetup;
    // Cancelling either setup dialog, the first or the repeated one, prints nothing.
    if (!setup.showSetup()) return;
    // A landscape choice gets a warning and a second setup. The second choice is accepted whatever
    // its orientation.
    if (isLandscape(setup.printer())) {
        ctx.services.messages.show(exclamation(kPortraitMessage));
        if (!setup.showSetup()) return;
    }
    // The print window prints the whole report while it loads, ends the job and
    // unloads itself; referring to it is all there is to do.
    try {
        ctx.windows.window("frmPrint");
    } catch (const CommandFailure&) {
        ctx.services.messages.show(exclamation(kFineDrawingError));
    }
}

void mnuPrintItem_Click(SarvelContext& ctx, QWidget& mainWindow, int Index) {
    switch (Index) {
    case 0:
        printFineDrawing(ctx);
        break;
    case 1:
        printWindowImage(ctx, mainWindow);
        break;
    case 2:
        printDataTable(ctx);
        break;
    default:  // 3, "Print &Setup", is never shown
        break;
    }
}

}  // namespace ft
