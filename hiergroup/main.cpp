#include <memory>

#include "qt/startup.h"
#include "qt/command_line.h"
#include "qt/message_box.h"
#include "qt/handler.h"
#include "form.h"
#include "core/random.h"

int main(int argc, char** argv) {
  const rt::CommandLine offer{
      .summary = "Hierarchical grouping of objects by their distances, drawn as a dendrogram.",
      .seed = true};
  return rt::RunApplication(argc, argv, offer, [](const rt::StartOptions& options) {
    return std::make_unique<TForm1>(rt::MakeRandomSource(options.seed));
  });
}
