#pragma once
// Whole-sample results and the chi-square work values.
namespace ft {
struct Sample_Stats {
};
struct Age_Statistics {
};
struct Chi_Square_Work {
};
}  // namespace ft
