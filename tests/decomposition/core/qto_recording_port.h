#pragma once
// A port of Qualto's windows that records everything, in order, and answers messages
// as scripted.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "decomposition/core/qto_window_port.h"

namespace ft::qto {

class RecordingQtoPort : public QtoWindowPort {
public:
    std::vector<MessageRequest> messages;
    std::deque<MsgAnswer> answers;  // popped per message; OK when empty
    std::map<std::string, std::string> captions;
    std::map<std::string, bool> enabled;
    std::map<std::string, bool> visible;
    std::map<std::string, bool> bold;
    std::map<std::string, int> heights;
    // Every call in order: "caption lblWhat(0)=...", "enabled cmdSimplex=1",
    // "visible frmQTO=1", "cls pictSPE", "Plot_Cumm", "message".
    std::vector<std::string> calls;

    MsgAnswer message(const MessageRequest& r) override {
        messages.push_back(r);
        calls.push_back("message");
        if (answers.empty()) return MsgAnswer::OK;
        const MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    void setCaption(const std::string& c, const std::string& t) override {
        captions[c] = t;
        calls.push_back("caption " + c + "=" + t);
    }
    std::string caption(const std::string& c) const override {
        const auto it = captions.find(c);
        return it == captions.end() ? std::string() : it->second;
    }
    void setEnabled(const std::string& c, bool e) override {
        enabled[c] = e;
        calls.push_back("enabled " + c + "=" + (e ? "1" : "0"));
    }
    bool isEnabled(const std::string& c) const override {
        const auto it = enabled.find(c);
        return it != enabled.end() && it->second;
    }
    void setVisible(const std::string& c, bool v) override {
        visible[c] = v;
        calls.push_back("visible " + c + "=" + (v ? "1" : "0"));
    }
    bool isVisible(const std::string& c) const override {
        const auto it = visible.find(c);
        return it != visible.end() && it->second;
    }
    void setBold(const std::string& c, bool b) override {
        bold[c] = b;
        calls.push_back("bold " + c + "=" + (b ? "1" : "0"));
    }
    void setHeight(const std::string& c, int twips) override {
        heights[c] = twips;
        calls.push_back("height " + c + "=" + std::to_string(twips));
    }
    void cls(const std::string& box) override { calls.push_back("cls " + box); }

    void InitComponentPlot() override { calls.push_back("InitComponentPlot"); }
    void Calc_Differences() override { calls.push_back("Calc_Differences"); }
    void Plot_Cumm() override { calls.push_back("Plot_Cumm"); }
    void Plot_Spe() override { calls.push_back("Plot_Spe"); }
    void Plot_Bar() override { calls.push_back("Plot_Bar"); }

    // The calls whose text starts with the prefix, in order.
    std::vector<std::string> callsStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& c : calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }
};

}  // namespace ft::qto
