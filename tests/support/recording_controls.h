#pragma once
// A control port that records everything and answers messages as scripted, for the
// tests of procedures that work on a window's controls by name. Base is ControlPort or
// a program's port built on it (RecordingPort adds the first program's procedures).
//
// Every name is checked against the names the test says the window has (knownControls):
// a name the window does not know throws std::out_of_range, as the window itself would,
// and so does every name while the test has declared none.
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/control_design.h"
#include "platform/core/control_port.h"
#include "platform/core/recording_surface.h"

namespace ft {

// The names of a window made from its design table, for knownControls.
inline std::function<bool(const std::string&)> namesOf(const WindowDesign& design) {
    return [&design](const std::string& name) { return design.find(name) != nullptr; };
}

template <class Base = ControlPort>
class RecordingControls : public Base {
public:
    std::vector<MessageRequest> messages;
    std::deque<MsgAnswer> answers;  // popped per message; OK / the default button when empty
    std::map<std::string, std::string> captions;
    std::map<std::string, bool> enabled;
    std::map<std::string, bool> visible;
    std::map<std::string, std::pair<bool, bool>> fontStyles;  // bold, underline
    std::vector<std::string> calls;  // "beep", "repaint", "cls pictXY" and the program's
                                     // procedures in call order
    std::map<std::string, int> heights;
    std::map<std::string, std::vector<int>> bounds;        // left, top, width, height
    std::map<std::string, std::vector<double>> userScales; // left, top, width, height
    std::map<std::string, double> fontSizes;

    // The names the window has; unset, none.
    std::function<bool(const std::string&)> knownControls;
    // Declares the names the window has as a list.
    void knowControls(std::set<std::string> names) {
        knownControls = [names = std::move(names)](const std::string& n) { return names.count(n) > 0; };
    }

    MsgAnswer message(const MessageRequest& r) override {
        messages.push_back(r);
        if (!answers.empty()) {
            MsgAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        switch (r.buttons) {
        case MsgButtons::OK: return MsgAnswer::OK;
        case MsgButtons::OKCancel: return r.defaultButton == 2 ? MsgAnswer::Cancel : MsgAnswer::OK;
        case MsgButtons::YesNo: return r.defaultButton == 2 ? MsgAnswer::No : MsgAnswer::Yes;
        case MsgButtons::YesNoCancel:
            return r.defaultButton == 3 ? MsgAnswer::Cancel : r.defaultButton == 2 ? MsgAnswer::No : MsgAnswer::Yes;
        }
        return MsgAnswer::OK;
    }
    void beep() override { calls.push_back("beep"); }
    void setCaption(const std::string& c, const std::string& t) override { captions[known(c)] = t; }
    std::string caption(const std::string& c) const override {
        auto it = captions.find(known(c));
        return it == captions.end() ? std::string() : it->second;
    }
    void setEnabled(const std::string& c, bool e) override { enabled[known(c)] = e; }
    bool isEnabled(const std::string& c) const override {
        auto it = enabled.find(known(c));
        return it != enabled.end() && it->second;
    }
    void setVisible(const std::string& c, bool v) override { visible[known(c)] = v; }
    void setFontStyle(const std::string& c, bool b, bool u) override { fontStyles[known(c)] = {b, u}; }
    void repaint() override { calls.push_back("repaint"); }
    void cls(const std::string& c) override { calls.push_back("cls " + known(c)); }
    void setHeight(const std::string& c, int twips) override { heights[known(c)] = twips; }
    void setBounds(const std::string& c, int l, int t, int w, int h) override { bounds[known(c)] = {l, t, w, h}; }
    void setUserScale(const std::string& c, double l, double t, double w, double h) override {
        userScales[known(c)] = {l, t, w, h};
    }
    void setFontSize(const std::string& c, double points) override { fontSizes[known(c)] = points; }

    // One recording surface per picture box, created on first use.
    std::map<std::string, RecordingSurface> surfaces;
    std::map<std::string, std::vector<double>> boxPlaces;  // label -> left, top, width, height (user units)
    std::map<std::string, std::string> boxOfLabel;         // label -> picture box
    Surface* surface(const std::string& box) override { return &surfaces[known(box)]; }
    void placeInBox(const std::string& label, const std::string& box, double l, double t, double w,
                    double h) override {
        boxPlaces[known(label)] = {l, t, w, h};
        boxOfLabel[label] = known(box);
    }

    // Label sizes: an entry of labelSizes when there is one, else the box's metrics
    // (width per character of the caption, height), else {0, 0}.
    std::map<std::string, BoxExtent> labelSizes;
    std::map<std::string, BoxExtent> labelMetrics;  // box -> width per character, height
    BoxExtent labelSizeInBox(const std::string& label, const std::string& box) const override {
        if (auto it = labelSizes.find(known(label)); it != labelSizes.end()) return it->second;
        auto m = labelMetrics.find(known(box));
        if (m == labelMetrics.end()) return {};
        // Characters, not bytes: "\xC2\xB5m" is two.
        double chars = 0;
        for (unsigned char c : caption(label))
            if ((c & 0xC0) != 0x80) chars += 1;
        return {chars * m->second.width, m->second.height};
    }
    // Control-array elements loaded at run time and not unloaded, and the counts of both.
    std::set<std::string> loadedControls;
    int loads = 0, unloads = 0;
    void loadControl(const std::string& element) override {
        ++loads;
        loadedControls.insert(element);
        visible[element] = false;
    }
    void unloadControl(const std::string& element) override {
        if (loadedControls.erase(element) == 0) return;
        ++unloads;
        visible.erase(element);
        captions.erase(element);
        boxPlaces.erase(element);
        boxOfLabel.erase(element);
    }
    std::string focused;
    void setFocus(const std::string& c) override { focused = known(c); }
    // Places read back: an entry of rects (tests seed them; setLeft and setTop move
    // them), else the last setBounds, else all 0.
    std::map<std::string, ControlBounds> rects;
    ControlBounds controlBounds(const std::string& c) const override {
        if (auto it = rects.find(known(c)); it != rects.end()) return it->second;
        if (auto it = bounds.find(c); it != bounds.end() && it->second.size() == 4)
            return {double(it->second[0]), double(it->second[1]), double(it->second[2]), double(it->second[3])};
        return {};
    }
    void setLeft(const std::string& c, double twips) override {
        rects[c] = controlBounds(c);
        rects[c].left = twips;
    }
    void setTop(const std::string& c, double twips) override {
        rects[c] = controlBounds(c);
        rects[c].top = twips;
    }
    bool isVisible(const std::string& c) const override {
        auto it = visible.find(known(c));
        return it != visible.end() && it->second;
    }

protected:
    // The name itself; one the window does not have (nor loaded at run time) throws.
    const std::string& known(const std::string& name) const {
        if (loadedControls.count(name)) return name;
        if (!knownControls) throw std::out_of_range("the test declares no control names, not even '" + name + "'");
        if (!knownControls(name)) throw std::out_of_range("the window has no control named '" + name + "'");
        return name;
    }
};

}  // namespace ft
