/*
 * Starts the program with TForm1 as its window.
 */
#include "form.h"
#include "qt/startup.h"

int main(int argc, char** argv) {
  return rt::RunProgram<TForm1>(
      argc, argv,
      "Bayes threshold between two classes of one feature, with estimated normal densities.");
}
