// Any bytes as a second data file, read for comparison and appended behind a loaded
// sample: the reader must neither crash nor break the model.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "tests/support/reader_invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = ft::fuzzing::inputPath(".apa");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ft::fuzzing::require(ft::reader_checks::checkSecondData(bytes, path));
    return 0;
}
