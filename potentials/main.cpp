#include <memory>

#include "qt/startup.h"
#include "qt/command_line.h"
#include "qt/message_box.h"
#include "qt/handler.h"
#include "form.h"

int main(int argc, char** argv) {
  const rt::CommandLine offer{
      .summary = "Potential-function method for two classes of points in the plane.",
      .seed = false};
  return rt::RunApplication(argc, argv, offer,
                            [](const rt::StartOptions&) { return std::make_unique<TForm1>(); });
}
