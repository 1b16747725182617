/*
 * On x86 with GCC or Clang, runs vzeroupper only when the processor reports AVX. Other builds get
 * an empty function.
 */
#include "platform/core/vector_state.h"

namespace ft {

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))

namespace {

// The target attribute allows this one AVX instruction without building the whole file for AVX.
__attribute__((target("avx"))) void zeroUpperHalves() { __builtin_ia32_vzeroupper(); }

bool hasAvx() {
    // The processor check runs once, on the first call.
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    return has;
}

}  // namespace

void clearUpperVectorState() {
    if (hasAvx()) zeroUpperHalves();
}

#else

void clearUpperVectorState() {}

#endif

}  // namespace ft
