#pragma once
// A main-window port that records everything and answers messages as scripted.
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/core/main_window_port.h"
#include "platform/core/recording_surface.h"

namespace ft {

class RecordingPort : public MainWindowPort {
public:
    std::vector<MessageRequest> messages;
    std::deque<MsgAnswer> answers;  // popped per message; OK / the default button when empty
    std::map<std::string, std::string> captions;
    std::map<std::string, bool> enabled;
    std::map<std::string, bool> visible;
    std::map<std::string, std::pair<bool, bool>> fontStyles;  // bold, underline
    std::vector<std::string> calls;  // drawing procedures in call order, "beep", "repaint",
                                     // "setINFO", "cls pictXY"
    std::map<std::string, int> heights;
    std::map<std::string, std::vector<int>> bounds;        // left, top, width, height
    std::map<std::string, std::vector<double>> userScales; // left, top, width, height
    std::map<std::string, double> fontSizes;

    MsgAnswer message(const MessageRequest& r) override;
    void beep() override { calls.push_back("beep"); }
    void setCaption(const std::string& c, const std::string& t) override { captions[c] = t; }
    std::string caption(const std::string& c) const override;
    void setEnabled(const std::string& c, bool e) override { enabled[c] = e; }
    bool isEnabled(const std::string& c) const override;
    void setVisible(const std::string& c, bool v) override { visible[c] = v; }
    void setFontStyle(const std::string& c, bool b, bool u) override { fontStyles[c] = {b, u}; }
    void repaint() override { calls.push_back("repaint"); }
    void SPcalculatePlot() override { calls.push_back("SPcalculatePlot"); }
    void XYplot() override { calls.push_back("XYplot"); }
    void RADIALplot() override { calls.push_back("RADIALplot"); }
    void setINFO() override { calls.push_back("setINFO"); }
    void SetXYParamChoices() override { calls.push_back("SetXYParamChoices"); }
    void LENplot() override { calls.push_back("LENplot"); }
    void cls(const std::string& c) override { calls.push_back("cls " + c); }
    void setHeight(const std::string& c, int twips) override { heights[c] = twips; }
    void setBounds(const std::string& c, int l, int t, int w, int h) override { bounds[c] = {l, t, w, h}; }
    void setUserScale(const std::string& c, double l, double t, double w, double h) override {
        userScales[c] = {l, t, w, h};
    }
    void setFontSize(const std::string& c, double points) override { fontSizes[c] = points; }

    // One recording surface per picture box, created on first use.
    std::map<std::string, RecordingSurface> surfaces;
    std::map<std::string, std::vector<double>> boxPlaces;  // label -> left, top, width, height (user units)
    std::map<std::string, std::string> boxOfLabel;         // label -> picture box
    Surface* surface(const std::string& box) override { return &surfaces[box]; }
    void placeInBox(const std::string& label, const std::string& box, double l, double t, double w,
                    double h) override {
        boxPlaces[label] = {l, t, w, h};
        boxOfLabel[label] = box;
    }

    // Label sizes: an entry of labelSizes when there is one, else the box's metrics
    // (width per character of the caption, height), else {0, 0}.
    std::map<std::string, BoxExtent> labelSizes;
    std::map<std::string, BoxExtent> labelMetrics;  // box -> width per character, height
    BoxExtent labelSizeInBox(const std::string& label, const std::string& box) const override;
    // Control-array elements loaded at run time and not unloaded, and the counts of both.
    std::set<std::string> loadedControls;
    int loads = 0, unloads = 0;
    void loadControl(const std::string& element) override;
    void unloadControl(const std::string& element) override;
    std::string focused;
    void setFocus(const std::string& c) override { focused = c; }
    // Places read back: an entry of rects (tests seed them; setLeft and setTop move
    // them), else the last setBounds, else all 0.
    std::map<std::string, ControlBounds> rects;
    ControlBounds controlBounds(const std::string& c) const override;
    void setLeft(const std::string& c, double twips) override { rects[c] = controlBounds(c); rects[c].left = twips; }
    void setTop(const std::string& c, double twips) override { rects[c] = controlBounds(c); rects[c].top = twips; }
    bool isVisible(const std::string& c) const override;
};

}  // namespace ft
