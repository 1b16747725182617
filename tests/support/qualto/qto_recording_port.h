/*
 * Wraps the shared RecordingControls: each control change is forwarded to the base and also
 * appended as one line of text to calls, so a test can check both the final state and the order.
 * Messages are stored and answered from the scripted answers queue, check marks go to their own
 * map, and the main window's procedures only record their names. The constructor hands qualtoHas
 * to the base as knownControls.
 */
#pragma once
// A port of Qualto's windows that records everything as the shared recording controls
// do, plus every call in order, and answers messages as scripted.
#include <map>
#include <string>
#include <vector>

#include "qualto/windows/core/frm_data_general_design.h"
#include "qualto/windows/core/frm_data_in_design.h"
#include "qualto/windows/core/frm_help_qto_design.h"
#include "qualto/windows/core/frm_paste_design.h"
#include "qualto/windows/core/frm_qto_design.h"
#include "qualto/windows/core/frm_start_design.h"
#include "qualto/windows/core/mapping_dialog.h"
#include "qualto/data/core/menu_tree.h"
#include "qualto/windows/core/options_dialog.h"
#include "qualto/data/core/qto_window_port.h"
#include "grain_tools/core/grain_check_design.h"
#include "tests/support/recording_controls.h"

namespace ft::qto {

// The names of the second program's windows: the main window's controls, menus and
// items, its other windows, and their controls by "frmPaste.cmdOK".
inline bool qualtoHas(const std::string& name) {
    // A window's name and a function that returns its design; the table is built once as a
    // function-local static.
    struct Window {
        const char* name;
        const WindowDesign* (*design)();  // null: its controls are never named from here
    };
    static const Window kWindows[] = {
        {"frmQTO", [] { return &frmQtoDesign(); }},
        {"frmStart", [] { return &frmStartDesign(); }},
        {"frmOptions", [] { return &frmOptionsDesign(); }},
        {"frmMapping", [] { return &frmMappingDesign(); }},
        {"frmHelp_QTO", [] { return &frmHelpQtoDesign(); }},
        {"frmPaste", [] { return &frmPasteDesign(); }},
        {"frmDATA_GENERAL", [] { return &frmDataGeneralDesign(); }},
        {"frmDATA_IN", [] { return &frmDataInDesign(); }},
        {"frmDATA_HLP", nullptr},
        {"frmXYCheck", [] { return &crystalCheckDesign(); }},
        {"frmXYCheckGENERAL", [] { return &dataCheckDesign(); }},
    };
    // With no dot, substr(0, npos) gives the whole name, and the loop then answers true for any
    // listed window.
    const auto dot = name.find('.');
    const std::string window = name.substr(0, dot);
    // A name without the "frm" prefix is looked up among frmQTO's controls, its menus and its menu
    // items.
    if (name.rfind("frm", 0) != 0)
        return frmQtoDesign().find(name) || findMenu(name) || findMenuItem(name);
    for (const Window& w : kWindows) {
        if (window != w.name) continue;
        if (dot == std::string::npos) return true;
        const std::string control = name.substr(dot + 1);
        // "frmQTO.x" is answered as the bare name x, so main-window controls are known both with
        // and without the prefix.
        if (window == "frmQTO") return qualtoHas(control);
        // For example "frmPaste.cmdOK" splits into "frmPaste" and "cmdOK", which is looked up in
        // frmPasteDesign(). For frmDATA_HLP the null design makes every "frmDATA_HLP.x" unknown,
        // while the bare name is known.
        return w.design && w.design()->find(control) != nullptr;
    }
    return false;
}

class RecordingQtoPort : public RecordingControls<QtoWindowPort> {
    using Base = RecordingControls<QtoWindowPort>;

public:
    RecordingQtoPort() { knownControls = qualtoHas; }

    // Every call in order: "caption lblWhat(0)=...", "enabled cmdSimplex=1",
    // "visible frmQTO=1", "bold lblRMS=1", "height Shape1=852", "cls pictSPE",
    // "Plot_Cumm", "message".
    std::vector<std::string> calls;

