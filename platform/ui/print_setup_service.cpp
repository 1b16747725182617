#include "platform/ui/print_setup_service.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ft {

bool isLandscape(const QPrinter& printer) {
    return printer.pageLayout().orientation() == QPageLayout::Landscape;
}

QString PrintSetupDialog::pdfChoice() { return QStringLiteral("PDF file"); }

PrintSetupDialog::PrintSetupDialog(const QPrinter& current, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Print Setup"));
    comboPrinter_ = new QComboBox(this);
    comboPrinter_->setObjectName(QStringLiteral("comboPrinter"));
    comboPrinter_->addItems(QPrinterInfo::availablePrinterNames());
    comboPrinter_->addItem(pdfChoice());
    const bool toPdf = current.outputFormat() == QPrinter::PdfFormat;
    const int at = toPdf ? comboPrinter_->count() - 1 : comboPrinter_->findText(current.printerName());
    comboPrinter_->setCurrentIndex(at >= 0 ? at : 0);

    txtPdfFile_ = new QLineEdit(this);
    txtPdfFile_->setObjectName(QStringLiteral("txtPdfFile"));
    QString pdf = current.outputFileName();
    if (pdf.isEmpty()) pdf = QDir::home().filePath(QCoreApplication::applicationName() + QStringLiteral(".pdf"));
    txtPdfFile_->setText(pdf);

    auto* orientation = new QGroupBox(QStringLiteral("Orientation"), this);
    optPortrait_ = new QRadioButton(QStringLiteral("Portrait"), orientation);
    optPortrait_->setObjectName(QStringLiteral("optPortrait"));
    optLandscape_ = new QRadioButton(QStringLiteral("Landscape"), orientation);
    optLandscape_->setObjectName(QStringLiteral("optLandscape"));
    (isLandscape(current) ? optLandscape_ : optPortrait_)->setChecked(true);
    auto* orientationLayout = new QVBoxLayout(orientation);
    orientationLayout->addWidget(optPortrait_);
    orientationLayout->addWidget(optLandscape_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(comboPrinter_, &QComboBox::currentIndexChanged, this, [this] { updatePdfField(); });

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Printer:"), comboPrinter_);
    form->addRow(QStringLiteral("PDF file:"), txtPdfFile_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(orientation);
    layout->addWidget(buttons);
    updatePdfField();
}

void PrintSetupDialog::updatePdfField() { txtPdfFile_->setEnabled(comboPrinter_->currentText() == pdfChoice()); }

void PrintSetupDialog::applyTo(QPrinter& printer) const {
    if (comboPrinter_->currentText() == pdfChoice()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(txtPdfFile_->text());
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(comboPrinter_->currentText());
    }
    printer.setPageOrientation(optLandscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QtPrintSetupService::QtPrintSetupService(QWidget* parent) : parent_(parent) {
    // Without a system printer the job goes to a PDF file; the printing commands ask
    // for its name.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) printer_.setOutputFormat(QPrinter::PdfFormat);
}

bool QtPrintSetupService::hasSystemPrinter() const {
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    if (printers.isEmpty()) return false;
    return !QPrinterInfo::defaultPrinterName().isEmpty() || printers.contains(printer_.printerName());
}

bool QtPrintSetupService::showSetup() {
    PrintSetupDialog dialog(printer_, parent_);
    if (dialog.exec() != QDialog::Accepted) return false;
    dialog.applyTo(printer_);
    return true;
}

}  // namespace ft
