#include "qt/startup.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QStringList>
#include <QTimer>
#include <cstdio>

#include "core/fpu.h"
#include "qt/language.h"
#include "qt/main_window.h"
#include "core/numtext.h"

namespace rt {

namespace {

QString g_title;

// Gives the application its icon (built in by patrec_program in CMakeLists.txt) once the window
// it watches has painted: the icon is drawn from SVG at every size the window system takes,
// the dearest part of showing a window, and nothing in the window shows it.
class IconAfterFirstPaint : public QObject {
 public:
  explicit IconAfterFirstPaint(QWidget* window) : QObject(window) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // After the painted window is on the screen.
      QTimer::singleShot(
          0, this, [] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/patrec/icon.svg"))); });
    }
    return false;
  }
};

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
  SetProgramTitleFrom(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString());
  InitPlatform();
  // Again, now that the widgets can take the translations.
  UseLanguage(command.options.language);
  MainWindow window(makeForm(command.options));
  new IconAfterFirstPaint(&window);
  window.move(0, 0);
  window.show();
  return app.exec();
}

}  // namespace rt
