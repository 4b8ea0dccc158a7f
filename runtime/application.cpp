/*
 * Starts a program and stands between its event handlers and the user. RunApplication turns the
 * command line into options or an exit code, and only when the window is to start does it create
 * the application object, set the title and number settings, and build the form. From then on
 * handlers run through RunHandler, which turns a thrown standard exception into an error box.
 * Message and error boxes share one routine, which uses the stored title and hands the box to a
 * recorder instead when one is set.
 */
#include "application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <cstdio>
#include <limits>

#include "errors.h"
#include "fpu.h"
#include "numtext.h"

namespace rt {

namespace {

QString g_title;

// A message box stands in the middle of the screen, not of the window that raised it.
class CentredBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  // The base handler runs first, so that the box has its final size when the centre is worked out
  // from it.
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    const QRect area = screen()->availableGeometry();
    move(area.center() - rect().center());
  }
};

// Empty means that boxes are really shown.
std::function<void(const ShownBox&)> g_recorder;

void ShowBox(ShownBox::Kind kind, const std::string& text) {
  if (g_recorder) {
    g_recorder(ShownBox{kind, g_title.toStdString(), text});
    return;
  }
  // exec() runs a nested event loop, whose work must not disturb the floating-point flags of the
  // handler that raised the box.
  fpu::FlagsKeeper keep;
  CentredBox box(kind == ShownBox::Kind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                  g_title, QString::fromStdString(text), QMessageBox::Ok);
  box.exec();
}

// The toolkit's standard options, read by the application object: whether each takes a value.
struct ToolkitOption {
  const char* name;
  // Without this the parser would take the "xcb" of "-platform xcb" for a positional argument, and
  // the command line would be refused.
  bool value;
};
constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true}, {"session", true},
    {"display", true}, {"geometry", true}, {"style", true}, {"stylesheet", true},
    {"qmljsdebugger", true}, {"reverse", false}, {"widgetcount", false},
};

constexpr const char* kSeedRange = "0 to 4294967295";

// A seed is written in decimal digits only, without sign or blanks.
std::optional<uint32_t> ParseSeed(const QString& text) {
  // Ten digits are as many as 4294967295 has. At most 9999999999 gets through, which fits 64 bits,
  // so the conversion below cannot overflow and the range test sees the true value. Leading zeros
  // count towards the ten.
  if (text.isEmpty() || text.size() > 10) return std::nullopt;
  for (const QChar c : text)
    if (c < u'0' || c > u'9') return std::nullopt;
  const qulonglong value = text.toULongLong();
  if (value > std::numeric_limits<uint32_t>::max()) return std::nullopt;
  return static_cast<uint32_t>(value);
}

}  // namespace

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
  parser.addOption(help);
  parser.addOption(version);
  if (offer.seed) parser.addOption(seed);
  for (const ToolkitOption& o : kToolkitOptions) {
    QCommandLineOption option(o.name, QString(), o.value ? "value" : QString());
    // Declared only so that parse() does not reject them; the help leaves them out.
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  // The parser takes the program's name from the application object, which does not exist yet.
  QString usage = parser.helpText();
  // Replaces the first line of the help text; the rest is kept from its line break on.
  usage = QString("Usage: %1 [options]").arg(program) + usage.mid(usage.indexOf('\n'));
  CommandLineResult result;
  // Leaves `start` false, so the caller ends the program with code 2.
  const auto refuse = [&](const QString& why) {
    result.exitCode = 2;
    result.err = (program + ": " + why + "\n\n" + usage).toStdString();
    return result;
  };
  // Comes before the help test, so an unknown option beside --help is still an error.
  if (!parser.parse(arguments)) return refuse(parser.errorText());
  if (parser.isSet(help)) {
    result.out = usage.toStdString();
    return result;
  }
  if (parser.isSet(version)) {
    result.out = (program + " " + PATREC_VERSION + "\n").toStdString();
    return result;
  }
  if (!parser.positionalArguments().isEmpty())
    return refuse(QString("Unexpected argument '%1'.").arg(parser.positionalArguments().front()));
  if (offer.seed && parser.isSet(seed)) {
    const QString text = parser.value(seed);
    // An empty value, as in "--seed=", gives no seed and is refused as well.
    result.options.seed = ParseSeed(text);
    if (!result.options.seed)
      return refuse(
          QString("--seed takes a whole number from %1, not '%2'.").arg(kSeedRange, text));
  }
  result.start = true;
  return result;
}

void InitPlatform() {
  fpu::Init();
  const QString point = QLocale::system().decimalPoint();
  // The separator is kept as a single char, so a locale whose decimal point is longer or not ASCII
  // falls back to '.'.
  const bool ascii = point.size() == 1 && point[0].unicode() < 0x80;
  SetDecimalSeparator(ascii ? static_cast<char>(point[0].unicode()) : '.');
}

QString ProgramTitle() { return g_title; }

void SetProgramTitleFrom(const QString& executablePath) {
  // Only the last extension goes: "tool.v2.exe" gives "Tool.v2".
  const QString name = QFileInfo(executablePath).completeBaseName();
  g_title = name.left(1).toUpper() + name.mid(1).toLower();
}

int RunApplication(int argc, char** argv, const CommandLine& offer,
                   const std::function<std::unique_ptr<QWidget>(const StartOptions&)>& makeForm) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const CommandLineResult command = ReadCommandLine(arguments, offer);
  if (!command.start) {
    std::fputs(command.out.c_str(), stdout);
    std::fputs(command.err.c_str(), stderr);
    return command.exitCode;
  }
  // Removes the toolkit options it recognises from argc and argv; `arguments` was copied before
  // that.
  QApplication app(argc, argv);
  // Each program carries its own icon (built in by patrec_program in CMakeLists.txt).
  app.setWindowIcon(QIcon(QStringLiteral(":/patrec/icon.svg")));
  SetProgramTitleFrom(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString());
  InitPlatform();
  // Declared after `app`, so the form is destroyed first, as widgets must be.
  std::unique_ptr<QWidget> form = makeForm(command.options);
  form->show();
  return app.exec();
}

void ShowMessage(const std::string& text) { ShowBox(ShownBox::Kind::Message, text); }

void ShowErrorBox(const std::string& raisedText) {
  ShowBox(ShownBox::Kind::Error, ErrorBoxText(raisedText));
}

void RunHandler(const std::function<void()>& handler) {
  // Flags left from earlier work must not be taken for an error of this handler.
  fpu::Clear();
  try {
    handler();
  } catch (const std::exception& e) {
    // The flags of the failed calculation go before the box is prepared, since ShowBox would
    // otherwise preserve them.
    fpu::Clear();
    ShowErrorBox(e.what());
  }
  fpu::Clear();
}

void OnClick(QObject* button, std::function<void()> handler) {
  auto* b = qobject_cast<QAbstractButton*>(button);
  Q_ASSERT(b != nullptr);
  // With the button as context, the connection and the stored handler go when it is destroyed.
  QObject::connect(b, &QAbstractButton::clicked, b,
                   [h = std::move(handler)] { RunHandler(h); });
}

void SetBoxRecorder(std::function<void(const ShownBox&)> recorder) {
  g_recorder = std::move(recorder);
}

}  // namespace rt
