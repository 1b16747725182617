#pragma once
// What is loaded (Data_State) and the questions the code asks of it. The values are
// those the program has always used; 1 and 4 are not used.
namespace ft {

using Data_State_Code = int;

namespace dataState {

inline constexpr Data_State_Code kNothing = 0;                     // start-up, closing
inline constexpr Data_State_Code kSample = 2;                      // one sample (data, import, grain-age file)
inline constexpr Data_State_Code kTwoDataFiles = 3;                // a second data file appended, or amalgamated
inline constexpr Data_State_Code kSampleWithGrainAgeFile = 5;      // a grain-age file appended to a sample
inline constexpr Data_State_Code kComposite = 6;                   // a composite grain-age data set
inline constexpr Data_State_Code kCompositeWithGrainAgeFile = 7;   // a grain-age file appended to a composite
inline constexpr Data_State_Code kSampleWithComposite = 8;         // a composite appended to a sample
inline constexpr Data_State_Code kCompositeWithComposite = 9;      // a composite appended to a composite

}  // namespace dataState

// Data of more than one file (3, 5 to 9): saved through the second-file window.
constexpr bool combinesFiles(Data_State_Code s) { return s > dataState::kSample; }

// A composite loaded or appended (6 to 9): its grains carry fixed ages, no
// whole-sample statistics are computed.
constexpr bool isComposite(Data_State_Code s) { return s > dataState::kSampleWithGrainAgeFile; }

// A grain-age or composite file appended and not yet made one composite (5, 7, 8, 9).
constexpr bool hasAppendedGrainAgeFile(Data_State_Code s) {
    return s == dataState::kSampleWithGrainAgeFile || s == dataState::kCompositeWithGrainAgeFile ||
           s == dataState::kSampleWithComposite || s == dataState::kCompositeWithComposite;
}

// A composite file appended (8, 9).
constexpr bool hasAppendedComposite(Data_State_Code s) {
    return s == dataState::kSampleWithComposite || s == dataState::kCompositeWithComposite;
}

// Grain-age data combined or composite (5 to 9): kept only as a composite grain-age
// file, and grains with the ages read from a file.
constexpr bool isGrainAgeCombination(Data_State_Code s) { return isComposite(s) || hasAppendedGrainAgeFile(s); }

// The state after a grain-age file (or a composite) is appended: a sample becomes 5
// (8), a composite 7 (9); any other state is left as it is.
constexpr Data_State_Code stateAfterAppending(Data_State_Code s, bool compositeAppended) {
    if (s == dataState::kSample)
        return compositeAppended ? dataState::kSampleWithComposite : dataState::kSampleWithGrainAgeFile;
    if (s == dataState::kComposite)
        return compositeAppended ? dataState::kCompositeWithComposite : dataState::kCompositeWithGrainAgeFile;
    return s;
}

}  // namespace ft
