// The platform services: file-dialog filters, message boxes, the numeric-entry test,
// the scripted doubles and the real dialogs driven from a timer.
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/ui/numeric_entry.h"
#include "platform/ui/services.h"
#include "tests/support/test_doubles.h"

using ft::MessageRequest;
using ft::MsgAnswer;
using ft::MsgButtons;
using ft::MsgIcon;

// Registering these enums as metatypes lets QTest use them as data columns with QFETCH in
// buttonsAndDefaultAnswer.
Q_DECLARE_METATYPE(MsgAnswer)
Q_DECLARE_METATYPE(MsgButtons)

namespace {

// Runs check on the modal dialog once it is up (the real dialogs block in exec()).
void whenModal(std::function<void(QWidget*)> check) {
    // The timer has no parent and deletes itself once it finds a modal widget. It polls every 10
    // ms because the service call that follows blocks in exec(), so the check has to be queued
    // before that call and run inside the dialog's own event loop.
    auto* timer = new QTimer;
    timer->setInterval(10);
    // The lambda captures the timer pointer and a copy of check, so it stays valid after whenModal
    // has returned.
    QObject::connect(timer, &QTimer::timeout, [timer, check] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            // Stopping before check runs keeps the timer from firing again if check opens a nested
            // modal loop. In saveNameWithQuoteIsRefused, for example, accept() raises a message
            // box, and a still-running timer would call check a second time on that box.
            timer->stop();
            timer->deleteLater();
            check(w);
            // A failed check must not leave the test waiting on the dialog.
            if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) dialog->reject();
        }
    });
    timer->start();
}

}  // namespace

// Each slot with a _data partner runs once per row that the partner adds.
class ServicesTest : public QObject {
    Q_OBJECT
private slots:
    void filtersConvertToQtForm_data();
    void filtersConvertToQtForm();
    void realFileDialogShowsTheRequest();
    void realFileDialogCancelGivesNothing();
    void saveNameWithQuoteIsRefused();
    void askOpensOrSavesAsTheRequestSays_data();
    void askOpensOrSavesAsTheRequestSays();
    void scriptedFileDialogRecordsAndAnswers();
    void buttonsAndDefaultAnswer_data();
    void buttonsAndDefaultAnswer();
    void titleAndLineBreaks();
    void scriptedMessageBoxRecordsAndAnswers();
    void realMessageBoxShowsTheRequest();
    void checkNumeric_data();
    void checkNumeric();
    void waitCursorNests();
    void realWaitCursorShowsHourglass();
    void clipboardKeepsTabsAndCarriageReturns();
    void scriptedPrintSetup();
    void printSetupDialogConfiguresPrinter();
    void withoutSystemPrinterNoFileIsChosenSilently();
    void testServicesBundleTheDoubles();
};

// The filter string alternates description|pattern pairs, and index picks a pair counting from 1.
// In the Qt form each description ends with its patterns in parentheses, "*.*" becomes "*", and ";
// " separators become blanks. So "Apatite (*.apa)|*.apa|All (*.*)|*.*" with index 2 gives "Apatite
// (*.apa)" and "All (*)", with "All (*)" selected.
void ServicesTest::filtersConvertToQtForm_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QString>("selected");
    QTest::newRow("two pairs, second preselected")
        << "Apatite (*.apa)|*.apa|All (*.*)|*.*" << 2 << QStringList{"Apatite (*.apa)", "All (*)"} << "All (*)";
    QTest::newRow("several globs with blanks")
        << "All Files (*.*)|*.*|All Mineral Files (*.apa, *.zir, *.tit, *.min)|*.apa; *.zir; *.tit; *.min|"
           "Apatite Files (*.apa)|*.apa|Zircon Files (*.zir)|*.zir|Sphene Files (*.tit)|*.tit"
        << 3
        << QStringList{"All Files (*)", "All Mineral Files (*.apa *.zir *.tit *.min)", "Apatite Files (*.apa)",
                       "Zircon Files (*.zir)", "Sphene Files (*.tit)"}
        << "Apatite Files (*.apa)";
    // A description without its own pattern list gets the pattern appended, so "Grain-age files"
    // with "*.gra" gives "Grain-age files (*.gra)".
    QTest::newRow("description without patterns") << "Grain-age files|*.gra" << 1 << QStringList{"Grain-age files (*.gra)"}
                                                  << "Grain-age files (*.gra)";
    // Parentheses that hold no wildcard are kept as plain text, and the pattern list is still
    // appended after them.
    QTest::newRow("parentheses without a wildcard stay")
        << "Data (old format)|*.dat" << 1 << QStringList{"Data (old format) (*.dat)"} << "Data (old format) (*.dat)";
    // With two pairs, both index 0 and index 3 fall outside 1..2, and both select the first
    // filter.
    QTest::newRow("index 0 takes the first") << "A (*.a)|*.a|B (*.b)|*.b" << 0 << QStringList{"A (*.a)", "B (*.b)"}
                                             << "A (*.a)";
    QTest::newRow("index past the end takes the first")
        << "A (*.a)|*.a|B (*.b)|*.b" << 3 << QStringList{"A (*.a)", "B (*.b)"} << "A (*.a)";
}

