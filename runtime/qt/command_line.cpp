/*
 * Turns a program's arguments into a result that either starts the window or ends the program with
 * text and an exit code. ReadCommandLine registers the options the offer allows, parses, and then
 * works through fixed stages: help, version, stray arguments, seed, language, data file. The first
 * stage that ends the program returns at once, so the later ones and the offer's callbacks do not
 * run. Nothing is printed here; the caller gets the text in the result.
 */
#include "qt/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <limits>

namespace rt {

namespace {

// The toolkit's standard options, read by the application object: whether each takes a value.
struct ToolkitOption {
  const char* name;
  bool value;
};
// The value column decides what happens to the next argument: with true, -platform xcb takes xcb
// as its value; with false, xcb would be left over as a positional argument.
constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},
    {"widgetcount", false},
};

constexpr const char* kSeedRange = "0 to 4294967295";

// A seed is written in decimal digits only, without sign or blanks.
std::optional<uint32_t> ParseSeed(const QString& text) {
  // The largest seed, 4294967295, has 10 digits, and any 10 digits fit in 64 bits, so the
  // conversion below cannot overflow. Leading zeros count: 0000000007 is 7, but one more zero is
  // refused.
  if (text.isEmpty() || text.size() > 10) return std::nullopt;
  for (const QChar c : text)
    if (c < u'0' || c > u'9') return std::nullopt;
  const qulonglong value = text.toULongLong();
  // 4294967296 passes the length and digit tests and is stopped here; the cast would turn it into
  // 0.
  if (value > std::numeric_limits<uint32_t>::max()) return std::nullopt;
  return static_cast<uint32_t>(value);
}

}  // namespace

const char* ProgramVersion() { return PATREC_VERSION; }

CommandLineResult ReadCommandLine(const QStringList& arguments, const CommandLine& offer) {
  const QString program =
      arguments.isEmpty() ? QStringLiteral("program") : QFileInfo(arguments.front()).fileName();
  QCommandLineParser parser;
  // Long names with one dash too, as the toolkit's own options are written (-platform xcb).
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QString::fromStdString(offer.summary));
  const QCommandLineOption help({"h", "help"}, "Show this help and exit.");
  const QCommandLineOption version({"v", "version"}, "Show the version and exit.");
  const QCommandLineOption seed(
      "seed",
      QString("Seed the random samples with N (%1) instead of the clock: the same inputs then "
              "give the same results at every press and every run.")
          .arg(kSeedRange),
      "N");
  const QCommandLineOption lang(
      "lang",
      "The window's language: ru (Russian) or en (English). Without it, Russian in the C "
      "locale or where Russian comes before English among the preferred languages, English "
      "otherwise.",
      "ru|en");
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(lang);
  if (offer.seed) parser.addOption(seed);
  if (offer.checkData)
    parser.addPositionalArgument("file", "A data file (CSV) to open in the window.", "[file]");
  for (const ToolkitOption& o : kToolkitOptions) {
    QCommandLineOption option(o.name, QString(), o.value ? "value" : QString());
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  // The parser takes the program's name from the application object, which does not exist yet.
  QString usage = parser.helpText();
  // Replaces only the first line: mid starts at the first line break and keeps it with all that
  // follows.
  usage = QString("Usage: %1 [options]%2").arg(program, offer.checkData ? " [file]" : "") +
          usage.mid(usage.indexOf('\n'));
  CommandLineResult result;
  const auto refuse = [&](const QString& why) {
    result.exitCode = 2;
    result.err = (program + ": " + why + "\n\n" + usage).toStdString();
    return result;
  };
  if (!parser.parse(arguments)) return refuse(parser.errorText());
  // Tested before the other checks, so --help with a bad seed still shows the help; an unknown
  // option has been refused above.
  if (parser.isSet(help)) {
    result.out = usage.toStdString();
    return result;
  }
  if (parser.isSet(version)) {
    result.out = (program + " " + PATREC_VERSION + "\n").toStdString();
    return result;
  }
  const QStringList files = parser.positionalArguments();
  // With two files where one is allowed, the message names the last.
  if (files.size() > (offer.checkData ? 1 : 0))
    return refuse(QString("Unexpected argument '%1'.").arg(files.back()));
  if (offer.seed && parser.isSet(seed)) {
    const QString text = parser.value(seed);
    result.options.seed = ParseSeed(text);
    if (!result.options.seed)
      return refuse(
          QString("--seed takes a whole number from %1, not '%2'.").arg(kSeedRange, text));
  }
  result.options.language = SystemLanguage();
  if (parser.isSet(lang)) {
    const QString text = parser.value(lang);
    const std::optional<Language> chosen = LanguageNamed(text);
    if (!chosen) return refuse(QString("--lang takes ru or en, not '%1'.").arg(text));
    result.options.language = *chosen;
  }
  if (offer.useLanguage) offer.useLanguage(result.options.language);
  if (!files.isEmpty()) {
    const std::string path = files.front().toStdString();
    // A file that passed the count test above means checkData is set. Its message goes out without
    // the program's name or the usage.
    if (const auto why = offer.checkData(path)) {
      result.exitCode = 2;
      result.err = *why + "\n";
      return result;
    }
    result.options.dataFile = path;
  }
  result.start = true;
  return result;
}

}  // namespace rt
