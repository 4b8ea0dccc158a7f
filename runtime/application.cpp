#include "application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>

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
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    const QRect area = screen()->availableGeometry();
    move(area.center() - rect().center());
  }
};

std::function<void(const ShownBox&)> g_recorder;

void ShowBox(ShownBox::Kind kind, const std::string& text) {
  if (g_recorder) {
    g_recorder(ShownBox{kind, g_title.toStdString(), text});
    return;
  }
  fpu::FlagsKeeper keep;
  CentredBox box(kind == ShownBox::Kind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                  g_title, QString::fromStdString(text), QMessageBox::Ok);
  box.exec();
}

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

int RunApplication(int argc, char** argv,
                   const std::function<std::unique_ptr<QWidget>()>& makeForm) {
  QApplication app(argc, argv);
  // Each program carries its own icon (built in by patrec_program in CMakeLists.txt).
  app.setWindowIcon(QIcon(QStringLiteral(":/patrec/icon.svg")));
  SetProgramTitleFrom(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString());
  InitPlatform();
  std::unique_ptr<QWidget> form = makeForm();
  form->show();
  return app.exec();
}

void ShowMessage(const std::string& text) { ShowBox(ShownBox::Kind::Message, text); }

void ShowErrorBox(const std::string& raisedText) {
  ShowBox(ShownBox::Kind::Error, ErrorBoxText(raisedText));
}

void RunHandler(const std::function<void()>& handler) {
  fpu::Clear();
  try {
    handler();
  } catch (const std::exception& e) {
    fpu::Clear();
    ShowErrorBox(e.what());
  }
  fpu::Clear();
}

void OnClick(QObject* button, std::function<void()> handler) {
  auto* b = qobject_cast<QAbstractButton*>(button);
  Q_ASSERT(b != nullptr);
  QObject::connect(b, &QAbstractButton::clicked, b,
                   [h = std::move(handler)] { RunHandler(h); });
}

void SetBoxRecorder(std::function<void(const ShownBox&)> recorder) {
  g_recorder = std::move(recorder);
}

}  // namespace rt
