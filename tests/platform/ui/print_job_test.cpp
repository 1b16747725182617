// A PDF file is printed beside its target and put in place only when the document is
// complete: a job that fails part way, or a folder the user may not write, leaves the
// file of that name as it was and no temporary file behind.
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ui/print_job.h"
#include "tests/support/as_ordinary_user.h"

namespace {

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeOld(const QString& path) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("old report");
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
}

void drawSomething(ft::PrintJob& job) {
    QVERIFY(job.begin());
    job.surface().lineFore(100, 100, 1400, 1400, ft::BoxKind::Line);
}

using ft::testing_support::AsOrdinaryUser;

}  // namespace

class PrintJobTest : public QObject {
    Q_OBJECT
private slots:
    void completeDocumentReplacesTheFile();
    void failedDocumentKeepsTheOldFile();
    void readOnlyFolderKeepsItsFile();
};

void PrintJobTest::completeDocumentReplacesTheFile() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    writeOld(pdf);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    {
        ft::PrintJob job(printer);
        drawSomething(job);
        QVERIFY(job.endDoc());
    }
    QVERIFY(contentOf(pdf).startsWith("%PDF"));
    QCOMPARE(entries(dir.path()), QStringList{"report.pdf"});
    QCOMPARE(printer.outputFileName(), pdf);  // the name chosen stays for the next job
}

void PrintJobTest::failedDocumentKeepsTheOldFile() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    writeOld(pdf);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    {
        ft::PrintJob job(printer);
        drawSomething(job);
        job.endIncomplete();
    }
    QCOMPARE(contentOf(pdf), QByteArray("old report"));
    {
        ft::PrintJob job(printer);  // ended by its destructor, as after an exception
        drawSomething(job);
    }
    QCOMPARE(contentOf(pdf), QByteArray("old report"));
    QCOMPARE(entries(dir.path()), QStringList{"report.pdf"});
    QCOMPARE(printer.outputFileName(), pdf);
}

void PrintJobTest::readOnlyFolderKeepsItsFile() {
    QTemporaryDir dir;
    QVERIFY(::chmod(dir.path().toLocal8Bit().constData(), 0755) == 0);
    const QString folder = dir.filePath("locked");
    QVERIFY(QDir().mkdir(folder));
    const QString pdf = folder + "/report.pdf";
    writeOld(pdf);
    QVERIFY(::chmod(pdf.toLocal8Bit().constData(), 0666) == 0);
    QVERIFY(::chmod(folder.toLocal8Bit().constData(), 0555) == 0);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    bool began = true;
    {
        AsOrdinaryUser user;
        ft::PrintJob job(printer);
        began = job.begin();
    }
    QVERIFY(::chmod(folder.toLocal8Bit().constData(), 0755) == 0);
    QVERIFY(!began);
    QCOMPARE(contentOf(pdf), QByteArray("old report"));
    QCOMPARE(entries(folder), QStringList{"report.pdf"});
}

QTEST_MAIN(PrintJobTest)
#include "print_job_test.moc"
