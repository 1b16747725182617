#pragma once
// frmSettings, the settings editor: loaded afresh each time the Settings menu shows it
// after it was closed; Cancel and the close box unload it (the pending choices go,
// what was written at once stays), a completed Save unloads it too.
#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "sarvel/sample/ui/sarvel_context.h"
#include "platform/ui/form_activation.h"
#include "platform/ui/widget_control_port.h"
#include "sarvel/settings_editor/core/irradiation_list.h"
#include "sarvel/settings_editor/core/settings_form.h"

class QCloseEvent;
class QLineEdit;

namespace ft {

class FrmSettings : public QWidget {
    Q_OBJECT
public:
    explicit FrmSettings(SarvelContext& ctx, QWidget* parent = nullptr);

    ControlPort& port() { return port_; }
    const frmSettings::Choices& choices() const { return choices_; }
    void Form_Activate();
    void cmdSave_Click();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    template <class W>
    W* designed(const std::string& name) const;
    void loadOptionsAndChecks();
    void fillList();
    void connectImmediateEdits();
    void connectOptions();
    void connectIrradiationTab();
    // An immediate box: the rule runs when the box loses the focus, knowing whether it was edited.
    void onLeave(const std::string& box, std::function<void(bool edited)> rule);
    // Brings the tab that holds a control to the front and focuses the control.
    void showField(const std::string& name);
    void unload();

    SarvelContext& ctx_;
    std::map<std::string, QWidget*> controls_;
    WidgetControlPort<> port_;
    FormActivation activation_;
    frmSettings::Choices choices_;
    frmSettings::IrradiationTab irradiations_;
    bool unloading_ = false;
};

}  // namespace ft
