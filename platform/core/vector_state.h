#pragma once
// The upper halves of the processor's AVX registers. Libraries built for AVX (the raster
// drawing among them) may return with those halves still in use; on many x86 processors
// every later call into legacy-SSE code, libm's exp among it, then pays a state
// transition: about 100 ns per exp where we measured, twenty times its own cost.
namespace ft {

// Clears them (vzeroupper) on a processor that has AVX; does nothing elsewhere. Call it
// before a long run of maths library calls. It changes no value: no code keeps anything
// in those halves across a function call.
void clearUpperVectorState();

}  // namespace ft
