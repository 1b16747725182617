#pragma once
// A main window for the tests of the shared windows, which cannot link the real one:
// the caption, the whole menu bar (items by their names, "mnuFileItem(2)", so that the
// menu states can be set), the file labels and the result labels, behind the
// main-window port. A control of another window ("frmSecond.lblSEC2(0)") is looked up
// in that window, which is loaded hidden when it is not open. Controls it does not
// have keep their caption and states here.
#include <QMainWindow>
#include <map>
#include <string>

#include "common/core/main_window_port.h"
#include "common/ui/sarvel_context.h"

class QAction;
class QMenu;

namespace ft {

class FakeMainWindow : public QMainWindow, public MainWindowPort {
    Q_OBJECT
public:
    explicit FakeMainWindow(SarvelContext& ctx, QWidget* parent = nullptr);

    MsgAnswer message(const MessageRequest& request) override;
    void beep() override;
    void setCaption(const std::string& control, const std::string& text) override;
    std::string caption(const std::string& control) const override;
    void setEnabled(const std::string& control, bool enabled) override;
    bool isEnabled(const std::string& control) const override;
    void setVisible(const std::string& control, bool visible) override;
    void setFontStyle(const std::string& control, bool bold, bool underline) override;
    void repaint() override;
    void setHeight(const std::string& control, int twips) override;
    void setBounds(const std::string& control, int left, int top, int width, int height) override;
    void setFontSize(const std::string& control, double points) override;

    // QWidget's own setVisible stays reachable beside the port's.
    using QMainWindow::setVisible;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Unbuilt {
        std::string caption;
        bool enabled = true;
        bool visible = true;
    };
    void buildMenus();
    void buildLabels();
    QObject* control(const std::string& name) const;

    SarvelContext& ctx_;
    std::map<std::string, Unbuilt> unbuilt_;
};

}  // namespace ft
