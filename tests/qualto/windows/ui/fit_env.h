#pragma once
// Qualto started with the default settings over scripted services, the 300-grain fixture
// loaded and two components typed in: the main window as the fit tests drive it.
#include <QAbstractButton>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "qualto/data/core/startup.h"
#include "qualto/windows/ui/frm_qto.h"
#include "tests/support/qualto/fit_fixture.h"
#include "tests/support/test_doubles.h"

namespace ft::qto {

struct FitEnv {
    QTemporaryDir dir;
    std::unique_ptr<QtoData> state = std::make_unique<QtoData>();
    TestServices test;
    WindowRegistry windows;
    QtoContext ctx{*state, test.services, windows, [] {}};

    FitEnv() {
        const std::string folder = dir.path().toStdString();
        const std::string settings = (std::filesystem::path(FT_TEST_DATA_DIR) / "qualto" / "settings.set").string();
        std::ifstream in(settings, std::ios::binary);
        std::ofstream(folder + "/sv-base.set", std::ios::binary) << std::string(std::istreambuf_iterator<char>(in), {});
        registerQualtoWindows(ctx);
        startQualto(ctx, folder);
        if (startWithDefaultSettings(*state, ctx.mainPort()) != StartOutcome::MainWindowShown) qFatal("no start");
        main().Form_Activate();
        // The 300-grain sample with two components typed in.
        state->ages = fitFixtureAges();
        state->flags.Data_State = kDataSetLoaded;
        state->files.Data_File_Name = "fixture.dat";
        state->files.Default_Path = folder;
        state->mixture.Comp_Number = 2;
        main().Form_Activate();
        set("lblMax", "200");
        set("lblCOM1mx", "100 Ma");
        set("lblCOM2mx", "200 Ma");
        for (auto [box, value] : {std::pair{"txtMean2", "70"}, {"txtSD2", "8"}, {"txtMean1", "30"}, {"txtSD1", "5"},
                                  {"txtPercent", "40"}})
            set(box, value);
    }
    FrmQto& main() { return windows.get<FrmQto>("frmQTO"); }
    void set(const char* name, const char* text) { main().setCaption(name, text); }
    std::string text(const char* name) { return main().caption(name); }
    bool shown(const char* name) { return static_cast<QtoWindowPort&>(main()).isVisible(name); }
    // Types the value into the box and presses Enter, as the user does.
    void enter(const char* box, const char* value) {
        auto* b = qobject_cast<QLineEdit*>(main().control(box));
        QVERIFY2(b, box);
        b->setFocus(Qt::MouseFocusReason);
        b->setText(value);
        QTest::keyClick(b, Qt::Key_Return);
    }
    void click(const char* name) {
        auto* b = qobject_cast<QAbstractButton*>(main().control(name));
        QVERIFY2(b, name);
        b->click();
    }
};

}  // namespace ft::qto
