// Every clipboard text of the fuzz corpus through the grain-table parser.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "grain_table_invariants.h"

namespace ft {
namespace {

TEST(GrainTableCorpus, EveryTextKeepsTheInvariants) {
    const std::filesystem::path dir =
        std::filesystem::path(FT_TEST_DATA_DIR) / ".." / ".." / "fuzz" / "corpus" / "grain_table";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        EXPECT_EQ(grain_table_checks::checkGrainTable(bytes.str()), "") << entry.path();
        ++files;
    }
    EXPECT_GE(files, 10);
}

}  // namespace
}  // namespace ft
