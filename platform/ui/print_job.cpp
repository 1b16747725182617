#include "platform/ui/print_job.h"

#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/core/user_scale.h"

namespace ft {

namespace {

constexpr double kMillimetresPerInch = 25.4;

QSize printableArea(const QPrinter& printer) {
    return printer.pageLayout().paintRectPixels(printer.resolution()).size();
}

}  // namespace

PrintJob::PrintJob(QPrinter& printer)
    : printer_(printer), surface_(&painter_, printableArea(printer), printer.resolution()) {}

PrintJob::~PrintJob() { endIncomplete(); }

bool PrintJob::begin() {
    if (painter_.isActive()) return true;
    if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty()) {
        pdfName_ = printer_.outputFileName();
        pdf_ = std::make_unique<FileBesideTarget>(pdfName_.toStdString());
        if (!pdf_->ok()) {
            pdf_.reset();
            return false;
        }
        printer_.setOutputFileName(QString::fromStdString(pdf_->path()));
    }
    if (!painter_.begin(&printer_)) {
        restoreOutputName();
        pdf_.reset();
        return false;
    }
    surface_.setDeviceArea(printableArea(printer_), printer_.resolution());
    return true;
}

// The printer keeps the name the user chose, for the next job and the next dialog.
void PrintJob::restoreOutputName() {
    if (pdf_) printer_.setOutputFileName(pdfName_);
}

PainterSurface& PrintJob::surface() {
    begin();
    return surface_;
}

// From millimetres: Qt keeps the metric paper sizes exact there, whole points are rounded.
int PrintJob::pageWidthTwips() const {
    const double mm = printer_.pageLayout().fullRect(QPageLayout::Millimeter).width();
    return static_cast<int>(std::lround(mm / kMillimetresPerInch * kTwipsPerInch));
}

int PrintJob::pageHeightTwips() const {
    const double mm = printer_.pageLayout().fullRect(QPageLayout::Millimeter).height();
    return static_cast<int>(std::lround(mm / kMillimetresPerInch * kTwipsPerInch));
}

bool PrintJob::newPage() {
    if (!begin()) return false;
    return printer_.newPage();
}

bool PrintJob::endDoc() {
    if (!painter_.isActive()) return false;
    const bool ended = painter_.end();
    restoreOutputName();
    const bool written = !pdf_ || (ended && pdf_->commit().ok);
    pdf_.reset();
    return ended && written;
}

void PrintJob::endIncomplete() {
    if (!painter_.isActive()) return;
    painter_.end();
    restoreOutputName();
    pdf_.reset();
}

bool PrintJob::printWidgetImage(QWidget& widget) {
    if (!begin()) return false;
    const QPixmap shot = widget.grab();
    if (shot.isNull()) return false;
    const QSize area = printableArea(printer_);
    // Screen pixels at the screen's size on paper.
    double factor = printer_.resolution() / kDefaultDpi;
    factor = std::min({factor, area.width() / static_cast<double>(shot.width()),
                       area.height() / static_cast<double>(shot.height())});
    painter_.drawPixmap(QRectF(0, 0, shot.width() * factor, shot.height() * factor), shot, QRectF(shot.rect()));
    return true;
}

}  // namespace ft
