/*
 * Maps a mineral index to the file-dialog filter and extension of that mineral's data files.
 */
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
    // An index outside the four cases gets filter 1 and "min", the same as another mineral.
    return mineralChoice(mineralIndex).value_or(MineralChoice{1, "min"});
}

}  // namespace ft
