/*
 * Finds, names, orders, prunes and restores the save's backup files, all through the FileSystem
 * passed in. Each backup name carries a sequence number and a time: partsOf reads them back,
 * listBackups sorts the backups newest first, and nextBackupSeq gives the number for the next
 * backup. pruneBackups trims the folder to kBackupsKept, removing unreadable backups before old
 * readable ones and sparing the one just written. restoreBackup either prints a numbered listing,
 * or keeps the current save as a backup, writes the chosen backup over the save, backs the result
 * up again and prunes; localTime formats the times it shows.
 */
#include "state/backups.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "game/farmer.h"
#include "state/file_persist_store.h"
#include "state/game_state_json.h"
#include "util/checked.h"
#include "util/numbers.h"

namespace velmora {
namespace {

// backupPath builds names from this prefix and the suffix below, and partsOf accepts only names
// with both.
constexpr std::string_view kPrefix = "velmora-";
constexpr std::string_view kSuffix = ".json";
// Exit status for a backup number that does not exist or a backup that cannot be read; a failed
// write returns 1 instead.
constexpr int kUsageError = 2;

struct NameParts {
  std::int64_t seq = 0;
  std::int64_t savedAt = 0;
};

// The sequence and time in a backup's file name, "velmora-<seq>-<savedAt>.json", or the time
// alone in the older "velmora-<savedAt>.json"; none for any other name (temporary files
// included).
std::optional<NameParts> partsOf(std::string_view name) {
  // At least one character must sit between prefix and suffix, so "velmora-.json" is refused here.
  if (name.size() <= kPrefix.size() + kSuffix.size()) return std::nullopt;
  if (name.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
  if (name.substr(name.size() - kSuffix.size()) != kSuffix) return std::nullopt;
  const std::string_view body =
      name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  // Only digits and dashes may remain; any other character in the body means some other kind of
  // file.
  if (body.find_first_not_of("-0123456789") != std::string_view::npos) return std::nullopt;
  // The search starts at index 1 so that a leading minus sign is not taken for the separator.
  // Example: body "12-1700" gives dash 2, seq 12 and savedAt 1700; body "1700" has no dash and
  // reads as a time-only name with seq 0.
  const std::size_t dash = body.find('-', 1);
  // A body that starts with '-' is read whole as a time alone, whatever dashes follow;
  // parseWholeNumber decides whether it reads.
  if (dash == std::string_view::npos || body.front() == '-') {
    const auto savedAt = parseWholeNumber(body);
    if (!savedAt) return std::nullopt;
    return NameParts{0, *savedAt};
  }
  const auto seq = parseWholeNumber(body.substr(0, dash));
  const auto savedAt = parseWholeNumber(body.substr(dash + 1));
  // A sequence of 0 or below is refused, so 0 stays reserved for time-only names, which sort below
  // every numbered backup.
  if (!seq || *seq < 1 || !savedAt) return std::nullopt;
  return NameParts{*seq, *savedAt};
}

// Why a backups folder of this kind cannot hold backups; none for a real or missing folder.
std::optional<std::errc> folderFault(FileSystem::Kind kind) {
  switch (kind) {
    case FileSystem::Kind::missing:
    case FileSystem::Kind::folder:
      return std::nullopt;
    case FileSystem::Kind::symlink:
      return std::errc::too_many_symbolic_link_levels;
    // Any other kind, such as a plain file, gets not_a_directory.
    default:
      return std::errc::not_a_directory;
  }
}

std::string fileNameOf(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

// Division that rounds toward negative infinity rather than toward zero: floorDiv(-1, 1000) is -1
// where -1 / 1000 is 0, so times before the epoch land in the right second, minute and day.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days since 1970-01-01 as a civil date (proleptic Gregorian).
void civilFromDays(std::int64_t days, std::int64_t& y, int& m, int& d) {
  days += 719468;
  // floorDiv keeps the era right for negative values, where plain division would round toward
  // zero.
  const std::int64_t era = floorDiv(days, 146097);
  const std::int64_t doe = days - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = yoe + era * 400 + (m <= 2 ? 1 : 0);
}

// Pads 0 to 9 with a zero, so 7 gives "07"; values of 10 and up pass through unchanged.
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

int plotsPlanted(const GameState& state) {
  return static_cast<int>(std::count_if(state.slots.begin(), state.slots.end(),
                                        [](const auto& s) { return s.type == SlotType::plant; }));
}

// Which backup numbers there are, for a number that is none of them.
std::string whichBackups(std::size_t count) {
  if (count == 0) return "there are no backups";
  if (count == 1) return "the only one is 1 (--restore alone lists it)";
  return "they are 1 to " + std::to_string(count) + " (--restore alone lists them)";
}

// Numbers the backups from 1 in the order given, which is the order restoreBackup indexes into, so
// the number shown is the one to pass to --restore. Each backup is read in full to show its level,
// credits and plots; one that fails to read is still listed and numbered.
void printListing(const std::vector<Backup>& backups, FileSystem& fs, const std::string& saveFile,
                  std::int64_t now, std::ostream& out) {
  if (backups.empty()) {
    out << "no backups in " << backupFolder(saveFile) << "\n";
    return;
  }
  out << "backups of " << saveFile << " (newest first):\n";
  for (std::size_t i = 0; i < backups.size(); ++i) {
    out << (i + 1) << "  " << localTime(backups[i].savedAt) << "  ";
    if (const auto game = readBackup(fs, backups[i].path, now)) {
      out << "level " << farmerLevel(game->state) << " · " << game->state.credits << " credits · "
          << plotsPlanted(game->state) << " plots planted\n";
    } else {
      out << "cannot be read\n";
    }
  }
}

}  // namespace

std::string backupFolder(const std::string& saveFile) {
  const std::string folder = std::filesystem::path(saveFile).parent_path().string();
  // A save given without a folder, such as "save.json", gives "./backups"; "data/save.json" gives
  // "data/backups".
  return (folder.empty() ? std::string(".") : folder) + "/backups";
}

std::string backupPath(const std::string& saveFile, std::int64_t seq, std::int64_t savedAt) {
  return backupFolder(saveFile) + "/" + std::string(kPrefix) + std::to_string(seq) + "-" +
         std::to_string(savedAt) + std::string(kSuffix);
}

std::vector<Backup> listBackups(FileSystem& fs, const std::string& saveFile) {
  std::vector<Backup> backups;
  const std::string folder = backupFolder(saveFile);
  // Names that partsOf refuses are skipped, so temporary and stray files do not count as backups.
  for (const std::string& name : fs.list(folder)) {
    if (const auto parts = partsOf(name)) {
      backups.push_back({folder + "/" + name, parts->seq, parts->savedAt});
    }
  }
  // Orders by sequence first and uses time only to break ties, so a time-only name (seq 0) sorts
  // after every numbered backup whatever its time. Example: (2, 100), (1, 900), (0, 500), (0, 400)
  // is already in order.
  std::sort(backups.begin(), backups.end(), [](const Backup& a, const Backup& b) {
    return a.seq != b.seq ? a.seq > b.seq : a.savedAt > b.savedAt;
  });
  return backups;
}

std::int64_t nextBackupSeq(const std::vector<Backup>& backups) {
  std::int64_t newest = 0;
  for (const Backup& backup : backups) newest = std::max(newest, backup.seq);
  // Starts from 0, so with no backups, or only time-only ones, the next number is the one after 0.
  return satAdd(newest, 1);
}

std::optional<std::string> backupFolderProblem(FileSystem& fs, const std::string& saveFile) {
  // Only inspects the kind: unlike prepareBackupFolder, it creates nothing and throws nothing for
  // a bad kind.
  const auto fault = folderFault(fs.kind(backupFolder(saveFile)));
  if (!fault) return std::nullopt;
  return std::make_error_code(*fault).message();
}

void prepareBackupFolder(FileSystem& fs, const std::string& saveFile) {
  const std::string folder = backupFolder(saveFile);
  const FileSystem::Kind kind = fs.kind(folder);
  if (const auto fault = folderFault(kind)) {
    throw std::system_error(std::make_error_code(*fault), folder);
  }
  // The kind is checked before anything is created, so a symbolic link or a file named "backups"
  // is refused rather than created over.
  if (kind == FileSystem::Kind::missing) fs.createDirectories(folder);
}

std::optional<std::string> pruneBackups(FileSystem& fs, const std::string& saveFile,
                                        const std::string& keep, const BackupReads& reads) {
  std::vector<Backup> backups = listBackups(fs, saveFile);
  // Nothing is removed while the count is at or below kBackupsKept; otherwise excess is how many
  // must go, for example 11 backups with 8 kept gives 3.
  if (backups.size() <= kBackupsKept) return std::nullopt;
  std::size_t excess = backups.size() - kBackupsKept;
  // Oldest first; the unreadable ones are moved ahead of every readable one.
  std::reverse(backups.begin(), backups.end());
  // stable_partition keeps the oldest-first order within each group; `keep` always falls in the
  // readable group and is checked first, so it is never passed to reads.
  std::stable_partition(backups.begin(), backups.end(), [&](const Backup& backup) {
    return backup.path != keep && !reads(backup.path);
  });
  const std::string folder = backupFolder(saveFile);
  std::optional<std::string> failure;
  for (const Backup& backup : backups) {
    if (excess == 0) break;
    // `keep` is skipped without lowering excess, so the next-oldest backup is removed in its
    // place.
    if (backup.path == keep) continue;
    try {
      fs.removeFileIn(folder, fileNameOf(backup.path));
    } catch (const std::exception& error) {
      // An old backup that stays costs only space; it goes with the next pruning.
      if (!failure) failure = error.what();
    }
    // A failed removal still lowers excess, so one stuck file does not cause a newer backup to be
    // removed instead.
    --excess;
  }
  return failure;
}

std::optional<BackupGame> readBackup(FileSystem& fs, const std::string& path, std::int64_t now) {
  // Reads at most kMaxSaveBytes; any status other than ok gives none.
  const FileRead read = fs.read(path, kMaxSaveBytes);
  if (read.status != FileRead::Status::ok) return std::nullopt;
  std::optional<Json> root = parseRoot(read.bytes);
  if (!root) return std::nullopt;
  const auto game = root->find("game-state");
  // The game must sit under "game-state" as an object; a root without one is no backup of a game,
  // even when it parses.
  if (game == root->end() || !game->is_object()) return std::nullopt;
  std::optional<GameState> state = parseState(*game, now);
  if (!state) return std::nullopt;
  return BackupGame{std::move(*root), std::move(*state)};
}

std::string localTime(std::int64_t ms) {
  // Milliseconds become seconds by flooring, so -1 ms falls in the last second before the epoch,
  // not at the epoch.
  const auto seconds = static_cast<std::time_t>(floorDiv(ms, 1000));
  std::tm local{};
  char text[64];
  // A tm_year of 9000 or more (tm_year counts years from 1900) also takes the UTC path below, as
  // does any time that localtime_r or strftime cannot handle.
  if (::localtime_r(&seconds, &local) && local.tm_year < 9000 &&
      std::strftime(text, sizeof text, "%Y-%m-%d %H:%M %Z", &local) > 0) {
    return text;
  }
  // Beyond what the C library converts: the date in UTC, worked out here.
  const std::int64_t minutes = floorDiv(ms, 60'000);
  const std::int64_t days = floorDiv(minutes, 1440);
  const auto minuteOfDay = static_cast<int>(minutes - days * 1440);
  std::int64_t y = 0;
  int m = 0;
  int d = 0;
  civilFromDays(days, y, m, d);
  return std::to_string(y) + "-" + twoDigits(m) + "-" + twoDigits(d) + " " +
         twoDigits(minuteOfDay / 60) + ":" + twoDigits(minuteOfDay % 60) + " UTC";
}

RestoreNumber readRestoreNumber(std::string_view text) {
  // Any text that parseWholeNumber refuses gets the error line, which quotes the text as given.
  if (const std::optional<std::int64_t> number = parseWholeNumber(text)) return {number, {}};
  return {std::nullopt, "invalid backup number '" + std::string(text) + "' (a whole number)"};
}

int restoreBackup(FileSystem& fs, const std::string& saveFile, std::optional<std::int64_t> number,
                  std::int64_t now, std::ostream& out, std::ostream& err) {
  const std::vector<Backup> backups = listBackups(fs, saveFile);
  // Listing happens before any folder preparation or write, so it only reads.
  if (!number) {
    printListing(backups, fs, saveFile, now, out);
    return 0;
  }
  // Numbers are 1-based positions in the newest-first list: with 5 backups, 1 is the newest and 5
  // the oldest, while 0, negatives and 6 are refused before anything changes.
  if (*number < 1 || *number > static_cast<std::int64_t>(backups.size())) {
    err << "restore: there is no backup " << *number << "; " << whichBackups(backups.size())
        << "\n";
    return kUsageError;
  }
  const Backup& chosen = backups[static_cast<std::size_t>(*number - 1)];
  // These bytes are what gets written, both as the save and as its backup; readBackup only checks
  // that the file holds a game.
  const FileRead bytes = fs.read(chosen.path, kMaxSaveBytes);
  if (bytes.status != FileRead::Status::ok || !readBackup(fs, chosen.path, now)) {
    err << "restore: backup " << *number << " (" << chosen.path << ") cannot be read\n";
    return kUsageError;
  }
  const FileRead current = fs.read(saveFile, kMaxSaveBytes);
  // A save that exists but cannot be read still counts as one to keep; only a missing save leaves
  // nothing to keep.
  const bool hadSave = current.status != FileRead::Status::missing;
  const std::int64_t seq = nextBackupSeq(backups);
  // kept takes the next sequence and restored the one after it, both stamped with now, so the
  // restored copy sorts above the kept one.
  const std::string kept = backupPath(saveFile, seq, now);
  const std::string restored = backupPath(saveFile, satAdd(seq, 1), now);
  try {
    // The current save becomes the newest backup first, so restoring loses nothing.
    if (hadSave) {
      prepareBackupFolder(fs, saveFile);
      // Whole or not at all, even when the process dies midway; a save that cannot be read
      // is copied byte for byte.
      if (current.status == FileRead::Status::ok) {
        fs.writeAtomic(kept, current.bytes);
      } else {
        fs.copy(saveFile, kept);
      }
    }
    // The save is overwritten only after the current one has been kept; if keeping it throws, this
    // line is not reached and status 1 reports the failure.
    fs.writeAtomic(saveFile, bytes.bytes);
  } catch (const std::exception& error) {
    err << "restore: " << error.what() << "\n";
    return 1;
  }
  try {
    // The folder is prepared again because, when there was no save before, it was not prepared
    // above and may not exist yet.
    prepareBackupFolder(fs, saveFile);
    fs.writeAtomic(restored, bytes.bytes);
  } catch (const std::exception& error) {
    // The save holds the game restored; the next start backs it up.
    err << "restore: the restored game could not be backed up again: " << error.what() << "\n";
  }
  // kept counts as readable without being read, since it may be a byte copy of an unreadable save;
  // otherwise pruning could remove the only copy of the game just replaced.
  const auto reads = [&](const std::string& path) {
    return path == kept || readBackup(fs, path, now).has_value();
  };
  // restored is passed as keep, so pruning never removes the backup of the game just restored; a
  // pruning failure is only reported and the status stays 0.
  if (auto error = pruneBackups(fs, saveFile, restored, reads)) {
    err << "restore: an old backup could not be removed: " << *error << "\n";
  }
  out << "restored: the save " << saveFile << " now holds backup " << *number << " of "
      << localTime(chosen.savedAt)
      << (hadSave ? "; the game it held before is kept as the newest backup" : "") << "\n";
  return 0;
}

}  // namespace velmora
