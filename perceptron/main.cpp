/*
 * Starts the program with TForm1 as its window and a one-sentence description.
 */
#include "form.h"
#include "qt/startup.h"

int main(int argc, char** argv) {
  return rt::RunProgram<TForm1>(argc, argv,
                                "Multi-class perceptron training on a random sample or on one "
                                "opened from a file, and classification.");
}