void ServicesTest::filtersConvertToQtForm() {
    QFETCH(QString, filter);
    QFETCH(int, index);
    QFETCH(QStringList, filters);
    QFETCH(QString, selected);
    const ft::QtFileFilters q = ft::toQtFilters(filter.toStdString(), index);
    QCOMPARE(q.filters, filters);
    QCOMPARE(q.selectedFilter(), selected);
}

void ServicesTest::realFileDialogShowsTheRequest() {
    QTemporaryDir dir;
    QFile(dir.filePath("KM-12.apa")).open(QIODevice::WriteOnly);
    ft::QtFileDialogService service;
    // The name KM-12.apa is preset and the file exists, so accepting without typing anything
    // returns that file. Index 2 preselects the second filter, "All (*)".
    ft::FileDialogRequest request{"Apatite (*.apa)|*.apa|All (*.*)|*.*", 2, dir.path().toStdString(), "KM-12.apa", ""};
    QString seenFilter, seenTitle, seenDir;
    QStringList seenFilters;
    // whenModal must come before service.open(), because open() does not return until the dialog
    // has closed.
    whenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialog);
        seenFilter = dialog->selectedNameFilter();
        seenFilters = dialog->nameFilters();
        seenTitle = dialog->windowTitle();
        seenDir = dialog->directory().absolutePath();
        // Accepting with the preset name makes open() return the absolute path of that name in the
        // initial folder, as checked below.
        static_cast<QDialog*>(dialog)->accept();
    });
    const std::optional<std::string> path = service.open(request);
    QCOMPARE(seenFilters, (QStringList{"Apatite (*.apa)", "All (*)"}));
    QCOMPARE(seenFilter, QStringLiteral("All (*)"));
    QCOMPARE(seenTitle, QStringLiteral("Open"));
    QCOMPARE(seenDir, QDir(dir.path()).absolutePath());
    QVERIFY(path.has_value());
    QCOMPARE(QString::fromStdString(*path), QDir(dir.path()).absoluteFilePath("KM-12.apa"));
}

void ServicesTest::realFileDialogCancelGivesNothing() {
    QTemporaryDir dir;
    ft::QtFileDialogService service;
    QString seenTitle;
    whenModal([&](QWidget* w) {
        seenTitle = w->windowTitle();
        // Rejecting ends exec() as a cancel, so saveAs() returns an empty optional.
        static_cast<QDialog*>(w)->reject();
    });
    const auto path = service.saveAs({"Settings (*.set)|*.set", 1, dir.path().toStdString(), "sv-base.set", ""});
    QCOMPARE(seenTitle, QStringLiteral("Save As"));
    QVERIFY(!path.has_value());
}

