#pragma once
// The main window as designed: every control with its name, kind, container, place
// (twips, relative to its container), design caption, visibility, font, colours and
// mouse pointer. The window is built from this table, the load routine moves some of
// the controls, and tests check the layout without a window.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.h"

namespace ft {

enum class ControlKind { Picture, Label, Frame, TextBox, Line, Shape };
enum class MousePointer { Default, Cross, IBeam };
enum class TextAlign { Left, Right, Center };

struct FontDesign {
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool operator==(const FontDesign&) const = default;
};

struct ControlDesign {
    std::string name;    // "lblData(3)", "pictXY"
    ControlKind kind = ControlKind::Label;
    std::string parent;  // "" the window, else a frame or picture box
    int left = 0, top = 0, width = 0, height = 0;  // twips; a line: from (left, top) to (width, height)
    std::string caption;
    bool visible = true;
    FontDesign font;
    std::optional<Rgb> foreColor;  // nullopt: the window-text colour
    std::optional<Rgb> backColor;  // nullopt: the window colour (white)
    bool border = false;
    bool wordWrap = false;
    bool transparent = false;  // a label that lets the drawing under it show
    TextAlign align = TextAlign::Left;
    MousePointer pointer = MousePointer::Default;
    int lineWidth = 1;  // lines, pixels
    std::string toolTip;
};

// Window size in twips: the outer size, and the client area below the menu bar that
// holds the controls. The client area reaches 60 twips lower than the outer size
// leaves room for, so that the spectrum's axis prompt under the histogram (two lines)
// stays clear of the bottom edge.
inline constexpr int kMainWindowWidth = 11400;
inline constexpr int kMainWindowHeight = 8800;
inline constexpr int kMainClientWidth = 11280;
inline constexpr int kMainClientHeight = 8160;

// Every control, containers before what they hold, in stacking order (later ones lie
// above earlier ones of the same container).
const std::vector<ControlDesign>& mainWindowDesign();
const ControlDesign* findDesign(const std::string& name);

// Colours of the design.
inline constexpr Rgb kCaptionBlue = Rgb::fromRgb(0, 0, 255);
inline constexpr Rgb kWarningRed = Rgb::fromRgb(255, 0, 0);
inline constexpr Rgb kEntryYellow = Rgb::fromRgb(255, 255, 0);

}  // namespace ft
