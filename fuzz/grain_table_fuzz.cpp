// Any bytes as the clipboard's grain table: the parser must neither crash nor paste a
// part of a refused text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "tests/grain_tools/core/grain_table_invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ft::fuzzing::require(ft::grain_table_checks::checkGrainTable(text));
    return 0;
}
