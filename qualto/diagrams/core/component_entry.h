#pragma once
// The keyboard side of the user's parameters: a value typed into a mean, s.d. or share
// box is tested when Enter is pressed in the box or the box is left, then refused with
// a message or applied. In the two-component view an applied value moves its point on
// the rhomb (or the share's mark on the bar) and the rhomb is redrawn; in the
// three-component view the component's bar is marked, the shares are brought back to
// 100 and the triangle is redrawn.
#include "qualto/diagrams/core/frm_qto_state.h"
#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"

namespace ft::qto {

enum class ParamBox { Mean1, SD1, Percent, Mean2, SD2, Percent2, Mean3, SD3, Percent3 };

inline constexpr int kEnterKey = 13;

// The key handler of a box: any key resets the box's applied flag and disables
// cmdPrevi while the rhomb takes the box; Enter tests and applies.
void parameterKeyPress(QtoData& d, FrmQtoState& w, QtoWindowPort& port, ParamBox box, int keyAscii);
// The leave handler: applies what Enter has not applied yet (no numeric test).
void parameterLostFocus(QtoData& d, FrmQtoState& w, QtoWindowPort& port, ParamBox box);

// The box's control name ("txtMean1").
const char* paramBoxName(ParamBox box);
// Whether the box has a leave handler (txtPercent2 and txtPercent3 have none).
bool hasLeaveHandler(ParamBox box);

// The two-component placements, shared with the "Ps --> Pu" copy: the mean point and
// s.d. mark of component I or II from the boxes, and the s.d. mark alone from the
// stored mean point. Component II's mean box is rewritten from its point in "#.#".
void applyMean1(QtoData& d, QtoWindowPort& port);
void applyMean2(QtoData& d, QtoWindowPort& port);
void applySD1(QtoData& d, QtoWindowPort& port);
void applySD2(QtoData& d, QtoWindowPort& port);
// The share of component I: the bar's mark and the apex.
void applyPercent(QtoData& d, QtoWindowPort& port);

// The triangle view's rebalance after a share was typed into box: the typed box in
// "#.#", the first other box (100 - typed) times its part of the other two, the last
// box 100 minus the two. Other two both 0: they split the rest equally.
void rebalanceShares(QtoWindowPort& port, ParamBox typed);

}  // namespace ft::qto
