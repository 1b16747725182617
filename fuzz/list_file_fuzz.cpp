// Any bytes as the summary table's list file: the reader must neither crash nor change anything when it
// refuses the file, and a sample it takes must be one the program can hold.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "tests/sarvel/exchange/core/import_invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = ft::fuzzing::inputPath(".txt");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ft::fuzzing::require(ft::import_checks::checkListFile(bytes, path));
    return 0;
}
