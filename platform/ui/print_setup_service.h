#pragma once
// The current printer and its print-setup dialog (printer choice and page
// orientation). The setup changes the printer only when the user accepts it.
#include <QDialog>
#include <QPrinter>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace ft {

class PrintSetupService {
public:
    virtual ~PrintSetupService() = default;
    virtual QPrinter& printer() = 0;
    // false: cancelled, the printer stays as it was.
    virtual bool showSetup() = 0;
    // Whether the system has a printer to print on; without one the printouts become
    // PDF files that the user names.
    virtual bool hasSystemPrinter() const = 0;
};

bool isLandscape(const QPrinter& printer);

// The setup dialog: the system's printers and a PDF file, portrait or landscape.
class PrintSetupDialog : public QDialog {
    Q_OBJECT
public:
    // The entry that prints to a PDF file instead of a printer.
    static QString pdfChoice();

    explicit PrintSetupDialog(const QPrinter& current, QWidget* parent = nullptr);
    void applyTo(QPrinter& printer) const;

private:
    void updatePdfField();

    QComboBox* comboPrinter_;
    QRadioButton* optPortrait_;
    QRadioButton* optLandscape_;
    QLineEdit* txtPdfFile_;
};

class QtPrintSetupService : public PrintSetupService {
public:
    explicit QtPrintSetupService(QWidget* parent = nullptr);
    void setParent(QWidget* parent) { parent_ = parent; }
    QPrinter& printer() override { return printer_; }
    bool showSetup() override;
    // A printer is installed and either one is the default or one was chosen.
    bool hasSystemPrinter() const override;

private:
    QPrinter printer_{QPrinter::HighResolution};
    QWidget* parent_;
};

}  // namespace ft
