#include "qt/startup.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QStringList>
#include <cstdio>

#include "core/fpu.h"
#include "qt/language.h"
#include "qt/main_window.h"
#include "core/numtext.h"

namespace rt {

namespace {

QString g_title;

}  // namespace

void InitPlatform() {
  fpu::Init();
  const QString point = QLocale::system().decimalPoint();
  const bool ascii = point.size() == 1 && point[0].unicode() < 0x80;
  SetDecimalSeparator(ascii ? static_cast<char>(point[0].unicode()) : '.');
}

QString ProgramTitle() { return g_title; }

void SetProgramTitleFrom(const QString& executablePath) {
  const QString name = QFileInfo(executablePath).completeBaseName();
  g_title = name.left(1).toUpper() + name.mid(1).toLower();
}

int RunApplication(int argc, char** argv, const CommandLine& offer,
                   const std::function<std::unique_ptr<QWidget>(const StartOptions&)>& makeForm) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  CommandLine withLanguage = offer;
  withLanguage.useLanguage = [](Language language) { UseLanguage(language); };
  const CommandLineResult command = ReadCommandLine(arguments, withLanguage);
  if (!command.start) {
    std::fputs(command.out.c_str(), stdout);
    std::fputs(command.err.c_str(), stderr);
    return command.exitCode;
  }
  QApplication app(argc, argv);
  // Each program carries its own icon (built in by patrec_program in CMakeLists.txt).
  app.setWindowIcon(QIcon(QStringLiteral(":/patrec/icon.svg")));
  SetProgramTitleFrom(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString());
  InitPlatform();
  // Again, now that the widgets can take the translations.
  UseLanguage(command.options.language);
  MainWindow window(makeForm(command.options));
  window.move(0, 0);
  window.show();
  return app.exec();
}

}  // namespace rt
