#pragma once
// The controls of one window by name, and one rule per widget kind for what the
// procedures set and read back: captions (a CR shows as a line break, the caption reads
// back as given), enabled and visible states (a control's own, whatever its
// container's; a menu item keeps its Enabled while it is hidden), fonts, places in
// twips, picture boxes and the elements of label arrays made at run time.
//
// A name is looked up among the designed controls, the window's menu items, the other
// children by object name, the window itself by its name, and the program's other
// windows ("frmSecond", "frmSecond.lblSEC2(1)"; a window that is not open is loaded
// hidden). A name nothing answers to is an error (std::out_of_range), a window the
// program has not registered included.
#include <QPointer>
#include <map>
#include <string>

#include "platform/core/control_port.h"
#include "platform/ui/control_array.h"

class QAction;
class QLabel;
class QObject;
class QWidget;

namespace ft {

class PictureBox;
class WindowRegistry;

// The rules for one control, whatever window it lies in.
void setControlCaption(QObject& control, const std::string& text);
std::string controlCaption(const QObject& control);
void setControlEnabled(QObject& control, bool enabled);
bool controlEnabled(const QObject& control);
void setControlVisible(QObject& control, bool visible);
bool controlVisible(const QObject& control);

// A label's size in a picture box's user units as its caption and font make it.
BoxExtent labelExtentInBox(const QLabel& label, const PictureBox& box);

class WidgetControls {
public:
    // windows: the program's windows, for names of other windows; null when there are none.
    explicit WidgetControls(QWidget& window, WindowRegistry* windows = nullptr);

    // The window's designed controls by name; indexed labels become label arrays.
    void adopt(const std::map<std::string, QWidget*>& designed);

    // The control of that name, or null when nothing answers to it (no error).
    QObject* find(const std::string& name) const;
    QWidget* widget(const std::string& name) const;
    QAction* action(const std::string& name) const;
    PictureBox* pictureBox(const std::string& name) const;
    QLabel* label(const std::string& name) const;
    // A label array ("lblRL"), for elements created at run time.
    ControlArray<QLabel>& labelArray(const std::string& array);

    void setCaption(const std::string& name, const std::string& text);
    std::string caption(const std::string& name) const;
    void setEnabled(const std::string& name, bool enabled);
    bool isEnabled(const std::string& name) const;
    void setVisible(const std::string& name, bool visible);
    bool isVisible(const std::string& name) const;
    void setFontStyle(const std::string& name, bool bold, bool underline);
    void setFontSize(const std::string& name, double points);
    void setFocus(const std::string& name);

    // Places in twips; a window by its outer place, a control in its container.
    void setHeight(const std::string& name, int twips);
    void setBounds(const std::string& name, int left, int top, int width, int height);
    ControlBounds controlBounds(const std::string& name) const;
    void setLeft(const std::string& name, double twips);
    void setTop(const std::string& name, double twips);

    // Picture boxes and the labels in them.
    void cls(const std::string& box);
    void setUserScale(const std::string& box, double left, double top, double width, double height);
    Surface* surface(const std::string& box);
    void placeInBox(const std::string& label, const std::string& box, double left, double top, double width,
                    double height);
    BoxExtent labelSizeInBox(const std::string& label, const std::string& box) const;

    // Elements of label arrays made and dropped at run time: a new element looks like
    // the array's first (font, colours, background, alignment, frame, pointer), in the
    // same container and hidden; only elements made at run time are dropped.
    void loadControl(const std::string& element);
    void unloadControl(const std::string& element);

private:
    // The control, or an error.
    QObject* known(const std::string& name) const;

    QWidget& window_;
    WindowRegistry* windows_;
    std::map<std::string, QPointer<QWidget>> designed_;
    std::map<std::string, ControlArray<QLabel>> labelArrays_;
};

}  // namespace ft
