#include <memory>

#include "application.h"
#include "form.h"
#include "random.h"

int main(int argc, char** argv) {
  const rt::CommandLine offer{
      .summary = "Multi-class perceptron training on a random sample, and classification.",
      .seed = true};
  return rt::RunApplication(argc, argv, offer, [](const rt::StartOptions& options) {
    return std::make_unique<TForm1>(rt::MakeRandomSource(options.seed));
  });
}
