#include "grain_tools/core/minerals_and_glasses.h"

#include <array>

namespace ft {

namespace {
constexpr std::array<const char*, 4> kMineralNames{"", "Apatite", "Zircon", "Sphene"};
constexpr std::array<const char*, 8> kGlassNames{"", "CN_1", "CN_2", "CN_5", "", "NBS_962", "NBS_963", "Activation"};
}  // namespace

short mineralIndexFor(const std::string& mineralName) {
    for (short i = kApatite; i <= kSphene; ++i)
        if (mineralName == kMineralNames[static_cast<std::size_t>(i)]) return i;
    return kOtherMineral;
}

short glassIndexFor(const std::string& glassName) {
    for (short i = kFirstZetaGlass; i <= kActivationGlass; ++i)
        if (i != kOwnGlass && glassName == kGlassNames[static_cast<std::size_t>(i)]) return i;
    return kOwnGlass;
}

std::string mineralNameFor(int mineralIndex) {
    return mineralIndex >= kApatite && mineralIndex <= kSphene ? kMineralNames[static_cast<std::size_t>(mineralIndex)] : "";
}

std::string glassNameFor(int glassIndex) {
    return glassIndex >= kFirstZetaGlass && glassIndex <= kActivationGlass ? kGlassNames[static_cast<std::size_t>(glassIndex)]
                                                                           : "";
}

}  // namespace ft
