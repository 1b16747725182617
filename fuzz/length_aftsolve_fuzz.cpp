// Any bytes as an AFTSolve track-length file: the reader must neither crash nor change anything when it
// refuses the file, and a set it takes must be one the length panel can show.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "tests/support/length_invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = ft::fuzzing::inputPath(".len");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ft::fuzzing::require(ft::length_checks::checkAftSolve(bytes, path));
    return 0;
}
