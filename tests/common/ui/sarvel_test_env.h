#pragma once
// The first program's windows over a fresh state and scripted services, one per test;
// frmMain is the tests' own main window.
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <string>

#include "common/core/startup.h"
#include "common/ui/sarvel_context.h"
#include "platform/ui/services.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/test_doubles.h"

namespace ft::testenv {

struct SarvelEnv {
    explicit SarvelEnv(const std::string& programFolder) : state(std::make_unique<Adatok1>()) {
        ADATOK1::Main(*state, programFolder);
        registerSarvelWindows(ctx);
        windows.registerWindow("frmMain", [this] { return new FakeMainWindow(ctx); });
    }
    std::unique_ptr<Adatok1> state;
    TestServices services;
    WindowRegistry windows;
    SarvelContext ctx{*state, services.services, windows};

    QWidget* loaded(const char* name) const { return windows.loaded(name); }
    bool shown(const char* name) const {
        const QWidget* w = windows.loaded(name);
        return w && w->isVisible();
    }
    template <class W>
    W* child(const char* window, const char* name) {
        return windows.window(window).findChild<W*>(name);
    }
};

// With FT_SCREENSHOT_DIR set, a window's picture is saved there for a person to look at.
inline void saveScreenshot(QWidget& w, const char* name) {
    const char* dir = std::getenv("FT_SCREENSHOT_DIR");
    if (!dir) return;
    w.grab().save(QDir(dir).filePath(name));
}

}  // namespace ft::testenv
