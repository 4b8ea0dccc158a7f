// Start-up of a program: its title, the platform set up for its arithmetic and number texts,
// and the run from the command line to the message loop.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "qt/command_line.h"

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

}  // namespace rt
