#pragma once
// The main window's own steps on its controls, through the port: what its load sets
// up, what every activation does, and the second-file description of its info panel.
#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft {

// The load routine's steps on controls: menus, the zeta window's button, the geometry
// factor, the age frame by the settings, the scale strips and the spectrum, histogram
// and length boxes with their user scales, the hidden info panel. (The window sizes
// and centres itself and sets the current folder and its mouse pointers.)
void loadMainWindow(Adatok1& s, MainWindowPort& port);

// Every activation: ticks on the X-Y scale strips, the length plot when lengths are
// loaded, the pending recalculation, the zeta label's style.
void activateMainWindow(Adatok1& s, MainWindowPort& port);

// The right-button message of the info panel.
MessageRequest secondFileDescription(const Adatok1& s);

// The spectrum boxes' place after the load: narrower than designed.
inline constexpr int kSpectrumWidth = 4550;
inline constexpr int kSpectrumStripHeight = 100;  // pictSPscale, pictBARscale, pictVertBar width
inline constexpr int kBarHeight = 1950;
inline constexpr double kSpectrumScaleTop = 220;

}  // namespace ft
