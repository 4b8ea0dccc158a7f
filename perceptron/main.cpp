#include <memory>

#include "application.h"
#include "form.h"

int main(int argc, char** argv) {
  return rt::RunApplication(argc, argv, [] { return std::make_unique<TForm1>(); });
}
