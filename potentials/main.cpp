/*
 * Hands TForm1 to the shared startup, whose result becomes the exit code.
 */
#include "form.h"
#include "qt/startup.h"

int main(int argc, char** argv) {
  return rt::RunProgram<TForm1>(
      argc, argv, "Potential-function method for two classes of points in the plane.");
}
