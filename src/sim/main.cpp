// velmora-sim [--data-dir DIR] [--now MS] [--seed N] [--platform-lang CODE] [--help] [--version]
// Reads script lines from standard input and prints every log line as STYLE<TAB>TEXT.
#include <iostream>
#include <string>

#include "platform/file_system.h"
#include "sim/sim.h"
#include "sim/sim_options.h"

int main(int argc, char** argv) {
  velmora::ignoreFileSizeSignal();
  const auto commandLine = velmora::parseSimCommandLine(argc, argv, std::cout, std::cerr);
  if (!commandLine.options) return commandLine.exitStatus;
  velmora::Sim sim(*commandLine.options, std::cout);
  std::string line;
  while (std::getline(std::cin, line)) sim.handleLine(line);
  sim.finish();
  return 0;
}
