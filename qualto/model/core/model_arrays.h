#pragma once
// The fixed-size arrays the mixture model works on: the grains, their plot copies, the
// simplex's parameter vector and the model's cumulative probabilities. The program's
// state is built from them; the model needs nothing else of it.
#include <array>

namespace ft::qto {

inline constexpr int kMaxGrains = 300;      // grains occupy slots 1..300
inline constexpr int kMaxPlotSlots = 600;   // plot copies hold slots 0..600
template <class T> using GrainArray = std::array<T, kMaxGrains + 1>;  // slot 0 unused
template <class T> using PlotArray = std::array<T, kMaxPlotSlots + 1>;

// The simplex's parameter vector, used from index 1: one component mean II, spread II;
// two components also mean I, spread I, share I (%); three components also mean III,
// spread III, share II (%); the two-mean mapping spread II, spread I, share I (%).
inline constexpr int kSimParams = 8;
using Sim_Vector = std::array<double, kSimParams + 1>;

// The model's cumulative probability at each sorted age (slots 1..N of 0..500).
inline constexpr int kCdfSlots = 500;
using CdfArray = std::array<double, kCdfSlots + 1>;

}  // namespace ft::qto