// Qt's dialog reads quoted names as a list: 'double "q" name.ftz' would save "q".
void ServicesTest::saveNameWithQuoteIsRefused() {
    QTemporaryDir dir;
    ft::QtFileDialogService service;
    QString message;
    bool stayedOpen = false;
    whenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialog);
        // This relies on the dialog being Qt's widget-based one, whose name field carries this
        // object name; QVERIFY stops the check if it is absent.
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        edit->setText(QStringLiteral("double \"q\" name.ftz"));
        // The refusal is a modal box of its own: answer it when it shows.
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [timer, &message] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                timer->stop();
                timer->deleteLater();
                message = box->text();
                box->accept();
            }
        });
        timer->start();
        // The service is expected to refuse the quoted name here. accept() returns only after the
        // poller has answered the refusal box.
        static_cast<QDialog*>(dialog)->accept();
        // A visible dialog at this point shows that the refusal kept it open instead of returning
        // the quoted name.
        stayedOpen = dialog->isVisible();
        // This explicit reject closes the dialog, so saveAs() returns nothing. whenModal's own
        // reject is then skipped because the dialog is no longer visible.
        static_cast<QDialog*>(dialog)->reject();
    });
    const auto path = service.saveAs({"Binomfit (*.ftz)|*.ftz", 1, dir.path().toStdString(), "", ""});
    QVERIFY(!path.has_value());
    QCOMPARE(message, QString::fromUtf8(ft::kQuoteInFileName));
    QVERIFY(stayedOpen);
    // The refusal must create no file at all in the folder.
    QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

void ServicesTest::askOpensOrSavesAsTheRequestSays_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("acceptMode");
    // The accept mode is stored as an int, because only MsgAnswer and MsgButtons are registered as
    // metatypes in this file.
    QTest::newRow("open") << false << "Open" << int(QFileDialog::AcceptOpen);
    QTest::newRow("save") << true << "Save As" << int(QFileDialog::AcceptSave);
}

void ServicesTest::askOpensOrSavesAsTheRequestSays() {
    QFETCH(bool, save);
    QFETCH(QString, title);
    QFETCH(int, acceptMode);
    QTemporaryDir dir;
    ft::QtFileDialogService service;
    QString seenTitle;
    int seenMode = -1;
    whenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialog);
        seenTitle = dialog->windowTitle();
        seenMode = int(dialog->acceptMode());
        static_cast<QDialog*>(dialog)->reject();
    });
    // Only filter, initDir and save are set; every other field keeps its default. The same request
    // then drives both the real and the scripted ask(), so the two can be compared.
    ft::FileDialogRequest request{.filter = "Settings (*.set)|*.set", .initDir = dir.path().toStdString(), .save = save};
    // ask() follows the save flag for the title and accept mode, and the reject in the check means
    // it returns nothing.
    QVERIFY(!service.ask(request).has_value());
    QCOMPARE(seenTitle, title);
    QCOMPARE(seenMode, acceptMode);

    ft::ScriptedFileDialog scripted;
    scripted.ask(request);
    QCOMPARE(scripted.calls.size(), std::size_t(1));
    // The scripted double records ask() as SaveAs when save is true and as Open otherwise, with
    // the request unchanged.
    QVERIFY(scripted.calls[0] == (ft::FileDialogCall{save ? ft::FileDialogKind::SaveAs : ft::FileDialogKind::Open, request}));
}

void ServicesTest::scriptedFileDialogRecordsAndAnswers() {
    ft::ScriptedFileDialog dialog;
    // Answers are consumed in order: the first call gets this path, the second a cancel, and any
    // later call an empty optional.
    dialog.choose("/data/KM-12.apa");
    dialog.cancel();
    const ft::FileDialogRequest a{"Apatite (*.apa)|*.apa", 1, "/data", "", ""};
    const ft::FileDialogRequest b{"Settings (*.set)|*.set", 1, "/prog", "sv-base.set", ""};
    QCOMPARE(dialog.open(a), std::optional<std::string>("/data/KM-12.apa"));
    QCOMPARE(dialog.saveAs(b), std::optional<std::string>());
    QCOMPARE(dialog.open(a), std::optional<std::string>());  // unscripted: cancel
    QCOMPARE(dialog.calls.size(), std::size_t(3));
    QVERIFY(dialog.calls[0] == (ft::FileDialogCall{ft::FileDialogKind::Open, a}));
    QVERIFY(dialog.calls[1] == (ft::FileDialogCall{ft::FileDialogKind::SaveAs, b}));
}

