#pragma once
// The statistics windows as designed: each control's kind, name, container, place and
// size in twips (relative to its container), caption and shown state. The windows are
// built from these tables; tests check the layouts without a window.
#include <string>
#include <vector>

namespace ft {

enum class StatControlKind { Label, Frame, TextBox, Button, Grid, Picture, Shape, Line };

struct StatControl {
    StatControlKind kind = StatControlKind::Label;
    std::string name;
    std::string parent;  // "" the window, else a frame
    int left = 0, top = 0, width = 0, height = 0;  // a line: from (left, top) to (width, height)
    std::string caption;
    bool visible = true;
    bool wordWrap = false;
    int colour = -1;  // palette colour of a line or shape, -1 none
    int lineWidth = 1;
};

struct StatWindowDesign {
    std::string name;     // frmCHI_SQ
    std::string caption;  // the title bar
    int clientWidth = 0, clientHeight = 0;
    std::vector<StatControl> controls;  // containers before what they hold
};

const StatWindowDesign& chiSquareDesign();
const StatWindowDesign& accumulationDesign();
const StatWindowDesign& pearsonDesign();

// The control of that name, or nullptr.
const StatControl* findControl(const StatWindowDesign& w, const std::string& name);

// Layout faults: a name used twice, a container named after its content or unknown, a
// control (not a line) reaching outside its container or the client area. Empty when
// the table is sound.
std::vector<std::string> designFaults(const StatWindowDesign& w);

}  // namespace ft
