// Start-up seen from outside, as a user waits for it: the time from starting an executable to
// the moment its window is on the screen and painted all over, each program beside the bare
// window of bench/bare_window.cpp, started one after the other in every repetition so that the
// machine's load falls on both alike. Runs under an X server with the DAMAGE extension, which
// reports every rectangle a client draws (bench/startup.sh starts Xvfb and this):
//   startup_bench [benchmark flags] <bare window> <program>...
// Each program runs twice: in its default language and with --lang en. The time is the
// program's; the counters are the bare window's time (bare_ms) and the program's time over it
// (ratio); the median of the repetitions (--benchmark_repetitions) is the figure to read.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A window of the started program: its damage, the part of it painted so far and its size.
struct Watched {
  Damage damage = 0;
  Region painted = nullptr;
  int width = 0;
  int height = 0;
  bool mapped = false;
};

class Screen {
 public:
  Screen() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) throw std::runtime_error("no X server (DISPLAY)");
    int error = 0;
    if (!XDamageQueryExtension(display_, &damageEvent_, &error))
      throw std::runtime_error("the X server has no DAMAGE extension");
    // A window the program destroys before its damage is let go raises BadDamage: harmless.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    // The pointer in the screen's far corner, outside every window: no window starts under it
    // (and loads the cursor of the control it points at) while another does not.
    XWarpPointer(display_, None, DefaultRootWindow(display_), 0, 0, 0, 0,
                 DisplayWidth(display_, DefaultScreen(display_)) - 1,
                 DisplayHeight(display_, DefaultScreen(display_)) - 1);
    XSync(display_, True);
  }
  ~Screen() { XCloseDisplay(display_); }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // Starts `arguments` and returns the seconds until one of its top-level windows is mapped
  // and painted all over; then ends the program.
  double SecondsToPaintedWindow(const std::vector<std::string>& arguments) {
    XSync(display_, True);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
      throw std::runtime_error("cannot start " + arguments[0]);
    std::map<Window, Watched> windows;
    double seconds = -1;
    while (seconds < 0) {
      if (XPending(display_) == 0) {
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        poll(&connection, 1, 100);
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
          throw std::runtime_error(arguments[0] + " ended before its window was painted");
        if (Clock::now() - start > std::chrono::seconds(30))
          throw std::runtime_error(arguments[0] + ": no painted window after 30 s");
        continue;
      }
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == CreateNotify && !event.xcreatewindow.override_redirect &&
          event.xcreatewindow.parent == DefaultRootWindow(display_)) {
        Watched& window = windows[event.xcreatewindow.window];
        window.damage =
            XDamageCreate(display_, event.xcreatewindow.window, XDamageReportRawRectangles);
        window.painted = XCreateRegion();
        window.width = event.xcreatewindow.width;
        window.height = event.xcreatewindow.height;
      } else if (event.type == ConfigureNotify && windows.contains(event.xconfigure.window)) {
        windows[event.xconfigure.window].width = event.xconfigure.width;
        windows[event.xconfigure.window].height = event.xconfigure.height;
      } else if (event.type == MapNotify && windows.contains(event.xmap.window)) {
        windows[event.xmap.window].mapped = true;
      } else if (event.type == damageEvent_ + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        const auto found = windows.find(damage.drawable);
        if (found == windows.end()) continue;
        Watched& window = found->second;
        XRectangle area = damage.area;
        XUnionRectWithRegion(&area, window.painted, window.painted);
        if (window.mapped &&
            XRectInRegion(window.painted, 0, 0, window.width, window.height) == RectangleIn)
          seconds = std::chrono::duration<double>(Clock::now() - start).count();
      }
    }
    for (auto& [id, window] : windows) {
      XDamageDestroy(display_, window.damage);
      XDestroyRegion(window.painted);
    }
    XSync(display_, False);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    // The server lets the program's windows go before the next start.
    XSync(display_, True);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return seconds;
  }

 private:
  Display* display_;
  int damageEvent_ = 0;
};

Screen& TheScreen() {
  static Screen screen;
  return screen;
}

void Start(benchmark::State& state, const std::vector<std::string>& bare,
           const std::vector<std::string>& program) {
  double bareSeconds = 0, ratio = 0;
  for (auto _ : state) {
    const double yardstick = TheScreen().SecondsToPaintedWindow(bare);
    const double seconds = TheScreen().SecondsToPaintedWindow(program);
    state.SetIterationTime(seconds);
    bareSeconds += yardstick;
    ratio += seconds / yardstick;
  }
  state.counters["bare_ms"] =
      benchmark::Counter(bareSeconds * 1000, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = benchmark::Counter(ratio, benchmark::Counter::kAvgIterations);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (argc < 3) {
    std::fputs("usage: startup_bench [benchmark flags] <bare window> <program>...\n", stderr);
    return 2;
  }
  const std::vector<std::string> bare{argv[1]};
  // Once each before measuring: the first start reads the libraries from the disk.
  for (int i = 1; i < argc; ++i) TheScreen().SecondsToPaintedWindow({argv[i]});
  for (int i = 2; i < argc; ++i) {
    const std::string name = std::filesystem::path(argv[i]).filename();
    for (const auto& [suffix, extra] :
         std::vector<std::pair<std::string, std::vector<std::string>>>{{"", {}},
                                                                       {"_en", {"--lang", "en"}}}) {
      std::vector<std::string> program{argv[i]};
      program.insert(program.end(), extra.begin(), extra.end());
      benchmark::RegisterBenchmark(("Start/" + name + suffix).c_str(), Start, bare, program)
          ->UseManualTime()
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