void ServicesTest::buttonsAndDefaultAnswer_data() {
    QTest::addColumn<MsgButtons>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<MsgAnswer>("answer");
    // defaultButton counts from 1 among the buttons shown. In the last row, 3 is past the two
    // buttons of YesNo, so the answer falls back to the first button, Yes.
    QTest::newRow("OK") << MsgButtons::OK << 1 << MsgAnswer::OK;
    QTest::newRow("OK Cancel, second") << MsgButtons::OKCancel << 2 << MsgAnswer::Cancel;
    QTest::newRow("Yes No, No preselected") << MsgButtons::YesNo << 2 << MsgAnswer::No;
    QTest::newRow("Yes No Cancel, third") << MsgButtons::YesNoCancel << 3 << MsgAnswer::Cancel;
    QTest::newRow("Yes No, out of range") << MsgButtons::YesNo << 3 << MsgAnswer::Yes;
}

void ServicesTest::buttonsAndDefaultAnswer() {
    QFETCH(MsgButtons, buttons);
    QFETCH(int, defaultButton);
    QFETCH(MsgAnswer, answer);
    // The fields in order are text, title (unset here), icon, buttons and the 1-based default
    // button.
    MessageRequest r{"?", std::nullopt, MsgIcon::Question, buttons, defaultButton};
    QCOMPARE(ft::defaultAnswer(r), answer);
}

void ServicesTest::titleAndLineBreaks() {
    // The title has three states. Left unset, it becomes the program name; set to an empty string,
    // it stays empty; set to text, it shows that text.
    const MessageRequest program = ft::exclamation("x");
    const MessageRequest empty = ft::exclamation("x", std::string());
    const MessageRequest own = ft::exclamation("x", std::string("Mapping"));
    QCOMPARE(ft::messageTitle(program, "Qualto"), QStringLiteral("Qualto"));
    QCOMPARE(ft::messageTitle(empty, "Qualto"), QString());
    QCOMPARE(ft::messageTitle(own, "Qualto"), QStringLiteral("Mapping"));
    // A lone CR and a CRLF each become a single newline, so "\r\r" gives two line breaks and
    // "\r\n" only one.
    QCOMPARE(ft::messageDisplayText("a\r\rb"), QStringLiteral("a\n\nb"));
    QCOMPARE(ft::messageDisplayText("a\r\nb\nc"), QStringLiteral("a\nb\nc"));
}

void ServicesTest::scriptedMessageBoxRecordsAndAnswers() {
    ft::ScriptedMessageBox box;
    box.answer(MsgAnswer::Yes);
    QCOMPARE(box.show(ft::overwriteQuestion()), MsgAnswer::Yes);
    // An unscripted call returns the request's default answer. overwriteQuestion is YesNo with
    // default button 2, so the answer is No.
    QCOMPARE(box.show(ft::overwriteQuestion()), MsgAnswer::No);  // unscripted: the default, No
    QCOMPARE(box.shown.size(), std::size_t(2));
    QCOMPARE(box.shown[0].text, std::string("Overwrite existing file?"));
    QCOMPARE(box.shown[0].icon, MsgIcon::Question);
    QCOMPARE(box.shown[0].buttons, MsgButtons::YesNo);
    QCOMPARE(box.shown[0].defaultButton, 2);
    QVERIFY(!box.shown[0].title.has_value());
}

