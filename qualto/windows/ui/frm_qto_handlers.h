#pragma once
// The main window's event handlers by group. Each group connects its controls in its
// own file; the window connects every group once, when it is created.
#include <string>

namespace ft::qto {

class FrmQto;

// Calculate SIMPLEX, Clear, Ps --> Pu, the warnings' "?" buttons, RANDOM and Previous
// Parameters (frm_qto_result_buttons.cpp).
void connectResultButtons(FrmQto& window);
// Clicks into the rhomb, the percentage bar, the three bars, the triangle, the
// cumulative diagram and the spectrum (frm_qto_diagram_clicks.cpp).
void connectDiagramClicks(FrmQto& window);
// Enter in, and leaving, the parameter boxes (frm_qto_typed_entry.cpp).
void connectTypedEntry(FrmQto& window);

// Edit items 1 to 4: the result texts for the clipboard (frm_qto_result_texts.cpp).
void copyResultText(FrmQto& window, int index);
// Import items 2 (Yale/BINOMFIT) and 3 (MacTrack) after their dialog
// (frm_qto_imports.cpp); whether a data set was loaded.
bool importYaleFile(FrmQto& window, const std::string& path);
bool importMacTrackFile(FrmQto& window, const std::string& path);

}  // namespace ft::qto
