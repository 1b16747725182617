#include "sarvel/sample/core/sample_model.h"

namespace ft {

std::optional<MineralChoice> mineralChoice(int mineralIndex) {
    switch (mineralIndex) {
    case kApatite: return MineralChoice{3, "apa"};
    case kZircon: return MineralChoice{4, "zir"};
    case kSphene: return MineralChoice{5, "tit"};
    case kOtherMineral: return MineralChoice{1, "min"};
    default: return std::nullopt;
    }
}

MineralChoice mineralFiles(int mineralIndex) {
    return mineralChoice(mineralIndex).value_or(MineralChoice{1, "min"});
}

short mineralIndexFor(const std::string& mineralName) {
    if (mineralName == "Apatite") return kApatite;
    if (mineralName == "Zircon") return kZircon;
    if (mineralName == "Sphene") return kSphene;
    return kOtherMineral;
}

short glassIndexFor(const std::string& glassName) {
    if (glassName == "CN_1") return 1;
    if (glassName == "CN_2") return 2;
    if (glassName == "CN_5") return 3;
    if (glassName == "NBS_962") return 5;
    if (glassName == "NBS_963") return 6;
    if (glassName == "Activation") return kActivationGlass;
    return kOwnGlass;
}

}  // namespace ft
