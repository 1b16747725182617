// An exception from an event handler is reported and the program goes on; an error
// met while one is being reported is only logged.
#include <QWidget>
#include <QtTest>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/guarded_application.h"

namespace ft {
namespace {

// Collects every message passed to the application's report function; init empties it before each
// test.
std::vector<std::string> reported;

class ThrowingWidget : public QWidget {
protected:
    // The exception leaves a Qt event handler, so only the application-level guard can catch it.
    void mousePressEvent(QMouseEvent*) override { throw std::out_of_range("frmMain has no control named 'lblX'"); }
};

}  // namespace

class GuardedApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void init() { reported.clear(); }

    void handledEventPassesThrough() {
        // When nothing throws, deliverGuarded returns the handler's own result and never calls the
        // report function.
        QCOMPARE(deliverGuarded([] { return true; }, [](const std::string&) { QFAIL("no error expected"); }), true);
        QVERIFY(reported.empty());
    }

    void exceptionFromAHandlerIsReportedAndTheProgramGoesOn() {
        ThrowingWidget w;
        w.resize(50, 50);
        // The click goes through the GuardedApplication made in main. Its guard catches the
        // out_of_range and reports its what() text.
        QTest::mouseClick(&w, Qt::LeftButton);
        QCOMPARE(reported.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(reported[0]), QString("frmMain has no control named 'lblX'"));
        // The loop still delivers later events.
        QTest::mouseClick(&w, Qt::LeftButton);
        QCOMPARE(reported.size(), std::size_t{2});
    }

    void unknownExceptionIsReportedToo() {
        // An exception that is not a std::exception makes deliverGuarded return false and report
        // "unknown exception".
        QCOMPARE(deliverGuarded([]() -> bool { throw 42; }, [](const std::string& w) { reported.push_back(w); }), false);
        QCOMPARE(reported, std::vector<std::string>{"unknown exception"});
    }

    void userTextSaysTheDataAreKept() {
        QCOMPARE(QString::fromStdString(internalErrorText("bad name")),
                 QString("An internal error occurred: bad name. The command was not completed; your data are kept. "
                         "Please save your work."));
    }
};

}  // namespace ft

int main(int argc, char** argv) {
    // main is written out because the GuardedApplication must be the running application before
    // qExec. That way every event in these tests passes through its guard, and its report function
    // appends to reported.
    ft::GuardedApplication app(argc, argv, [](const std::string& what) { ft::reported.push_back(what); });
    ft::GuardedApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "guarded_application_test.moc"
