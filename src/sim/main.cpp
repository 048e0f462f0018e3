// velmora-sim [--data-dir DIR] [--now MS] [--seed N] [--platform-lang CODE]
// Reads script lines from standard input and prints every log line as STYLE<TAB>TEXT.
#include <iostream>
#include <string>

#include "platform/file_system.h"
#include "sim/sim.h"

int main(int argc, char** argv) {
  velmora::ignoreFileSizeSignal();
  std::string error;
  const auto options = velmora::parseSimOptions(argc, argv, error);
  if (!options) {
    std::cerr << "velmora-sim: " << error << "\n"
              << "usage: velmora-sim [--data-dir DIR] [--now MS] [--seed N] "
                 "[--platform-lang CODE]\n";
    return 2;
  }
  velmora::Sim sim(*options, std::cout);
  std::string line;
  while (std::getline(std::cin, line)) sim.handleLine(line);
  sim.finish();
  return 0;
}
