#pragma once
// A window as designed: every control with its name, kind, container, place (twips,
// relative to its container), design caption, visibility, font, colours and mouse
// pointer. A window is built from its table, its load routine may move controls, and
// tests check the layout without a window.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/palette.h"
#include "platform/core/surface.h"

namespace ft {

enum class ControlKind {
    Picture,       // a drawing surface (picture box)
    Image,         // a picture the window puts in; no drawing of its own
    Label,
    Frame,         // a container with an optional caption
    TextBox,
    Line,          // from (left, top) to (width, height)
    Shape,         // a filled square
    Button,
    CheckBox,
    OptionButton,  // one of a group: the option buttons of one container
    ComboBox,
    ListBox,
    Tabs,          // a container of pages, one per tab caption
    Grid,
};
enum class MousePointer { Default, Cross, IBeam };
enum class TextAlign { Left, Right, Center };
enum class VerticalAlign { Top, Middle };

// The platform's dialog face: a design font with this face follows the system.
inline constexpr std::string_view kSystemFace{};

struct FontDesign {
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    std::string_view face = "Arial";
    bool operator==(const FontDesign&) const = default;
};

// The font a design row names, as drawings and text metrics take it.
FontSpec fontSpecOf(const FontDesign& font);

struct ControlDesign {
    std::string name;    // "lblData(3)", "pictXY"
    ControlKind kind = ControlKind::Label;
    std::string parent;  // "" the window, else a frame, picture box or tabs control
    int page = 0;        // in a tabs control: the page it lies on
    int left = 0, top = 0, width = 0, height = 0;  // twips; a line: from (left, top) to (width, height)
    std::string caption;
    bool visible = true;
    bool enabled = true;
    FontDesign font;
    std::optional<Rgb> foreColor;  // nullopt: the window-text colour
    std::optional<Rgb> backColor;  // nullopt: the window's own colour
    bool border = false;
    bool wordWrap = false;
    bool transparent = false;  // a label that lets the drawing under it show
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    MousePointer pointer = MousePointer::Default;
    int lineWidth = 1;  // lines, pixels
    std::string toolTip;

    // Buttons: Enter presses the default button of a window, Escape its cancel button.
    bool isDefault = false;
    bool isCancel = false;
    // Check boxes: 0 unchecked, 1 checked, 2 greyed; option buttons: 1 chosen.
    int value = 0;
    // Combo and list boxes: the list and the chosen item (-1 none); tabs: the captions
    // of the pages.
    std::vector<std::string> items;
    int listIndex = -1;
    // Grids: rows and columns, the fixed (heading) ones included.
    int rows = 0, cols = 0;
    // Keyboard order among the controls of the window (-1: the order of the table).
    int tabIndex = -1;

    // Siblings this control lies over or under by design; any other overlap of shown
    // siblings is a fault of the table.
    std::vector<std::string> mayOverlap;
    // A container the load routine widens before it is first shown: its controls may
    // reach this width (twips; 0: only its designed width).
    int loadWidth = 0;
};

// Left, top, width and height of a control, in twips.
struct ControlBounds {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const ControlBounds&) const = default;
};

// A size of a window's client area in twips.
struct TwipsSize {
    int width = 0, height = 0;
    bool operator==(const TwipsSize&) const = default;
};

struct WindowDesign {
    std::string name;     // "frmMain"
    std::string caption;  // the design caption (title)
    // The client area's sizes, the designed one first; a window that shows one part of
    // itself or another by its size has more than one. Every control lies inside the
    // window in one of them.
    std::vector<TwipsSize> sizes;
    std::optional<Rgb> backColor;  // nullopt: the system's window colour
    std::vector<ControlDesign> controls;  // containers before what they hold, in stacking order

    const ControlDesign* find(std::string_view control) const;
};

}  // namespace ft
