// Rolling backups of the save file: whole copies of the save's bytes in "backups/" beside it,
// written by the file store at the first save of each session and every hour of play (see
// file_persist_store.h), the newest kBackupsKept of them kept. Their order is the order they were
// written in, held as a sequence number in each name, never the clock: a clock set wrong, or set
// right again, changes nothing about which backup is newest. Only regular files directly inside a
// real "backups" folder are ever read, written or removed; a "backups" that is a symbolic link or a
// file turns backups off. Listing them and making one of them the save again (velmora --restore,
// velmora-sim --restore).
#pragma once

#include <cstdint>
#include <functional>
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
  std::int64_t seq = 0;      // the order of writing: a larger one was written later; 0 for a
                             // backup named by its time alone (written before sequences)
  std::int64_t savedAt = 0;  // the game's clock when it was written, in ms
};

// The folder of the backups of `saveFile`: "backups" beside it.
std::string backupFolder(const std::string& saveFile);
// The backup of `saveFile` with sequence `seq` written at `savedAt`:
// "<folder>/velmora-<seq>-<savedAt>.json".
std::string backupPath(const std::string& saveFile, std::int64_t seq, std::int64_t savedAt);
// The backups of `saveFile`, newest first: by sequence, then (among backups named by their time
// alone) by time. Other files in the folder are not backups.
std::vector<Backup> listBackups(FileSystem& fs, const std::string& saveFile);
// The sequence number the next backup of `saveFile` takes: one above the newest.
std::int64_t nextBackupSeq(const std::vector<Backup>& backups);
// Why the backups folder of `saveFile` cannot hold backups (a symbolic link, a file); none when
// it is a real folder or missing.
std::optional<std::string> backupFolderProblem(FileSystem& fs, const std::string& saveFile);
// Makes the backups folder of `saveFile` ready for a new backup, creating it when missing.
// Throws std::system_error when it is no real folder or cannot be made.
void prepareBackupFolder(FileSystem& fs, const std::string& saveFile);
// Whether the backup at a path holds a game that reads.
using BackupReads = std::function<bool(const std::string& path)>;
// Brings the backups of `saveFile` down to kBackupsKept. Unreadable backups go first, oldest
// first, then the oldest readable ones; `keep` (the backup just written) is never removed, nor
// is any file but a regular file directly inside the real backups folder. A backup that cannot
// be removed stays until the next pruning; the first such failure is returned.
std::optional<std::string> pruneBackups(FileSystem& fs, const std::string& saveFile,
                                        const std::string& keep, const BackupReads& reads);

struct BackupGame {
  Json root;        // the backup's root, as read
  GameState state;  // its game, made ready for play
};
// A backup's root and its game made ready at `now`; none when the file cannot be read or
// holds no game the save reader accepts.
std::optional<BackupGame> readBackup(FileSystem& fs, const std::string& path, std::int64_t now);

// A time in the local time zone, with the zone's name: "YYYY-MM-DD HH:MM CET" (TZ decides);
// in UTC for a time the C library cannot convert.
std::string localTime(std::int64_t ms);

// The N of "--restore N", read the same way by every program: a whole decimal number, or the
// line that says it is not one.
struct RestoreNumber {
  std::optional<std::int64_t> number;
  std::string error;  // empty when `number` holds
};
RestoreNumber readRestoreNumber(std::string_view text);

// Without `number`: lists the backups of `saveFile` on `out` (newest first, numbered from 1,
// with their times, level, credits and plots planted) and returns 0; it only reads, so the
// caller needs no folder lock for it. With it: makes that backup the save, after keeping the
// current save as a backup, then writes the restored game as the newest backup too (so a save
// lost before the next start brings back the game restored, not the one replaced), and returns
// 0; a number that is not a backup, or a backup that cannot be read, is named on `err` and
// changes nothing (status 2).
int restoreBackup(FileSystem& fs, const std::string& saveFile, std::optional<std::int64_t> number,
                  std::int64_t now, std::ostream& out, std::ostream& err);

}  // namespace velmora
