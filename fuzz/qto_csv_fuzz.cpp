// Any bytes as a comma-separated file for Qualto: the reader must neither crash nor
// break the state.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "tests/support/qualto/qto_reader_invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = ft::fuzzing::inputPath(".csv");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ft::fuzzing::require(ft::qto::reader_checks::checkCsv(bytes, path));
    return 0;
}
