// The fuzz target's seed corpus replayed through its check in the ordinary build: the good files
// read and read back after writing, the bad ones are refused with a reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace probclass {
// probclass_fuzz.cpp
std::string CheckDataFileBytes(std::string_view bytes);
}  // namespace probclass

namespace {

TEST(DataFileCorpus, EveryFileIsReadOrRefusedAndWhatIsReadIsWrittenBackTheSame) {
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(PROBCLASS_CORPUS_DIR)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(probclass::CheckDataFileBytes(bytes.str()), "") << entry.path();
    ++files;
  }
  EXPECT_GT(files, 0u) << "no corpus in " << PROBCLASS_CORPUS_DIR;
}

}  // namespace
