// The yardstick of start-up (bench/startup_bench.cpp): a bare Qt 6 window with a dozen plain
// controls placed by hand (four labels, four edit fields, a memo, a picture, two buttons), shown
// at once; no menu bar, icon, translation or help.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.setFixedSize(680, 480);
  for (int i = 0; i < 4; ++i) {
    auto* label = new QLabel(QStringLiteral("Field %1").arg(i + 1), &window);
    label->setGeometry(16, 16 + 32 * i, 120, 21);
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(144, 16 + 32 * i, 160, 21);
  }
  auto* memo = new QPlainTextEdit(&window);
  memo->setGeometry(320, 16, 340, 300);
  auto* picture = new QWidget(&window);
  picture->setGeometry(16, 330, 644, 100);
  picture->setAutoFillBackground(true);
  for (int i = 0; i < 2; ++i) {
    auto* button = new QPushButton(QStringLiteral("Button %1").arg(i + 1), &window);
    button->setGeometry(16 + 324 * i, 440, 320, 30);
  }
  window.move(0, 0);
  window.show();
  return app.exec();
}
