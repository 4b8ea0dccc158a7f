// The fuzz target's seed corpus, replayed through its check in the ordinary build.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace hiergroup::fuzz {
std::string CheckInput(std::string_view bytes);
}
// Declared by hand with C linkage, since libFuzzer looks its entry point up by this unmangled
// name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

TEST(FuzzCorpus, EveryFileReadsAsATableOrAFault) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(HIERGROUP_CORPUS_DIR)) {
    // Binary mode keeps line ends and control bytes as stored, so the check gets the exact seed.
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // An empty string means no complaint; EXPECT lets the remaining files run after a mismatch.
    EXPECT_EQ(hiergroup::fuzz::CheckInput(bytes), "") << entry.path();
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
              0);
    ++files;
  }
  // With an empty directory the loop checks nothing and would pass.
  EXPECT_GT(files, 0) << "no seed corpus in " << HIERGROUP_CORPUS_DIR;
}

}  // namespace
