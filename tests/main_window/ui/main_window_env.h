#pragma once
// The first program as main() puts it together, over scripted services: start window,
// main window and the other windows of the registry, one fresh set per test.
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <cstdlib>
#include <memory>
#include <string>

#include "common/core/startup.h"
#include "common/ui/sarvel_context.h"
#include "main_window/ui/frm_main.h"
#include "platform/ui/services.h"
#include "tests/support/test_doubles.h"

namespace ft::mainenv {

// A window that stands for one this build does not have yet.
class Placeholder : public QWidget {
public:
    explicit Placeholder(const char* name) { setObjectName(name); }
};

struct Env {
    explicit Env(const std::string& programFolder = FT_PROGRAM_DIR) : state(std::make_unique<Adatok1>()) {
        ADATOK1::Main(*state, programFolder);
        registerSarvelWindows(ctx);
        registerMainWindow(ctx);
    }
    std::unique_ptr<Adatok1> state;
    TestServices services;
    WindowRegistry windows;
    SarvelContext ctx{*state, services.services, windows};
    int ends = 0;

    // Start window, default settings: the main window opens.
    FrmMainWindow& start() {
        windows.window("frmStart").show();
        auto* button = windows.window("frmStart").findChild<QPushButton*>("cmdDefault");
        QTest::mouseClick(button, Qt::LeftButton);
        auto& main = windows.get<FrmMainWindow>("frmMain");
        main.setEndProgram([this] { ++ends; });
        return main;
    }
    FrmMainWindow& main() { return windows.get<FrmMainWindow>("frmMain"); }
    void stand(const char* name) {
        windows.registerWindow(name, [name] { return new Placeholder(name); });
    }
    bool shown(const char* name) const {
        const QWidget* w = windows.loaded(name);
        return w && w->isVisible();
    }
    void click(const char* item) {
        QAction* a = main().menuItem(item);
        QVERIFY2(a, item);
        a->trigger();
    }
    std::string text(const char* label) {
        QLabel* l = main().label(label);
        return l ? l->text().toStdString() : std::string("<no ") + label + ">";
    }
};

inline std::string samplePath() { return std::string(FT_TEST_DATA_DIR) + "/main_window/sample_a.apa"; }

// With FT_SCREENSHOT_DIR set, the window's picture is saved there for a person to look at.
inline void saveScreenshot(QWidget& w, const char* name) {
    const char* dir = std::getenv("FT_SCREENSHOT_DIR");
    if (!dir) return;
    w.grab().save(QDir(dir).filePath(name));
}

}  // namespace ft::mainenv
