// Start-up of a program: its title, the platform set up for its arithmetic and number texts,
// and the run from the command line to the message loop.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include <QTimer>

#include "core/random.h"
#include "qt/command_line.h"
#include "qt/data_files.h"

namespace rt {

// The floating-point environment and the decimal separator of the system locale. Done by
// RunApplication; tests call it after making their QApplication.
void InitPlatform();

// The executable's file name without folder and extension, first letter upper case, the rest
// lower case ("Probclass").
QString ProgramTitle();
void SetProgramTitleFrom(const QString& executablePath);

// Reads the command line before anything needs a display; then the floating-point environment,
// the application object, the main window from `makeForm`, the message loop.
int RunApplication(int argc, char** argv, const CommandLine& offer,
                   const std::function<std::unique_ptr<QWidget>(const StartOptions&)>& makeForm);

// A program's whole main: RunApplication with the window `Form` and the summary for --help.
// A window made with a random source gets the one the command line asks for, and only such a
// program offers --seed. A window with data files (a static `Form::CheckData(bytes)` that says
// where and why bytes make no data) takes a file on the command line, checked before any
// window and opened once the window shows.
template <class Form>
int RunProgram(int argc, char** argv, const std::string& summary) {
  constexpr bool random = std::is_constructible_v<Form, std::unique_ptr<RandomSource>>;
  constexpr bool data = requires(std::string_view bytes) { Form::CheckData(bytes); };
  CommandLine offer{.summary = summary, .seed = random};
  if constexpr (data)
    offer.checkData = [](const std::string& path) { return CheckDataFile(path, &Form::CheckData); };
  return RunApplication(
      argc, argv, offer, [](const StartOptions& options) -> std::unique_ptr<QWidget> {
        std::unique_ptr<Form> form;
        if constexpr (random)
          form = std::make_unique<Form>(MakeRandomSource(options.seed));
        else
          form = std::make_unique<Form>();
        if (options.dataFile) {
          QTimer::singleShot(0, form.get(),
                             [f = form.get(), path = *options.dataFile] { OpenDataFile(f, path); });
        }
        return form;
      });
}

}  // namespace rt
