/*
 * Hands the command line to rt::RunProgram and returns its result.
 */
#include "form.h"
#include "qt/startup.h"

int main(int argc, char** argv) {
  return rt::RunProgram<TForm1>(
      argc, argv, "Hierarchical clustering of objects by their distances, drawn as a dendrogram.");
}
