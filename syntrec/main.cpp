#include <memory>

#include "application.h"
#include "form.h"
#include "random.h"

int main(int argc, char** argv) {
  const rt::CommandLine offer{
      .summary = "Syntactic recognition and synthesis of a cross spider built from primitives.",
      .seed = true};
  return rt::RunApplication(argc, argv, offer, [](const rt::StartOptions& options) {
    return std::make_unique<TForm1>(rt::MakeRandomSource(options.seed));
  });
}
