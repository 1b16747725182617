#pragma once
// A window test's look at what the user sees: the window shown, every text in it drawn
// whole (text_faults.h), and with FT_SCREENSHOT_DIR set its picture saved there as
// <name> (".png" added when name has no ending) for a person to look at. With
// FT_TEXT_SURVEY set, the faults are listed as warnings instead, so one run of every
// window test shows all of them at once.
#include <QDir>
#include <QTest>
#include <QWidget>
#include <string>

#include "tests/support/text_faults.h"

namespace ft::test {

// Fails the running test when a text of window is cut or covered. Returns whether all
// texts were whole, for a caller that has more to say.
inline bool lookAt(QWidget& window, const char* name) {
    if (!window.isVisible()) window.show();  // a second show would count as reopening it
    QTest::qWait(qEnvironmentVariableIsSet("FT_SCREENSHOT_DIR") ? 200 + qEnvironmentVariableIntValue("FT_SCREENSHOT_HOLD_MS") : 0);
    const QByteArray dir = qgetenv("FT_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QString file = QString::fromUtf8(name);
        if (!file.contains('.')) file += ".png";
        window.grab().save(QDir(QString::fromUtf8(dir)).filePath(file));
    }
    const std::string faults = textFaultList(window);
    if (faults.empty()) return true;
    const std::string message = std::string(name) + ": " + faults;
    if (qEnvironmentVariableIsSet("FT_TEXT_SURVEY")) {
        qWarning("TEXTFAULT %s", message.c_str());
        return true;
    }
    QTest::qFail(message.c_str(), __FILE__, __LINE__);
    return false;
}

}  // namespace ft::test

namespace ft::testing_support {

// The window tests' name for it.
inline void saveScreenshot(QWidget& window, const char* name) { test::lookAt(window, name); }

}  // namespace ft::testing_support
