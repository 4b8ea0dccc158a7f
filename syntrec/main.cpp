/*
 * Hands the command line and a description to rt::RunProgram for the TForm1 window, and returns
 * its result as the exit code.
 */
#include "form.h"
#include "qt/startup.h"

int main(int argc, char** argv) {
  return rt::RunProgram<TForm1>(
      argc, argv, "Syntactic recognition and synthesis of a cross spider built from primitives.");
}
