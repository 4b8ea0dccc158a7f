/*
 * Feeds argument lists to rt::ReadCommandLine and checks the value it returns: whether to start,
 * the exit code, the options read, and the text meant for standard output and standard error. That
 * text comes back as strings, so nothing has to be captured from the process. A table of cases run
 * through one parameterized test covers the common options and the seed. Two plain tests cover
 * what the help lists and how a data file is checked through the caller's own function.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "qt/command_line.h"

namespace {

// One row of the table. The rows keep to three outcomes: start with code 0, end with code 0 after
// help or version, and end with code 2 after a refusal.
struct Case {
  const char* name;
  QStringList arguments;  // after the program's path
  bool seedOffered;
  bool start;
  int exitCode;
  // Empty when no seed was given or it was refused. That is not the same as 0, which "--seed=0"
  // must deliver as a real seed.
  std::optional<uint32_t> seed;
  const char* inOut;  // a part of standard output ("" when it stays empty)
  const char* inErr;  // a part of standard error ("" when it stays empty)
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class CommandLineCases : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineCases, StartOrEndWithTheRightOutput) {
  const Case& c = GetParam();
  const rt::CommandLine offer{.summary = "What the program does.", .seed = c.seedOffered};
  // The program's path goes first, as in argv. The usage line expected below shows only its last
  // part, "probclass".
  const rt::CommandLineResult r =
      rt::ReadCommandLine(QStringList{"/usr/local/bin/probclass"} + c.arguments, offer);
  EXPECT_EQ(r.start, c.start);
  EXPECT_EQ(r.exitCode, c.exitCode);
  EXPECT_EQ(r.options.seed, c.seed);
  // An empty part demands empty text. A plain find("") would match at position 0 of any text and
  // let unexpected output pass.
  const auto contains = [](const std::string& text, const char* part) {
    return *part == '\0' ? text.empty() : text.find(part) != std::string::npos;
  };
  EXPECT_TRUE(contains(r.out, c.inOut)) << r.out;
  EXPECT_TRUE(contains(r.err, c.inErr)) << r.err;
  // A refusal always shows how to call the program.
  if (c.exitCode == 2) {
    EXPECT_NE(r.err.find("Usage: probclass [options]"), std::string::npos);
  }
}

// The row names become test names, so they must be unique and hold only letters, digits and
// underscores. The seed rows sit on both sides of the uint32_t limit: 4294967295 is accepted and
// 4294967296 refused.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineCases,
    ::testing::Values(
        Case{"none", {}, true, true, 0, std::nullopt, "", ""},
        Case{"help",
             {"--help"},
             true,
             false,
             0,
             std::nullopt,
             "Usage: probclass [options]\nWhat the program does.",
             ""},
        Case{"short_help", {"-h"}, true, false, 0, std::nullopt, "--seed <N>", ""},
        Case{"version", {"--version"}, true, false, 0, std::nullopt, "probclass 1.0.0\n", ""},
        Case{"unknown_option",
             {"--bogus"},
             true,
             false,
             2,
             std::nullopt,
             "",
             "probclass: Unknown option 'bogus'."},
        Case{"argument",
             {"picture.png"},
             true,
             false,
             2,
             std::nullopt,
             "",
             "Unexpected argument 'picture.png'."},
        Case{"seed", {"--seed", "7"}, true, true, 0, 7u, "", ""},
        Case{"seed_with_equals", {"--seed=0"}, true, true, 0, 0u, "", ""},
        Case{"largest_seed", {"-seed", "4294967295"}, true, true, 0, 4294967295u, "", ""},
        Case{"seed_too_large",
             {"--seed", "4294967296"},
             true,
             false,
             2,
             std::nullopt,
             "",
             "--seed takes a whole number from 0 to 4294967295, not '4294967296'."},
        Case{"negative_seed", {"--seed", "-1"}, true, false, 2, std::nullopt, "", "not '-1'."},
        Case{"seed_not_a_number", {"--seed", "x"}, true, false, 2, std::nullopt, "", "not 'x'."},
        Case{"seed_with_sign", {"--seed", "+5"}, true, false, 2, std::nullopt, "", "not '+5'."},
        Case{"empty_seed", {"--seed="}, true, false, 2, std::nullopt, "", "not ''."},
        Case{"seed_without_value",
             {"--seed"},
             true,
             false,
             2,
             std::nullopt,
             "",
             "Missing value after '--seed'."},
        // A program without a random source knows no --seed.
        Case{"seed_not_offered",
             {"--seed", "7"},
             false,
             false,
             2,
             std::nullopt,
             "",
             "Unknown option 'seed'."},
        Case{"toolkit_options",
             {"-platform", "offscreen", "-style", "Fusion", "-reverse"},
             true,
             true,
             0,
             std::nullopt,
             "",
             ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(CommandLine, HelpListsOnlyWhatTheProgramOffers) {
  const auto help = [](bool seed) {
    return rt::ReadCommandLine({"potentials", "--help"}, {.summary = "", .seed = seed}).out;
  };
  EXPECT_NE(help(true).find("--seed <N>"), std::string::npos);
  // Searches for the bare "--seed", without "<N>", so that no other mention of the option slips
  // through either.
  EXPECT_EQ(help(false).find("--seed"), std::string::npos);
  EXPECT_NE(help(false).find("--version"), std::string::npos);
  // The toolkit's options are accepted but not advertised.
  EXPECT_EQ(help(false).find("platform"), std::string::npos);
}

// A program with data files: one file after the options, checked before any window.
TEST(CommandLine, DataFileIsCheckedBeforeTheWindow) {
  // Records each path the checking function is called with, in order, so that the end of the test
  // can tell which files were looked at.
  std::vector<std::string> checked;
  const rt::CommandLine offer{
      .summary = "",
      .seed = true,
      .checkData = [&](const std::string& path) -> std::optional<std::string> {
        checked.push_back(path);
        if (path == "bad.csv")
          return "Не удалось открыть файл «bad.csv»: строка 2, столбец 3: «x» — не число.";
        // No message means the file is accepted; a message means the start is refused.
        return std::nullopt;
      }};
  const auto read = [&](QStringList arguments) {
    return rt::ReadCommandLine(QStringList{"hiergroup"} + arguments, offer);
  };

  const rt::CommandLineResult good = read({"--seed", "3", "cities.csv"});
  EXPECT_TRUE(good.start);
  EXPECT_EQ(good.options.dataFile, "cities.csv");
  EXPECT_EQ(good.options.seed, 3u);

  const rt::CommandLineResult bad = read({"bad.csv"});
  EXPECT_FALSE(bad.start);
  EXPECT_EQ(bad.exitCode, 2);
  // Compared whole: the checker's message and a line break, with no usage text, unlike the
  // refusals in the table.
  EXPECT_EQ(bad.err, "Не удалось открыть файл «bad.csv»: строка 2, столбец 3: «x» — не число.\n");
  EXPECT_EQ(bad.out, "");

  const rt::CommandLineResult two = read({"a.csv", "b.csv"});
  EXPECT_EQ(two.exitCode, 2);
  EXPECT_NE(two.err.find("Unexpected argument 'b.csv'."), std::string::npos);
  // "a.csv" is absent: with two files given, the command line is refused before the checker is
  // called at all.
  EXPECT_EQ(checked, (std::vector<std::string>{"cities.csv", "bad.csv"}));

  // The file is optional. Without one the program starts and dataFile stays empty.
  EXPECT_TRUE(read({}).start);
  EXPECT_EQ(read({}).options.dataFile, std::nullopt);
  const std::string help = read({"--help"}).out;
  EXPECT_NE(help.find("Usage: hiergroup [options] [file]"), std::string::npos) << help;
  EXPECT_NE(help.find("A data file (CSV)"), std::string::npos) << help;
}

}  // namespace