    // OK when no answer is scripted, whatever the buttons.
    MsgAnswer message(const MessageRequest& r) override {
        messages.push_back(r);
        calls.push_back("message");
        // The message is stored and recorded before the answer is chosen; scripted answers are
        // used in order, one per message.
        if (answers.empty()) return MsgAnswer::OK;
        const MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    void setCaption(const std::string& c, const std::string& t) override {
        Base::setCaption(c, t);
        calls.push_back("caption " + c + "=" + t);
    }
    void setEnabled(const std::string& c, bool e) override {
        Base::setEnabled(c, e);
        calls.push_back("enabled " + c + "=" + (e ? "1" : "0"));
    }
    void setVisible(const std::string& c, bool v) override {
        Base::setVisible(c, v);
        calls.push_back("visible " + c + "=" + (v ? "1" : "0"));
    }
    void setFontStyle(const std::string& c, bool b, bool u) override {
        // Only the bold flag goes into the call text; underline changes reach the base but leave
        // no trace in calls.
        Base::setFontStyle(c, b, u);
        calls.push_back("bold " + c + "=" + (b ? "1" : "0"));
    }
    bool isBold(const std::string& c) const override {
        // The lookup uses the key from known(c); a control with no stored style reads as not bold.
        auto it = fontStyles.find(known(c));
        return it != fontStyles.end() && it->second.first;
    }
    void setHeight(const std::string& c, int twips) override {
        Base::setHeight(c, twips);
        calls.push_back("height " + c + "=" + std::to_string(twips));
    }
    // Clearing a picture box changes no recorded control state; it only leaves a "cls" line.
    void cls(const std::string& box) override { calls.push_back("cls " + known(box)); }

    // Check marks of menu items: "checked mnuCalcItem(2)=1".
    std::map<std::string, bool> checked;
    void setChecked(const std::string& item, bool on) override {
        // The map is keyed by known(item), while the call text keeps the item name as the caller
        // gave it.
        checked[known(item)] = on;
        calls.push_back("checked " + item + "=" + (on ? "1" : "0"));
    }
    bool isChecked(const std::string& item) const override {
        auto it = checked.find(known(item));
        return it != checked.end() && it->second;
    }
    void setLeft(const std::string& c, double twips) override {
        Base::setLeft(c, twips);
        // The call text truncates the position to an int, so 120.7 twips is written as "left
        // x=120"; the base receives the full double.
        calls.push_back("left " + c + "=" + std::to_string(static_cast<int>(twips)));
    }
    void setTop(const std::string& c, double twips) override {
        Base::setTop(c, twips);
        calls.push_back("top " + c + "=" + std::to_string(static_cast<int>(twips)));
    }

    // The main window's public procedures, recorded by name.
    void Re_Order_TextBox() override { calls.push_back("Re_Order_TextBox"); }
    void InitComponentPlot() override { calls.push_back("InitComponentPlot"); }
    void Calc_Differences() override { calls.push_back("Calc_Differences"); }
    void Plot_Cumm() override { calls.push_back("Plot_Cumm"); }
    void Plot_Spe() override { calls.push_back("Plot_Spe"); }
    void Plot_Bar() override { calls.push_back("Plot_Bar"); }
    void SP_calc_SIMPLEX() override { calls.push_back("SP_calc_SIMPLEX"); }
    void SP_calc_USER() override { calls.push_back("SP_calc_USER"); }
    void SP_calc_DATA() override { calls.push_back("SP_calc_DATA"); }
    void Rhomb_Plot() override { calls.push_back("Rhomb_Plot"); }
    void Redraw_Rhomb() override { calls.push_back("Redraw_Rhomb"); }
    void Redraw_Rhomb_PREVIOUS() override { calls.push_back("Redraw_Rhomb_PREVIOUS"); }
    void Redraw_Tri() override { calls.push_back("Redraw_Tri"); }
    void Clear_Simplex() override { calls.push_back("Clear_Simplex"); }
    void Fix_Previous_Values() override { calls.push_back("Fix_Previous_Values"); }
    void Simplex() override { calls.push_back("Simplex"); }
    void sim900() override { calls.push_back("sim900"); }
    void X__Random() override { calls.push_back("X__Random"); }
    void Mapping() override { calls.push_back("Mapping"); }

    // The calls whose text starts with the prefix, in order.
    std::vector<std::string> callsStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& c : calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }
};

}  // namespace ft::qto
