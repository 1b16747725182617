#pragma once
// The first program's windows over a fresh state and scripted services, one per test;
// frmMain is the tests' own main window.
#include <string>

#include "tests/support/fake_main_window.h"
#include "tests/sarvel/main_window/ui/stand_in_windows.h"
#include "tests/support/look_at.h"
#include "tests/support/program_env.h"

namespace ft::testenv {

struct SarvelEnv : testing_support::ProgramEnv {
    explicit SarvelEnv(const std::string& programFolder) : ProgramEnv(programFolder) {
        windows.registerWindow("frmMain", [this] { return new FakeMainWindow(ctx); });
        registerStandInWindows(windows);
    }
};

using testing_support::saveScreenshot;

}  // namespace ft::testenv
