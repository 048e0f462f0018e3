// velmora-sim [--data-dir DIR] [--now MS] [--seed N] [--platform-lang CODE] [--help] [--version]
// Reads script lines from standard input and prints every log line as STYLE<TAB>TEXT.
#include <iostream>
#include <optional>
#include <string>

#include "platform/file_system.h"
#include "platform/folder_lock.h"
#include "sim/sim.h"
#include "sim/sim_options.h"

namespace {

constexpr int kFolderInUse = 2;

}  // namespace

int main(int argc, char** argv) {
  velmora::ignoreFileSizeSignal();
  const auto commandLine = velmora::parseSimCommandLine(argc, argv, std::cout, std::cerr);
  if (!commandLine.options) return commandLine.exitStatus;
  // A save folder serves one process at a time; the memory store needs no lock.
  std::optional<velmora::FolderLock> lock;
  if (const auto& dir = commandLine.options->dataDir) {
    lock = velmora::FolderLock::take(*dir);
    if (lock->status() == velmora::FolderLock::Status::busy) {
      std::cerr << "velmora-sim: " << velmora::folderInUseText(*dir) << "\n";
      return kFolderInUse;
    }
  }
  velmora::Sim sim(*commandLine.options, std::cout);
  std::string line;
  while (std::getline(std::cin, line)) sim.handleLine(line);
  sim.finish();
  return 0;
}