void ServicesTest::realMessageBoxShowsTheRequest() {
    // The second argument is the title used for requests that carry no title of their own.
    ft::QtMessageBoxService service(nullptr, "Sarvel");
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton preselected = QMessageBox::NoButton;
    whenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        preselected = box->standardButton(box->defaultButton());
        box->button(QMessageBox::Yes)->click();
    });
    // Default button 1 of YesNoCancel preselects Yes, which is checked below.
    const MsgAnswer a = service.show({"Save changes in datafile KM-12.apa ?", std::nullopt, MsgIcon::Question,
                                      MsgButtons::YesNoCancel, 1});
    QCOMPARE(a, MsgAnswer::Yes);
    QCOMPARE(title, QStringLiteral("Sarvel"));
    QCOMPARE(text, QStringLiteral("Save changes in datafile KM-12.apa ?"));
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(preselected, QMessageBox::Yes);

    // An exclamation with an empty-string title shows an empty window title, a Warning icon and OK
    // as its button.
    whenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        title = box->windowTitle();
        icon = box->icon();
        preselected = box->standardButton(box->defaultButton());
        box->button(QMessageBox::Ok)->click();
    });
    QCOMPARE(service.show(ft::exclamation("Bad", std::string())), MsgAnswer::OK);
    QCOMPARE(title, QString());
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(preselected, QMessageBox::Ok);
}

void ServicesTest::checkNumeric_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("failed");
    // The return value is the number of failed checks. An empty text passes, but two blanks are
    // not empty and fail.
    QTest::newRow("empty passes") << "" << 0;
    QTest::newRow("decimal") << "12.5" << 0;
    QTest::newRow("negative") << "-3" << 0;
    QTest::newRow("trailing letter") << "12a" << 1;
    QTest::newRow("word") << "abc" << 1;
    QTest::newRow("blanks only are not empty") << "  " << 1;
}

void ServicesTest::checkNumeric() {
    QFETCH(QString, text);
    QFETCH(int, failed);
    ft::ScriptedMessageBox box;
    // Each failure beeps once and shows one box, so the return value, the beep count and the box
    // count all agree.
    QCOMPARE(ft::checkNumeric(text.toStdString(), box), failed);
    QCOMPARE(box.beeps, failed);
    QCOMPARE(box.shown.size(), std::size_t(failed));
    if (failed) {
        const MessageRequest& m = box.shown.front();
        QCOMPARE(m.text, std::string("The entered valaue is not numeric!"));
        QCOMPARE(m.icon, MsgIcon::Exclamation);
        QCOMPARE(m.buttons, MsgButtons::OK);
        // The title is present but empty, so the real service shows no program name on this box.
        QVERIFY(m.title.has_value());
        QCOMPARE(*m.title, std::string());
    }
}

void ServicesTest::waitCursorNests() {
    // The counting double tracks begins, ends, the current depth and the greatest depth reached.
    ft::CountingWaitCursor cursor;
    {
        // A WaitCursor begins in its constructor and ends in its destructor. Nesting two of them
        // raises the depth to 2, and leaving both scopes brings it back to 0.
        ft::WaitCursor outer(cursor);
        {
            ft::WaitCursor inner(cursor);
            QCOMPARE(cursor.depth, 2);
        }
        QCOMPARE(cursor.depth, 1);
    }
    QCOMPARE(cursor.begins, 2);
    QCOMPARE(cursor.ends, 2);
    QCOMPARE(cursor.depth, 0);
    QCOMPARE(cursor.maxDepth, 2);
}

