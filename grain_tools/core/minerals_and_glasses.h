#pragma once
// The minerals and glasses as the sample files name them (Mineral_Name, Glass_Name)
// and both programs number them (Mineral_Index, Glass_Index).
#include <string>

namespace ft {

// Mineral_Index codes.
inline constexpr short kApatite = 1;
inline constexpr short kZircon = 2;
inline constexpr short kSphene = 3;
inline constexpr short kOtherMineral = 4;  // any other mineral name

// Glass_Index codes: 1 to 6 the glasses of the zeta method, among them the user's own
// glass (its name in Special_Glass); 7 the activation method, which has no glass.
inline constexpr short kFirstZetaGlass = 1;
inline constexpr short kOwnGlass = 4;
inline constexpr short kLastZetaGlass = 6;
inline constexpr short kActivationGlass = 7;

// "Apatite" 1, "Zircon" 2, "Sphene" 3, anything else 4 (exact, case-sensitive).
short mineralIndexFor(const std::string& mineralName);
// "CN_1" 1, "CN_2" 2, "CN_5" 3, "NBS_962" 5, "NBS_963" 6, "Activation" 7, else 4.
short glassIndexFor(const std::string& glassName);

// The names of those codes: "Apatite", "Zircon", "Sphene" for 1 to 3; "" otherwise.
std::string mineralNameFor(int mineralIndex);
// "CN_1", "CN_2", "CN_5", "NBS_962", "NBS_963", "Activation" for 1, 2, 3, 5, 6, 7; ""
// for the own glass (its name is the user's) and any other index.
std::string glassNameFor(int glassIndex);

}  // namespace ft
