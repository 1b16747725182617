#pragma once
// The by-name control port of a window over its widgets: every window (and the test
// double of one) derives from it, so one lookup and one rule per widget kind serve them
// all. Port is ControlPort or a program's port that extends it with its own procedures.
#include <QWidget>

#include "platform/ui/code_page_guard.h"
#include "platform/ui/message_box_service.h"
#include "platform/ui/widget_controls.h"

namespace ft {

template <class Port = ControlPort>
class WidgetControlPort : public Port {
public:
    // window: the window whose controls these are; messages: where message boxes go;
    // windows: the program's other windows, null when there are none.
    WidgetControlPort(QWidget& window, MessageBoxService& messages, WindowRegistry* windows = nullptr)
        : controls_(window, windows), messages_(messages), window_(window) {
        new CodePageGuard(window, messages);  // owned by the window
    }

    WidgetControls& controls() { return controls_; }
    const WidgetControls& controls() const { return controls_; }

    MsgAnswer message(const MessageRequest& request) override { return messages_.show(request); }
    void beep() override { messages_.beep(); }
    void setCaption(const std::string& c, const std::string& text) override { controls_.setCaption(c, text); }
    std::string caption(const std::string& c) const override { return controls_.caption(c); }
    void setEnabled(const std::string& c, bool enabled) override { controls_.setEnabled(c, enabled); }
    bool isEnabled(const std::string& c) const override { return controls_.isEnabled(c); }
    void setVisible(const std::string& c, bool visible) override { controls_.setVisible(c, visible); }
    bool isVisible(const std::string& c) const override { return controls_.isVisible(c); }
    void setFontStyle(const std::string& c, bool bold, bool underline) override {
        controls_.setFontStyle(c, bold, underline);
    }
    void setFontSize(const std::string& c, double points) override { controls_.setFontSize(c, points); }
    void repaint() override { window_.repaint(); }
    void setFocus(const std::string& c) override { controls_.setFocus(c); }

    void cls(const std::string& box) override { controls_.cls(box); }
    void setHeight(const std::string& c, int twips) override { controls_.setHeight(c, twips); }
    void setBounds(const std::string& c, int left, int top, int width, int height) override {
        controls_.setBounds(c, left, top, width, height);
    }
    ControlBounds controlBounds(const std::string& c) const override { return controls_.controlBounds(c); }
    void setLeft(const std::string& c, double twips) override { controls_.setLeft(c, twips); }
    void setTop(const std::string& c, double twips) override { controls_.setTop(c, twips); }
    void setUserScale(const std::string& box, double left, double top, double width, double height) override {
        controls_.setUserScale(box, left, top, width, height);
    }
    Surface* surface(const std::string& box) override { return controls_.surface(box); }
    void placeInBox(const std::string& label, const std::string& box, double left, double top, double width,
                    double height) override {
        controls_.placeInBox(label, box, left, top, width, height);
    }
    BoxExtent labelSizeInBox(const std::string& label, const std::string& box) const override {
        return controls_.labelSizeInBox(label, box);
    }
    void loadControl(const std::string& element) override { controls_.loadControl(element); }
    void unloadControl(const std::string& element) override { controls_.unloadControl(element); }

private:
    WidgetControls controls_;
    MessageBoxService& messages_;
    QWidget& window_;
};

}  // namespace ft
