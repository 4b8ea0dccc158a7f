// The fuzz target's seed corpus replayed through its entry point in the ordinary build: no file
// may crash the reader or fail the round trip, the good ones are read and the bad ones refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>

#include "datafile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

TEST(SyntrecCorpus, EveryFileGoesThroughTheFuzzTarget) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(SYNTREC_CORPUS_DIR))
    files.push_back(entry.path());
  ASSERT_FALSE(files.empty()) << SYNTREC_CORPUS_DIR;
  for (const std::filesystem::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    const std::string text = bytes.str();
    const auto* data = reinterpret_cast<const uint8_t*>(text.data());
    EXPECT_EQ(LLVMFuzzerTestOneInput(data, text.size()), 0);
    const bool good = file.filename().string().starts_with("good");
    const auto read = syntrec::ReadScene(text);
    EXPECT_EQ(std::holds_alternative<std::vector<syntrec::Placement>>(read), good);
  }
}

}  // namespace
