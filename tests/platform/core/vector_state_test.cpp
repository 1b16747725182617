#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/vector_state.h"

namespace ft {
namespace {

// Clearing the upper register halves runs on any processor and changes no value.
TEST(VectorState, ClearingChangesNoValue) {
    volatile double x = 0.75;
    const double before = std::exp(-x * x / 2);
    clearUpperVectorState();
    clearUpperVectorState();
    EXPECT_EQ(std::exp(-x * x / 2), before);
    EXPECT_EQ(x, 0.75);
}

}  // namespace
}  // namespace ft
