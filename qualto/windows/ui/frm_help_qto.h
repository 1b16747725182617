#pragma once
// Qualto's help window: made from its design table, arranged by the Help items of the
// main window (qto_help_menu.h). Close only hides it; the title-bar close unloads it,
// and the next Help item loads it anew.
#include <QWidget>
#include <string>

#include "qualto/windows/core/help_window.h"
#include "qualto/windows/ui/qto_context.h"
#include "platform/ui/widget_control_port.h"

namespace ft::qto {

class FrmHelpQto : public QWidget, public WidgetControlPort<>, public HelpWindowHost {
    Q_OBJECT
    using Port = WidgetControlPort<>;

public:
    explicit FrmHelpQto(QtoContext& ctx, QWidget* parent = nullptr);

    // HelpWindowHost
    void resizeHelpWindow(int width, int height) override;
    bool loadHelpPicture(const std::string& control, const std::string& file) override;

    using QWidget::isEnabled;
    using QWidget::isVisible;
    using QWidget::setEnabled;
    using QWidget::setFocus;
    using QWidget::setVisible;
    using Port::isEnabled;
    using Port::isVisible;
    using Port::repaint;
    using Port::setEnabled;
    using Port::setFocus;
    using Port::setVisible;

public slots:
    void cmdClose_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void drawClips();

    QtoContext& ctx_;
};

// Registers frmHelp_QTO with the context's registry.
void registerHelpWindow(QtoContext& ctx);

}  // namespace ft::qto
