// The text check on small windows of its own: what it reports as damaged and what a user
// reads whole.
#include <QLabel>
#include <QtTest>
#include <string>

#include "platform/ui/picture_box.h"
#include "tests/support/text_faults.h"

namespace ft::test {

class TextFaultsTest : public QObject {
    Q_OBJECT
private slots:
    // A list of values one a line, as the spectrum's peak list: each line is measured
    // where the label draws it.
    void linesOfAListEachInTheirPlace() {
        QWidget w;
        w.resize(200, 100);
        auto* list = new QLabel("56.3\n173.8\n", &w);
        list->setGeometry(10, 10, list->fontMetrics().horizontalAdvance("173.8") + 2, 3 * list->fontMetrics().height());
        w.show();
        QCOMPARE(textFaultList(w), std::string());
        list->setText("56.3\n173.888\n");
        QCOMPARE(textFaultList(w), std::string("QLabel cut (text past its box)"));
    }

    // Grain numbers of a plot overlap where their points do; other texts may not.
    void numbersOfPointsMayOverlapInAPlot() {
        QWidget w;
        w.resize(200, 200);
        auto* plot = new PictureBox(&w);
        plot->setGeometry(0, 0, 200, 200);
        auto number = [&](const char* name, const char* text) {
            auto* l = new QLabel(text, plot);
            l->setObjectName(name);
            l->setGeometry(50, 50, 20, 20);
            return l;
        };
        number("lblRL(5)", "5");
        QLabel* seven = number("lblRL(7)", "7");
        w.show();
        QCOMPARE(textFaultList(w), std::string());
        seven->setObjectName("lblRAD(7)");
        QCOMPARE(textFaultList(w), std::string("lblRL(5) / lblRAD(7)"));
    }
};

}  // namespace ft::test

QTEST_MAIN(ft::test::TextFaultsTest)
#include "text_faults_test.moc"
