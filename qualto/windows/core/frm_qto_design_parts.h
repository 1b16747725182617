#pragma once
// The parts of the main window's design table, one function per block of controls;
// frm_qto_design.cpp puts them together in stacking order.
#include "qualto/windows/core/frm_qto_design.h"
#include "qualto/diagrams/core/qto_palette.h"
#include "platform/core/design_table.h"

namespace ft::qto::frm_qto_design {

inline constexpr FontDesign kWindowFont{8.25, false, false, kSystemFace};
inline constexpr FontDesign kBoldFont{8.25, true, false, kSystemFace};
inline constexpr Rgb kHintGrey = QBColor(kGrey);
inline constexpr Rgb kShadeGrey = Rgb::fromRgb(224, 224, 224);
inline constexpr Rgb kLightOrange = Rgb::fromRgb(255, 204, 153);
inline constexpr Rgb kRedArrow = QBColor(kLightRed);
inline constexpr Rgb kGreenArrow = Rgb::fromRgb(0, 160, 0);

// Text line of a label, twips.
inline constexpr int kLineHeight = 240;

void sampleInformation(design::Table& t);
void rhombDiagram(design::Table& t);
void triangleDiagram(design::Table& t);
void userParameters(design::Table& t);
void userMisfits(design::Table& t);
void simplexResults(design::Table& t);
void ageDiagrams(design::Table& t);
void randomSearch(design::Table& t);
void mappingProgress(design::Table& t);
void hiddenBars(design::Table& t);

}  // namespace ft::qto::frm_qto_design