void ServicesTest::realWaitCursorShowsHourglass() {
    ft::QtWaitCursorService service;
    // This precondition makes sure no earlier test has left an override cursor in place.
    QVERIFY(!QApplication::overrideCursor());
    {
        ft::WaitCursor wait(service);
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    QVERIFY(!QApplication::overrideCursor());
}

void ServicesTest::clipboardKeepsTabsAndCarriageReturns() {
    // The tab- and CR-separated table must come back byte for byte, with no conversion of line
    // ends.
    const std::string table = "Ns\tNi\r12\t30\r";
    ft::QtClipboardService real;
    real.setText(table);
    QCOMPARE(real.text(), table);
    ft::FakeClipboard fake;
    fake.clear();
    fake.setText(table);
    QCOMPARE(fake.text(), table);
    QCOMPARE(fake.clears, 1);
    QCOMPARE(fake.setTexts, std::vector<std::string>{table});
}

void ServicesTest::scriptedPrintSetup() {
    QTemporaryDir dir;
    const std::string pdf = dir.filePath("report.pdf").toStdString();
    ft::ScriptedPrintSetup setup;
    // The fields are taken from the checks below: the result of showSetup, landscape, and the PDF
    // file name. An empty name keeps the name set before.
    setup.answer({true, true, pdf});
    setup.answer({true, false, ""});
    QVERIFY(setup.showSetup());
    QVERIFY(ft::isLandscape(setup.printer()));
    QCOMPARE(setup.printer().outputFileName().toStdString(), pdf);
    QVERIFY(setup.showSetup());
    QVERIFY(!ft::isLandscape(setup.printer()));
    QCOMPARE(setup.printer().outputFileName().toStdString(), pdf);  // kept
    QVERIFY(!setup.showSetup());                                    // unscripted: cancelled
    QCOMPARE(setup.shown, 3);
    // Each entry is the orientation the printer had when the setup was shown: portrait at first,
    // landscape after the first answer, portrait after the second.
    QCOMPARE(setup.landscapeWhenShown, (std::vector<bool>{false, true, false}));
}

void ServicesTest::printSetupDialogConfiguresPrinter() {
    QPrinter printer;
    printer.setPageOrientation(QPageLayout::Portrait);
    // The dialog reads the printer's current orientation when it is built, so the portrait option
    // starts checked.
    ft::PrintSetupDialog dialog(printer);
    auto* combo = dialog.findChild<QComboBox*>("comboPrinter");
    auto* landscape = dialog.findChild<QRadioButton*>("optLandscape");
    auto* file = dialog.findChild<QLineEdit*>("txtPdfFile");
    QVERIFY(combo && landscape && file);
    QVERIFY(dialog.findChild<QRadioButton*>("optPortrait")->isChecked());
    // Choosing the PDF entry enables the file name field.
    combo->setCurrentIndex(combo->findText(ft::PrintSetupDialog::pdfChoice()));
    QVERIFY(file->isEnabled());
    landscape->setChecked(true);
    file->setText("/tmp/out.pdf");
    // applyTo writes the dialog's choices back into the printer: orientation, PDF format and file
    // name.
    dialog.applyTo(printer);
    QVERIFY(ft::isLandscape(printer));
    QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
    QCOMPARE(printer.outputFileName(), QStringLiteral("/tmp/out.pdf"));
}

// Without a system printer the printer writes PDF, but to no file of its own: the
// printing commands ask the user for one.
void ServicesTest::withoutSystemPrinterNoFileIsChosenSilently() {
    // This test only means something when no printers are installed, so it is skipped otherwise.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("this system has a printer");
    ft::QtPrintSetupService setup;
    QVERIFY(!setup.hasSystemPrinter());
    QCOMPARE(setup.printer().outputFormat(), QPrinter::PdfFormat);
    QVERIFY(setup.printer().outputFileName().isEmpty());
    ft::ScriptedPrintSetup scripted;
    // The scripted setup claims a system printer by default, and its systemPrinter field turns
    // that off.
    QVERIFY(scripted.hasSystemPrinter());
    scripted.systemPrinter = false;
    QVERIFY(!scripted.hasSystemPrinter());
}

void ServicesTest::testServicesBundleTheDoubles() {
    // Calls made through the Services references land in the doubles that TestServices holds,
    // where they can be inspected.
    ft::TestServices t;
    ft::Services& s = t.services;
    s.messages.show(ft::exclamation("Error"));
    s.clipboard.setText("abc");
    s.web.openUrl("https://example.org/sarvel");
    { ft::WaitCursor wait(s.waitCursor); }
    QCOMPARE(t.messageBox.lastText(), std::string("Error"));
    QCOMPARE(t.clipboard.content, std::string("abc"));
    QCOMPARE(t.web.opened, std::vector<std::string>{"https://example.org/sarvel"});
    QCOMPARE(t.waitCursor.begins, 1);
    // An unscripted print setup and an unscripted file dialog both cancel. The file dialog still
    // records the call.
    QVERIFY(!s.printSetup.showSetup());
    QVERIFY(!s.fileDialog.open({}).has_value());
    QCOMPARE(t.fileDialog.calls.size(), std::size_t(1));
}

QTEST_MAIN(ServicesTest)
#include "services_test.moc"
