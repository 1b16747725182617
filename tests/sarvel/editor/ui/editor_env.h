#pragma once
// The program with its editor windows over scripted services, and ways to type into the
// grain grid as a user would.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>
#include <string>

#include "tests/support/main_window_env.h"
#include "sarvel/editor/ui/frm_data_in.h"

namespace ft::editorenv {

struct EditorEnv : mainenv::Env {
    EditorEnv() { registerEditorWindows(ctx); }

    FrmDataIn& editor() { return windows.get<FrmDataIn>("frmDATA_IN"); }
    // The editor as a menu item opened it, once it became the active window.
    FrmDataIn& opened() {
        FrmDataIn& e = editor();
        if (!QTest::qWaitForWindowActive(&e, 1000)) e.Form_Activate();
        return e;
    }
    template <class W>
    W* in(const char* window, const char* name) {
        return windows.window(window).findChild<W*>(name);
    }
    void press(const char* window, const char* button) {
        auto* b = in<QPushButton>(window, button);
        QVERIFY2(b, button);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void setBox(int box, const char* text) {
        in<QLineEdit>("frmDATA_IN", ("txtInp(" + std::to_string(box) + ")").c_str())->setText(text);
    }
    std::string box(int box) {
        return in<QLineEdit>("frmDATA_IN", ("txtInp(" + std::to_string(box) + ")").c_str())->text().toStdString();
    }
    std::string caption(const char* window, const char* name) {
        if (auto* l = in<QLabel>(window, name)) return l->text().toStdString();
        return std::string("<no ") + name + ">";
    }
    bool visible(const char* window, const char* name) {
        QWidget* w = in<QWidget>(window, name);
        return w && !w->isHidden();
    }
    void openSample(const std::string& path) {
        services.fileDialog.choose(path);
        click("mnuFileItem(1)");
    }
};

// Keys in one character each: digits, '.' the full stop key, '>' Right, '<' Backspace,
// 'x' Delete, 'v' Down, 'e' Enter, 'h' Home.
inline void typeKeys(QWidget* grid, const std::string& keys) {
    for (char c : keys) {
        if (c >= '0' && c <= '9') QTest::keyClick(grid, Qt::Key(Qt::Key_0 + (c - '0')), Qt::NoModifier);
        else if (c == '.') QTest::keyClick(grid, Qt::Key_Period);
        else if (c == '>') QTest::keyClick(grid, Qt::Key_Right);
        else if (c == '<') QTest::keyClick(grid, Qt::Key_Backspace);
        else if (c == 'x') QTest::keyClick(grid, Qt::Key_Delete);
        else if (c == 'v') QTest::keyClick(grid, Qt::Key_Down);
        else if (c == 'e') QTest::keyClick(grid, Qt::Key_Return);
        else if (c == 'h') QTest::keyClick(grid, Qt::Key_Home);
    }
}

inline QTableWidget* grid(FrmDataIn& e) { return e.findChild<QTableWidget*>("Grid1"); }
inline std::string cell(FrmDataIn& e, int row, int column) {
    return grid(e)->item(row - 1, column - 1)->text().toStdString();
}

}  // namespace ft::editorenv
