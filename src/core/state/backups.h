// Rolling backups of the save file: whole copies of the save's text in "backups/" beside it,
// one per hour of the game's clock, the newest kBackupsKept of them kept. Listing them and
// making one of them the save again (velmora --restore, velmora-sim --restore).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "game/models/game_state.h"
#include "platform/file_system.h"
#include "state/json_text.h"

namespace velmora {

inline constexpr std::size_t kBackupsKept = 8;
inline constexpr std::int64_t kBackupPeriodMs = 3'600'000;

struct Backup {
  std::string path;
  std::int64_t savedAt = 0;  // the game's clock when it was written, in ms
};

// The folder of the backups of `saveFile`: "backups" beside it.
std::string backupFolder(const std::string& saveFile);
// The backup of `saveFile` written at `savedAt`: "<folder>/velmora-<savedAt>.json".
std::string backupPath(const std::string& saveFile, std::int64_t savedAt);
// The hour of the game's clock a time falls in (whole hours since the epoch).
std::int64_t backupHour(std::int64_t ms);
// The backups of `saveFile`, newest first. Other files in the folder are not backups.
std::vector<Backup> listBackups(FileSystem& fs, const std::string& saveFile);

struct BackupGame {
  Json root;        // the backup's root, as read
  GameState state;  // its game, made ready for play
};
// A backup's root and its game made ready at `now`; none when the file cannot be read or
// holds no game the save reader accepts.
std::optional<BackupGame> readBackup(FileSystem& fs, const std::string& path, std::int64_t now);

// A time as "YYYY-MM-DD HH:MM UTC".
std::string utcTime(std::int64_t ms);

// Without `number`: lists the backups of `saveFile` on `out` (newest first, numbered from 1,
// with their times, level, credits and plots planted) and returns 0. With it: makes that
// backup the save, after keeping the current save as the newest backup, and returns 0; a
// number that is not a backup, or a backup that cannot be read, is named on `err` and
// changes nothing (status 2).
int restoreBackup(FileSystem& fs, const std::string& saveFile, std::optional<std::int64_t> number,
                  std::int64_t now, std::ostream& out, std::ostream& err);

}  // namespace velmora
