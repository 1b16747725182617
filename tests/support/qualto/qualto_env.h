#pragma once
// Qualto started in a temporary program folder with the scripted platform services,
// for the tests of its data input windows: menu items by name, the data windows while
// they are loaded, typing into their grids, and optional screenshots.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "qualto/data/core/startup.h"
#include "qualto/windows/ui/frm_data_general.h"
#include "qualto/windows/ui/frm_data_in.h"
#include "qualto/windows/ui/frm_paste.h"
#include "qualto/windows/ui/frm_qto.h"
#include "tests/support/look_at.h"
#include "tests/support/test_doubles.h"

namespace ft::qto::testing {


inline std::string fixture(const std::string& name) {
    return (std::filesystem::path(FT_TEST_DATA_DIR) / "qualto" / name).string();
}

struct QualtoEnv {
    QTemporaryDir dir;
    std::unique_ptr<QtoData> state = std::make_unique<QtoData>();
    TestServices test;
    WindowRegistry windows;
    QtoContext ctx{*state, test.services, windows, [] {}};

    explicit QualtoEnv(bool generalMode) {
        const std::string folder = dir.path().toStdString();
        std::ifstream in(fixture("settings.set"), std::ios::binary);
        std::ofstream(folder + "/sv-base.set", std::ios::binary) << std::string(std::istreambuf_iterator<char>(in), {});
        registerQualtoWindows(ctx);
        startQualto(ctx, folder);
        const StartOutcome started = generalMode ? startInGeneralMode(*state, ctx.mainPort())
                                                 : startWithDefaultSettings(*state, ctx.mainPort());
        if (started != StartOutcome::MainWindowShown) qFatal("the program did not start");
        main().Form_Activate();
    }
    FrmQto& main() { return windows.get<FrmQto>("frmQTO"); }
    QString caption(const char* name) { return main().label(name)->text(); }
    void trigger(const char* item) {
        QAction* a = main().menuItem(item);
        QVERIFY2(a && a->isEnabled(), item);
        a->trigger();
    }
    FrmPaste* paste() { return qobject_cast<FrmPaste*>(windows.loaded("frmPaste")); }
    QPushButton* pasteButton(const char* name) { return paste()->findChild<QPushButton*>(name); }
    FrmDataGeneral* general() { return qobject_cast<FrmDataGeneral*>(windows.loaded("frmDATA_GENERAL")); }
    QPushButton* generalButton(const char* name) { return general()->findChild<QPushButton*>(name); }
    // A CSV sample opened and shown in the general data editor.
    void openGeneralEditor(const char* file = "csv_titles.csv") {
        test.fileDialog.choose(fixture(file));
        trigger("mnuFileItem(1)");
        trigger("mnuEditItem(0)");
        QVERIFY(general());
        general()->show();
    }
    void typeInto(int row, int column, const char* keys) { typeIntoGrid(general()->grid(), row, column, keys); }
    static void typeIntoGrid(QTableWidget* grid, int row, int column, const char* keys) {
        grid->setCurrentCell(row - 1, column - 1);
        for (const char* k = keys; *k; ++k) QTest::keyClick(grid, *k);
    }
    FrmDataIn* editor() { return qobject_cast<FrmDataIn*>(windows.loaded("frmDATA_IN")); }
    QPushButton* editorButton(const char* name) { return editor()->findChild<QPushButton*>(name); }
    QLineEdit* editorBox(int index) { return editor()->findChild<QLineEdit*>(QString("txtInp(%1)").arg(index)); }
    void typeIntoEditor(int row, int column, const char* keys) { typeIntoGrid(editor()->grid(), row, column, keys); }
};

// The window as the user sees it: shown, its texts whole, saved as <name>.png with
// FT_SCREENSHOT_DIR set.
inline void screenshot(QWidget* window, const char* name) { ft::test::lookAt(*window, name); }

}  // namespace ft::qto::testing
