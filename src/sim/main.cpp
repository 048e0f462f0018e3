// velmora-sim [--data-dir DIR] [--now MS] [--seed N] [--platform-lang CODE] [--help] [--version]
// velmora-sim --data-dir DIR --restore [N]
// Reads script lines from standard input and prints every log line as STYLE<TAB>TEXT.
#include <iostream>
#include <optional>
#include <string>

#include "platform/file_system.h"
#include "platform/folder_lock.h"
#include "sim/sim.h"
#include "sim/sim_options.h"
#include "state/backups.h"
#include "state/file_persist_store.h"

namespace {

constexpr int kFolderInUse = 2;
constexpr int kUnsaved = 1;

}  // namespace

int main(int argc, char** argv) {
  // Unsynchronised streams buffer whole batches: the output is flushed once the input read
  // so far is used up, before the next read that could wait.
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  velmora::ignoreFileSizeSignal();
  const auto commandLine = velmora::parseSimCommandLine(argc, argv, std::cout, std::cerr);
  if (!commandLine.options) return commandLine.exitStatus;
  const velmora::SimOptions& options = *commandLine.options;
  // A save folder serves one process at a time (a restore included); the memory store needs no
  // lock, and a backup listing only reads, creating nothing.
  const bool listing = options.restore && !options.restoreNumber;
  std::optional<velmora::FolderLock> lock;
  if (const auto& dir = options.dataDir; dir && !listing) {
    lock = velmora::FolderLock::take(*dir);
    if (lock->refused()) {
      std::cerr << "velmora-sim: " << lock->refusalText() << "\n";
      return kFolderInUse;
    }
  }
  if (options.restore) {
    return velmora::restoreBackup(
        *velmora::realFileSystem(), *options.dataDir + "/" + velmora::kSaveFileName,
        options.restoreNumber, options.now.value_or(velmora::wallClockMs()), std::cout, std::cerr);
  }
  velmora::Sim sim(*commandLine.options, std::cout);
  std::string line;
  while (std::getline(std::cin, line)) {
    sim.handleLine(line);
    if (std::cin.rdbuf()->in_avail() <= 0) sim.endBatch();
  }
  if (const auto failed = sim.finish()) {
    std::cerr << "velmora-sim: " << velmora::unsavedChangesText(sim.controller().store(), *failed)
              << "\n";
    return kUnsaved;
  }
  return 0;
}
