#pragma once
// The first program for a window test, one fresh set per test: the state after
// start-up, scripted services and a window registry with the start and second-file
// windows. A test adds the main window it needs: the real one (registerMainWindow) or
// the tests' own.
#include <QDir>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <string>

#include "sarvel/sample/core/startup.h"
#include "sarvel/sample/ui/sarvel_context.h"
#include "platform/ui/services.h"
#include "platform/ui/window_registry.h"
#include "tests/support/test_doubles.h"

namespace ft::testing_support {

struct ProgramEnv {
    explicit ProgramEnv(const std::string& programFolder = FT_PROGRAM_DIR) : state(std::make_unique<Adatok1>()) {
        ADATOK1::Main(*state, programFolder);
        registerSarvelWindows(ctx);
    }
    ProgramEnv(const ProgramEnv&) = delete;
    ProgramEnv& operator=(const ProgramEnv&) = delete;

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

}  // namespace ft::testing_support
