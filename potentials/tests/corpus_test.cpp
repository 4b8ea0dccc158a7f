// The fuzz target's seed corpus replayed through its check in the ordinary build: each file is
// refused alike, or read, written and read again to the same points.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace potentials_fuzz {
std::string Check(std::string_view bytes);  // potentials_fuzz.cpp
}

namespace {

TEST(FuzzCorpus, EveryFileKeepsTheReadersPromises) {
  const std::filesystem::path folder = POTENTIALS_CORPUS_DIR;
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  bool any = false;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(potentials_fuzz::Check(bytes), "") << entry.path();
    any = true;
  }
  EXPECT_TRUE(any) << "no corpus in " << folder;
}

}  // namespace
