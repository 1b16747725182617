// Windows loaded hidden on first reference, and control arrays named like lblData(3).
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include "platform/ui/control_array.h"
#include "platform/ui/window_registry.h"

namespace {

class ChiWindow : public QWidget {
public:
    // value lets a test tell whether it got the same instance back or a freshly made one.
    int value = 0;
};

// Delivers pending DeferredDelete events, so widgets scheduled with deleteLater are destroyed
// without running an event loop and any QPointer to them becomes null.
void processDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

class WindowRegistryTest : public QObject {
    Q_OBJECT
private slots:
    void firstReferenceLoadsHidden();
    void unloadGivesAFreshWindowNextTime();
    void windowDeletedOnCloseIsNoticed();
    void unknownWindowIsAnError();
    void controlNames_data();
    void controlNames();
    void controlArrayMayHaveGaps();
    void controlArrayElementsAreFoundByName();
    void removedElementIsGone();
};

void WindowRegistryTest::firstReferenceLoadsHidden() {
    ft::WindowRegistry registry;
    int made = 0;
    // The counter shows the factory runs only on the first reference, not at registration and not
    // on later lookups.
    registry.registerWindow("frmChi", [&made] {
        ++made;
        return new ChiWindow;
    });
    QVERIFY(registry.isRegistered("frmChi"));
    QVERIFY(!registry.isLoaded("frmChi"));
    // loaded() is falsy until the window has been made.
    QVERIFY(!registry.loaded("frmChi"));
    QCOMPARE(made, 0);
    // get<T> returns the made window as the registered type; it is hidden and carries the
    // registered name as its objectName.
    ChiWindow& w = registry.get<ChiWindow>("frmChi");
    QCOMPARE(made, 1);
    QVERIFY(w.isHidden());
    QCOMPARE(w.objectName(), QStringLiteral("frmChi"));
    w.value = 7;
    QCOMPARE(&registry.window("frmChi"), static_cast<QWidget*>(&w));
    QCOMPARE(registry.get<ChiWindow>("frmChi").value, 7);
    QCOMPARE(made, 1);
    QVERIFY(registry.isLoaded("frmChi"));
}

void WindowRegistryTest::unloadGivesAFreshWindowNextTime() {
    ft::WindowRegistry registry;
    int made = 0;
    registry.registerWindow("frmSkew", [&made] {
        ++made;
        return new ChiWindow;
    });
    QPointer<QWidget> first = &registry.window("frmSkew");
    first->show();
    // unload hides the window and schedules its deletion, so the next window() call runs the
    // factory again (made becomes 2).
    registry.unload("frmSkew");
    QVERIFY(!registry.isLoaded("frmSkew"));
    QVERIFY(first && first->isHidden());  // still there until the event loop runs
    processDeferredDeletes();
    QVERIFY(!first);
    QWidget& second = registry.window("frmSkew");
    QCOMPARE(made, 2);
    QVERIFY(second.isHidden());
}

void WindowRegistryTest::windowDeletedOnCloseIsNoticed() {
    ft::WindowRegistry registry;
    registry.registerWindow("frmPrint", [] {
        auto* w = new QWidget;
        // With WA_DeleteOnClose, closing the window destroys it. The registry must then report it
        // as not loaded and build a new hidden one on request.
        w->setAttribute(Qt::WA_DeleteOnClose);
        return w;
    });
    QWidget* w = &registry.window("frmPrint");
    w->show();
    w->close();
    processDeferredDeletes();
    QVERIFY(!registry.isLoaded("frmPrint"));
    QVERIFY(registry.window("frmPrint").isHidden());
}

void WindowRegistryTest::unknownWindowIsAnError() {
    ft::WindowRegistry registry;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, registry.window("frmNone"));
}

void WindowRegistryTest::controlNames_data() {
    // Each row gives a base, an index and the expected element name, which takes the form
    // base(index).
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("label") << "lblData" << 3 << "lblData(3)";
    QTest::newRow("menu item 0") << "mnuFileItem" << 0 << "mnuFileItem(0)";
    QTest::newRow("two digits") << "txtInp" << 27 << "txtInp(27)";
}

void WindowRegistryTest::controlNames() {
    QFETCH(QString, base);
    QFETCH(int, index);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(ft::elementName(base.toStdString(), index)), name);
}

void WindowRegistryTest::controlArrayMayHaveGaps() {
    QWidget window;
    ft::ControlArray<QLabel> lblData("lblData");
    // Arrays are sparse. Only indexes 3 and 7 exist, so count is 2, lbound is 3 and ubound is 7.
    // get(5) returns null, while operator[] throws for the same index.
    QLabel* three = lblData.create(3, &window);
    QLabel* seven = lblData.create(7, &window);
    // Creating an index that already exists returns the existing widget instead of making a second
    // one.
    QCOMPARE(lblData.create(3, &window), three);  // already there
    QCOMPARE(three->objectName(), QStringLiteral("lblData(3)"));
    QCOMPARE(seven->parentWidget(), &window);
    QCOMPARE(&lblData[7], seven);
    QVERIFY(!lblData.contains(5));
    QVERIFY(!lblData.get(5));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, lblData[5]);
    QCOMPARE(lblData.indexes(), (std::vector<int>{3, 7}));
    QCOMPARE(lblData.count(), 2);
    QCOMPARE(lblData.lbound(), 3);
    QCOMPARE(lblData.ubound(), 7);
}

void WindowRegistryTest::controlArrayElementsAreFoundByName() {
    QWidget window;
    ft::ControlArray<QLabel> lblData("lblData");
    auto* adopted = new QLabel(&window);
    // adopt() gives an existing label the element name lblData(0), so a plain findChild finds it.
    lblData.adopt(0, adopted);
    lblData.create(12, &window);
    QCOMPARE(window.findChild<QLabel*>("lblData(0)"), adopted);
    // findControl searches the window's children by the element name, so it agrees with the array
    // and returns null for an index that was never made.
    QCOMPARE(ft::findControl<QLabel>(&window, "lblData", 12), lblData.get(12));
    QVERIFY(!ft::findControl<QLabel>(&window, "lblData", 1));
}

void WindowRegistryTest::removedElementIsGone() {
    QWidget window;
    ft::ControlArray<QLabel> lblInfo("lblInfo");
    QPointer<QLabel> one = lblInfo.create(1, &window);
    lblInfo.create(2, &window);
    // remove() drops the element from the array at once. The widget itself is deleted only when
    // deferred deletes run, after which lbound moves to 2.
    lblInfo.remove(1);
    QVERIFY(!lblInfo.contains(1));
    QCOMPARE(lblInfo.indexes(), std::vector<int>{2});
    processDeferredDeletes();
    QVERIFY(!one);
    QVERIFY(!ft::findControl<QLabel>(&window, "lblInfo", 1));
    QCOMPARE(lblInfo.lbound(), 2);
}

QTEST_MAIN(WindowRegistryTest)
#include "window_registry_test.moc"
