// What the end-to-end checks read of a running program from outside, through the X server:
//   e2e_probe clipboard                      prints the text on the clipboard
//   e2e_probe dark <window> <x> <y> <w> <h>  prints how many pixels of that rectangle of the
//                                            window's client area are near black (drawn lines)
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() == 2 && args[1] == "clipboard") {
    std::fputs(QGuiApplication::clipboard()->text().toUtf8().constData(), stdout);
    return 0;
  }
  if (args.size() == 7 && args[1] == "dark") {
    const QImage image = QGuiApplication::primaryScreen()
                             ->grabWindow(args[2].toULongLong(nullptr, 0), args[3].toInt(),
                                          args[4].toInt(), args[5].toInt(), args[6].toInt())
                             .toImage();
    long dark = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 64;
    std::printf("%ld\n", dark);
    return 0;
  }
  std::fputs("usage: e2e_probe clipboard | e2e_probe dark <window> <x> <y> <w> <h>\n", stderr);
  return 2;
}
