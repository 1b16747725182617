#include "sarvel/main_window/core/window_menus.h"

#include "platform/core/command_failure.h"

namespace ft {

const char* calcItemWindow(int index) {
    switch (index) {
        case 0: return "frmAge";
        case 1: return "frmAge_Acti";
        case 2: return "frmZeta";
        case 4: return "frmCHI_SQ";
        default: return nullptr;
    }
}

const char* plotItemWindow(int index) {
    switch (index) {
        case 0: return "frmXYOptions";
        case 1: return "frmRADOptions";
        case 2: return "frmSpectOptions";
        case 3: return "frmLenOptions";
        case 5: return "frmAccu";
        case 6: return "frmPearson";
        default: return nullptr;
    }
}

void mnuReject_Click(MenuContext& c) { c.host.showWindow("frmReject"); }

void mnuCalcItem_Click(MenuContext& c, int index) {
    const char* window = calcItemWindow(index);
    if (!window) return;
    try {
        c.host.showWindow(window);
    } catch (const CommandFailure&) {
        // A calculator that cannot be shown ends the command without a word.
    }
}

void mnuSetItem_Click(MenuContext& c, int index) {
    if (index == 0) c.host.showWindow("frmSettings");
}

void mnuPlotItem_Click(MenuContext& c, int index) {
    const char* window = plotItemWindow(index);
    if (!window) return;
    // The skewness-kurtosis diagram is drawn when its window loads: always a fresh one.
    if (index == 6) c.host.unloadWindow(window);
    c.host.showWindow(window);
}

}  // namespace ft
