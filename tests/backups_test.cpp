#include "state/backups.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include "memory_file_system.h"
#include "state/file_persist_store.h"
#include "state/game_controller.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::MemoryFileSystem;

constexpr const char* kFile = "/saves/velmora-state-v11.json";
constexpr std::int64_t kHour = 3'600'000;
// Midnight UTC, 2023-11-15: hour marks fall on whole multiples of kHour.
constexpr std::int64_t kStart = 1'700'006'400'000;

// The save file of a game with `credits` (the mark each case looks for).
std::string saveWith(std::int64_t credits) {
  GameState state = velmora::testing::plainGame(kStart);
  state.credits = credits;
  return "{\n  \"game-state\": " + gameStateText(state, 2, 1) + "\n}";
}

// A file store on a file system in memory, on a clock the test moves.
struct Saves {
  std::shared_ptr<MemoryFileSystem> fs = std::make_shared<MemoryFileSystem>();
  std::int64_t now = kStart;
  std::unique_ptr<FilePersistStore> store;
  std::unique_ptr<GameController> controller;

  FilePersistStore& open() {
    store = std::make_unique<FilePersistStore>(kFile, fs, [this] { return now; });
    return *store;
  }
  // Starts the game over the save, as a start of the program does.
  void boot() {
    ControllerDeps deps;
    deps.store = std::make_unique<FilePersistStore>(kFile, fs, [this] { return now; });
    deps.clock = [this] { return now; };
    deps.random = std::make_unique<SeededRandom>(3);
    controller = GameController::boot(std::move(deps));
    controller->store().drain();
  }
  // Plays hour `hour` after kStart: one saved purchase, waited for.
  void playHour(std::int64_t hour) {
    now = kStart + hour * kHour;
    controller->runCommand("buy grass");
    controller->store().drain();
  }
  // A backup written earlier: `seq` its place in the order of writing.
  std::string putBackup(std::int64_t seq, std::int64_t savedAt, const std::string& text) {
    fs->put(backupPath(kFile, seq, savedAt), text);
    return backupPath(kFile, seq, savedAt);
  }
  std::vector<std::int64_t> backupTimes() const {
    std::vector<std::int64_t> times;
    for (const Backup& b : listBackups(*fs, kFile)) times.push_back(b.savedAt);
    return times;
  }
  // The path of the listed backup written at `savedAt`.
  std::string pathAt(std::int64_t savedAt) const {
    for (const Backup& b : listBackups(*fs, kFile)) {
      if (b.savedAt == savedAt) return b.path;
    }
    return "(no backup at " + std::to_string(savedAt) + ")";
  }
  std::int64_t creditsIn(const std::string& path) const {
    return Json::parse(*fs->get(path))["game-state"]["credits"].get<std::int64_t>();
  }
  std::vector<std::string> errorRows() const {
    std::vector<std::string> rows;
    for (const LogLine& line : controller->context().log.lines()) {
      if (line.style == LogStyle::error) rows.push_back(line.text);
    }
    return rows;
  }
};

TEST(Backups, OnePerHourOfTheGamesClockTheNewestEightKept) {
  Saves s;
  FilePersistStore& store = s.open();
  GameState state = velmora::testing::plainGame(kStart);
  store.saveGameState(state);  // before the first load: no backup
  store.drain();
  EXPECT_TRUE(s.backupTimes().empty());

  ASSERT_TRUE(store.loadGameState());
  std::vector<std::int64_t> firstSaves;
  for (int hour = 0; hour < 11; ++hour) {
    for (int save = 0; save < 4; ++save) {
      state.credits = hour * 100 + save;
      store.saveGameState(state);
      store.drain();  // each save reaches the disk: none coalesces away
      if (save == 0) firstSaves.push_back(s.now);
      s.now += 10 * 60'000;
    }
    s.now = kStart + (hour + 1) * kHour + 7;
  }
  const std::vector<std::int64_t> kept(firstSaves.rbegin(), firstSaves.rbegin() + 8);
  EXPECT_EQ(s.backupTimes(), kept);
  // Each is the save's own text as it was written at the first save of its hour.
  EXPECT_EQ(s.creditsIn(s.pathAt(kept.front())), 1000);
  EXPECT_EQ(s.creditsIn(s.pathAt(kept.back())), 300);
  EXPECT_EQ(s.fs->files().size(), 1u + 8u);
}

// Saves queued faster than they are written coalesce into the newest, whatever hour they were
// made in; the backups still come an hour of play apart, each holding the game of its moment.
TEST(Backups, SavesThatCoalesceStillLeaveABackupEachHourOfPlay) {
  Saves s;
  FilePersistStore& store = s.open();
  ASSERT_FALSE(store.loadGameState());
  GameState state = velmora::testing::plainGame(kStart);
  for (int minute = 0; minute < 11 * 60; ++minute) {
    state.credits = minute;
    store.saveGameState(state);
    s.now += 60'000;
  }
  store.drain();
  const std::vector<std::int64_t> times = s.backupTimes();
  ASSERT_EQ(times.size(), kBackupsKept);
  for (std::size_t i = 0; i + 1 < times.size(); ++i) {
    EXPECT_GE(times[i] - times[i + 1], kHour);
    EXPECT_LT(times[i] - times[i + 1], 2 * kHour);
  }
  for (std::int64_t time : times) EXPECT_EQ(s.creditsIn(s.pathAt(time)), (time - kStart) / 60'000);
  EXPECT_EQ(s.creditsIn(kFile), 11 * 60 - 1);
}

TEST(Backups, ADamagedSaveLoadsTheNewestBackupThatReads) {
  struct Case {
    const char* name;
    std::string save;
    std::vector<std::pair<std::int64_t, std::string>> backups;  // seq → text, written hourly
    std::int64_t credits;                                       // of the game played
    std::optional<std::int64_t> from;                           // the seq it came from
  };
  const Case cases[] = {
      {"newest backup damaged", "{not json", {{1, saveWith(111)}, {2, "{\"game-st"}}, 111, 1},
      {"newest backup holds no game", "[]", {{1, saveWith(111)}, {2, R"({"meta": {}})"}}, 111, 1},
      {"no backup reads", "{not json", {{1, "x"}, {2, "{}"}}, 28, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Saves s;
    s.fs->put(kFile, c.save);
    for (const auto& [seq, text] : c.backups) s.putBackup(seq, kStart - 5 * kHour + seq, text);
    s.boot();
    EXPECT_EQ(s.controller->state().credits, c.credits);
    EXPECT_EQ(s.creditsIn(kFile), c.credits);  // the save on disk is whole again
    EXPECT_EQ(s.controller->store().loadReport().fromBackup.has_value(), c.from.has_value());
    if (c.from) {
      EXPECT_EQ(s.controller->store().loadReport().fromBackup->seq, *c.from);
    }
    for (const auto& [seq, text] : c.backups) {
      EXPECT_EQ(s.fs->get(backupPath(kFile, seq, kStart - 5 * kHour + seq)), text);
    }
  }
}

// Every way a save can hold no game, beside backups of the player's game or none, on a disk
// that takes writes or is full: the newest backup written is the game whenever one reads, the
// line says what happened, no backup is lost, and the folder never ends without the save it had.
TEST(Backups, ASaveWithoutAGameIsReplacedByTheNewestBackupWrittenOnAnyDisk) {
  struct Save {
    const char* name;
    std::optional<std::string> bytes;  // none: no save file
    bool damaged;                      // something that is no game, kept aside
  };
  const Save saves[] = {
      {"missing", std::nullopt, false},
      {"empty", "", false},
      {"whitespace", "  \n\t ", false},
      {"empty object", "{}", false},
      {"settings only", R"({"meta": {"locale": "en"}})", false},
      {"unreadable", "{not json", true},
      {"nul bytes", std::string(64, '\0'), true},
      {"rejected game", R"({"game-state": {"slots": []}})", true},
  };
  // Written in this order (seq 1, 2, 3) while the clock was set wrong: the newest written has
  // the oldest time, and it is the one that must load.
  const std::vector<std::pair<std::int64_t, std::int64_t>> backups = {
      {kStart - 2 * kHour, 111}, {kStart + 50 * kHour, 222}, {kStart - 30 * kHour, 333}};
  for (const Save& save : saves) {
    for (const bool withBackups : {true, false}) {
      for (const bool diskFull : {false, true}) {
        SCOPED_TRACE(std::string(save.name) + (withBackups ? ", backups" : ", no backups") +
                     (diskFull ? ", disk full" : ""));
        Saves s;
        if (save.bytes) s.fs->put(kFile, *save.bytes);
        std::map<std::string, std::string> written;
        if (withBackups) {
          for (std::size_t i = 0; i < backups.size(); ++i) {
            const std::string text = saveWith(backups[i].second);
            written[s.putBackup(static_cast<std::int64_t>(i) + 1, backups[i].first, text)] = text;
          }
        }
        if (diskFull) {
          s.fs->refuse(MemoryFileSystem::Op::writeAtomic, std::errc::no_space_on_device);
          s.fs->refuse(MemoryFileSystem::Op::copy, std::errc::no_space_on_device);
        }
        s.boot();
        const std::vector<std::string> rows = s.errorRows();
        const auto said = [&rows](const std::string& row) {
          return std::find(rows.begin(), rows.end(), row) != rows.end();
        };
        const std::int64_t credits = withBackups ? 333 : 28;
        EXPECT_EQ(s.controller->state().credits, credits);
        if (withBackups) {
          const std::string from = backupPath(kFile, 3, kStart - 30 * kHour);
          const std::string how = save.bytes ? "could not be read" : "is missing";
          EXPECT_TRUE(said("the save " + how + ": loaded the backup of " +
                           localTime(kStart - 30 * kHour) + " (" + from + ")"));
        }
        const std::optional<std::string> aside = s.controller->store().loadReport().keptAside;
        EXPECT_EQ(aside.has_value(), save.damaged);
        if (aside) {
          EXPECT_EQ(s.fs->get(*aside), save.bytes);
          EXPECT_EQ(said("the save could not be read and no backup could: a new game started · "
                         "the old file is kept as " +
                         *aside),
                    !withBackups);
        }
        if (!save.damaged && !withBackups) {
          EXPECT_EQ(rows.size(), diskFull ? 1u : 0u) << "only a failed save is worth a line";
        }
        // The save on disk: the game now played, or on a full disk the file that was there.
        if (diskFull) {
          EXPECT_EQ(s.fs->get(kFile), save.bytes);
        } else {
          EXPECT_EQ(s.creditsIn(kFile), credits);
        }
        for (const auto& [path, text] : written) EXPECT_EQ(s.fs->get(path), text) << path;
      }
    }
  }
}

// A clock set ahead of the backups or behind them changes nothing about which is newest:
// every hour played writes the next backup, pruning never takes the one just written, and a
// damaged save then loads the last one written.
TEST(Backups, TheOrderOfWritingRanksBackupsWhateverTheClock) {
  for (const std::int64_t offset : {-400 * kHour, 400 * kHour}) {
    SCOPED_TRACE(offset < 0 ? "clock ahead of the backups" : "clock behind the backups");
    Saves s;
    for (std::int64_t seq = 1; seq <= 8; ++seq) {
      s.putBackup(seq, kStart + offset + seq * kHour, saveWith(seq));
    }
    s.fs->put(kFile, saveWith(100));
    s.boot();
    for (std::int64_t hour = 1; hour <= 3; ++hour) {
      s.playHour(hour);
      const std::vector<Backup> listed = listBackups(*s.fs, kFile);
      ASSERT_EQ(listed.size(), kBackupsKept);
      EXPECT_EQ(listed.front().seq, 8 + hour) << "the backup just written is the newest";
      EXPECT_EQ(listed.front().savedAt, s.now);
      EXPECT_EQ(listed.back().seq, 1 + hour) << "the oldest written went";
    }
    const std::int64_t played = s.controller->state().credits;
    s.controller.reset();
    s.fs->put(kFile, "{damaged");
    s.now += kHour;
    s.boot();
    EXPECT_EQ(s.controller->state().credits, played);
    EXPECT_EQ(s.controller->store().loadReport().fromBackup->seq, 11);
  }
}

// Pruning keeps readable backups over unreadable ones, whatever their age.
TEST(Backups, UnreadableBackupsArePrunedBeforeReadableOnes) {
  Saves s;
  std::vector<std::string> readable;
  std::vector<std::string> unreadable;
  for (std::int64_t seq = 1; seq <= 8; ++seq) {
    const bool damaged = seq >= 6;  // the newest three
    const std::string path =
        s.putBackup(seq, kStart - 20 * kHour + seq * kHour, damaged ? "{bad" : saveWith(seq));
    (damaged ? unreadable : readable).push_back(path);
  }
  s.fs->put(kFile, saveWith(100));
  s.boot();
  for (std::int64_t hour = 1; hour <= 3; ++hour) s.playHour(hour);
  for (const std::string& path : readable) EXPECT_TRUE(s.fs->get(path)) << path;
  for (const std::string& path : unreadable) EXPECT_FALSE(s.fs->get(path)) << path;
  EXPECT_EQ(listBackups(*s.fs, kFile).size(), kBackupsKept);
}

// A "backups" that is a symbolic link or a file turns backups off: nothing in it or behind it
// is written or removed, the game goes on, and the log says so once.
// Pruning goes by the order of writing: the unreadable backups first, then the oldest readable
// ones, never a newer one before an older one.
TEST(Backups, PruningRemovesTheUnreadableThenTheOldestReadable) {
  Saves s;
  const std::set<std::int64_t> unreadable = {3, 7, 10};
  for (std::int64_t seq = 1; seq <= 12; ++seq) {
    s.putBackup(seq, kStart + seq * kHour, unreadable.count(seq) ? "{bad" : saveWith(seq));
  }
  const std::string keep = backupPath(kFile, 12, kStart + 12 * kHour);
  EXPECT_FALSE(pruneBackups(*s.fs, kFile, keep,
                            [&](const std::string& path) { return s.fs->get(path) != "{bad"; }));
  std::vector<std::int64_t> left;
  for (const Backup& b : listBackups(*s.fs, kFile)) left.push_back(b.seq);
  EXPECT_EQ(left, (std::vector<std::int64_t>{12, 11, 9, 8, 6, 5, 4, 2}));
}

// A backup renamed into place whose folder then fails to sync (EIO) is a backup: it is said once,
// the next one takes the next number, and pruning goes on.
TEST(Backups, ABackupWhoseFolderCouldNotBeSyncedCountsAndIsSaidOnce) {
  Saves s;
  s.fs->put(kFile, saveWith(100));
  s.fs->failSync(backupFolder(kFile), std::errc::io_error);
  s.boot();
  for (std::int64_t hour = 1; hour <= 10; ++hour) s.playHour(hour);
  std::vector<std::int64_t> seqs;
  for (const Backup& b : listBackups(*s.fs, kFile)) seqs.push_back(b.seq);
  EXPECT_EQ(seqs, (std::vector<std::int64_t>{10, 9, 8, 7, 6, 5, 4, 3}));
  const std::string eio = std::make_error_code(std::errc::io_error).message();
  std::vector<std::string> warnings;
  for (const LogLine& line : s.controller->context().log.lines()) {
    if (line.style == LogStyle::warning) warnings.push_back(line.text);
  }
  EXPECT_EQ(warnings, std::vector<std::string>{"backup written, but its folder could not be "
                                               "synced: /saves/backups — " +
                                               eio + " · it may not survive a power cut"});
}

// An old backup that cannot be removed stays, and that is said once a session.
TEST(Backups, AFailedPruneIsSaidOnce) {
  Saves s;
  for (std::int64_t seq = 1; seq <= 8; ++seq) s.putBackup(seq, kStart - seq * kHour, saveWith(seq));
  s.fs->put(kFile, saveWith(100));
  s.fs->refuse(MemoryFileSystem::Op::remove, std::errc::permission_denied);
  s.boot();
  for (std::int64_t hour = 1; hour <= 3; ++hour) s.playHour(hour);
  EXPECT_EQ(listBackups(*s.fs, kFile).size(), 8u + 3u);
  int said = 0;
  for (const LogLine& line : s.controller->context().log.lines()) {
    said += line.text.rfind("old backups could not be removed: /saves/backups — ", 0) == 0;
  }
  EXPECT_EQ(said, 1);
}

// A reset deals a new game: it is backed up at once, so losing the save in the same hour brings
// back the game now played, never the one wiped.
TEST(Backups, AResetIsBackedUpAtOnce) {
  Saves s;
  s.fs->put(kFile, saveWith(123'459));
  s.boot();
  s.playHour(0);
  s.controller->runCommand("reset yes");
  s.controller->store().drain();
  const std::int64_t fresh = s.controller->state().credits;
  ASSERT_NE(fresh, 123'459 - 0);
  EXPECT_EQ(s.creditsIn(listBackups(*s.fs, kFile).front().path), fresh);
}

TEST(Backups, ABackupsFolderThatIsNoRealFolderTurnsBackupsOffWithOneLine) {
  const std::string folder = backupFolder(kFile);
  struct Case {
    FileSystem::Kind kind;
    std::string error;
  };
  const Case cases[] = {
      {FileSystem::Kind::symlink,
       std::make_error_code(std::errc::too_many_symbolic_link_levels).message()},
      {FileSystem::Kind::file, std::make_error_code(std::errc::not_a_directory).message()},
  };
  for (const Case& c : cases) {
    Saves s;
    s.fs->setKind(folder, c.kind);
    // Files behind the link that look like backups but belong to someone else.
    std::map<std::string, std::string> others;
    for (int n = 1; n <= 10; ++n) {
      others[folder + "/velmora-" + std::to_string(n) + ".json"] = "not ours " + std::to_string(n);
    }
    for (const auto& [path, text] : others) s.fs->put(path, text);
    s.fs->put(kFile, saveWith(100));
    s.boot();
    for (std::int64_t hour = 1; hour <= 10; ++hour) s.playHour(hour);
    EXPECT_EQ(s.creditsIn(kFile), s.controller->state().credits) << "the save is written";
    for (const auto& [path, text] : others) EXPECT_EQ(s.fs->get(path), text) << path;
    EXPECT_EQ(s.fs->files().size(), others.size() + 1);
    EXPECT_EQ(s.errorRows(),
              std::vector<std::string>{"backup not written: " + folder + " — " + c.error +
                                       " · the save itself is unaffected; backups are tried "
                                       "again each hour"});
  }
}

// Sets TZ for one test; the suite runs with TZ=UTC (tests/CMakeLists.txt), restored after.
struct ScopedZone {
  explicit ScopedZone(const char* zone) { set(zone); }
  ~ScopedZone() { set("UTC"); }
  static void set(const char* zone) {
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
};

TEST(Backups, TimesAreShownInTheLocalZoneWithItsName) {
  const struct {
    const char* zone;
    std::int64_t ms;
    std::string shown;
  } cases[] = {
      {"UTC", 0, "1970-01-01 00:00 UTC"},
      {"UTC", kStart + 13 * kHour + 59 * 60'000 + 59'999, "2023-11-15 13:59 UTC"},
      {"UTC", 951'782'400'000, "2000-02-29 00:00 UTC"},
      {"UTC", -60'000, "1969-12-31 23:59 UTC"},
      // POSIX zone strings: no time-zone database needed.
      {"CET-1", 0, "1970-01-01 01:00 CET"},
      {"EST5", kStart, "2023-11-14 19:00 EST"},
      // Beyond what the C library converts: still a date, in UTC.
      {"CET-1", std::numeric_limits<std::int64_t>::max(), "292278994-08-17 07:12 UTC"},
  };
  for (const auto& c : cases) {
    const ScopedZone zone(c.zone);
    EXPECT_EQ(localTime(c.ms), c.shown) << c.zone << " " << c.ms;
  }
}

struct Restore {
  Saves s;
  std::ostringstream out;
  std::ostringstream err;
  int run(std::optional<std::int64_t> number) {
    out.str("");
    err.str("");
    return restoreBackup(*s.fs, kFile, number, s.now, out, err);
  }
};

TEST(Backups, RestoreListsThenMakesBackupNTheSaveKeepingTheCurrentOne) {
  Restore r;
  EXPECT_EQ(r.run(std::nullopt), 0);
  EXPECT_EQ(r.out.str(), "no backups in /saves/backups\n");

  GameState busy = velmora::testing::plainGame(kStart);
  busy.slots[0] = PlotSlot::plant({.moodAt = kStart,
                                   .moodId = "fresh",
                                   .plantId = "grass",
                                   .plantedAt = kStart,
                                   .soilId = "loam"});
  busy.slots[1] = busy.slots[0];
  busy.farmXp = 100;
  busy.credits = 333;
  r.s.putBackup(1, kStart - 3 * kHour, saveWith(111));
  r.s.putBackup(3, kStart - kHour, "{\n  \"game-state\": " + gameStateText(busy, 2, 1) + "\n}");
  r.s.putBackup(2, kStart - 2 * kHour, "damaged");
  r.s.fs->put("/saves/backups/notes.txt", "not a backup");
  r.s.fs->put(kFile, saveWith(999));

  EXPECT_EQ(r.run(std::nullopt), 0);
  EXPECT_EQ(r.out.str(),
            "backups of /saves/velmora-state-v11.json (newest first):\n"
            "1  2023-11-14 23:00 UTC  level 3 · 333 credits · 2 plots planted\n"
            "2  2023-11-14 22:00 UTC  cannot be read\n"
            "3  2023-11-14 21:00 UTC  level 1 · 111 credits · 0 plots planted\n");

  for (std::int64_t wrong : {0, 4, -1}) {
    EXPECT_EQ(r.run(wrong), 2) << wrong;
    EXPECT_EQ(r.err.str(), "restore: there is no backup " + std::to_string(wrong) +
                               "; they are 1 to 3 (--restore alone lists them)\n");
    r.err.str("");
  }
  EXPECT_EQ(r.run(2), 2);
  EXPECT_NE(r.err.str().find("cannot be read"), std::string::npos) << r.err.str();
  EXPECT_EQ(r.s.creditsIn(kFile), 999) << "a refused restore changes nothing";
  EXPECT_EQ(r.s.backupTimes().size(), 3u);

  EXPECT_EQ(r.run(3), 0);
  EXPECT_EQ(*r.s.fs->get(kFile), saveWith(111));
  EXPECT_EQ(r.s.backupTimes(), (std::vector<std::int64_t>{kStart, kStart, kStart - kHour,
                                                          kStart - 2 * kHour, kStart - 3 * kHour}));
  EXPECT_EQ(*r.s.fs->get(backupPath(kFile, 4, kStart)), saveWith(999));
  // The game restored is the newest backup: a save lost now brings it back, not the one replaced.
  EXPECT_EQ(*r.s.fs->get(backupPath(kFile, 5, kStart)), saveWith(111));
  EXPECT_EQ(r.out.str(),
            "restored: the save /saves/velmora-state-v11.json now holds backup 3 of "
            "2023-11-14 21:00 UTC; the game it held before is kept as the newest backup\n");
}

TEST(Backups, RestoreKeepsEightTheRestoredGameNewestAndTheReplacedSaveNext) {
  Restore r;
  for (int h = 1; h <= 8; ++h) r.s.putBackup(h, kStart + h * kHour, saveWith(h));
  r.s.fs->put(kFile, "damaged save");  // kept even though it cannot be read
  ASSERT_EQ(r.run(8), 0);              // the oldest; the clock stands before every backup
  EXPECT_EQ(*r.s.fs->get(kFile), saveWith(1));
  const std::vector<Backup> listed = listBackups(*r.s.fs, kFile);
  ASSERT_EQ(listed.size(), 8u);
  EXPECT_EQ(listed[0].seq, 10);
  EXPECT_EQ(r.s.creditsIn(listed[0].path), 1);
  EXPECT_EQ(listed[1].seq, 9);
  EXPECT_EQ(r.s.fs->get(listed[1].path), "damaged save");
  EXPECT_EQ(listed.back().savedAt, kStart + 3 * kHour);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

namespace stdfs = std::filesystem;

// On the real disk: pruning never reaches through a symbolic link, neither a "backups" that is a
// link to another folder nor a link inside "backups" that is named like a backup.
TEST(BackupsOnDisk, PruningNeverFollowsASymbolicLink) {
  const stdfs::path root =
      stdfs::temp_directory_path() / ("velmora-backups-" + std::to_string(::getpid()));
  stdfs::remove_all(root);
  const stdfs::path other = root / "other";
  stdfs::create_directories(other);
  std::map<stdfs::path, std::string> others;
  for (const char* name : {"velmora-1.json", "velmora-2.json", "velmora-1-5.json",
                           "velmora-2-6.json", "velmora-3-7.json"}) {
    others[other / name] = std::string("not a backup: ") + name;
  }
  for (const auto& [path, text] : others) std::ofstream(path) << text;

  for (const bool folderIsALink : {true, false}) {
    SCOPED_TRACE(folderIsALink ? "backups is a link" : "a link inside backups");
    const stdfs::path save = root / (folderIsALink ? "save-a" : "save-b");
    stdfs::create_directories(save);
    if (folderIsALink) {
      stdfs::create_directory_symlink(other, save / "backups");
    } else {
      stdfs::create_directories(save / "backups");
      stdfs::create_symlink(other / "velmora-1-5.json", save / "backups" / "velmora-1-5.json");
    }
    std::int64_t now = kStart;
    ControllerDeps deps;
    deps.store = std::make_unique<FilePersistStore>((save / kSaveFileName).string(),
                                                    realFileSystem(), [&now] { return now; });
    deps.clock = [&now] { return now; };
    deps.random = std::make_unique<SeededRandom>(3);
    auto controller = GameController::boot(std::move(deps));
    for (int hour = 1; hour <= 12; ++hour) {
      now = kStart + hour * kHour;
      controller->runCommand("buy grass");
      controller->store().drain();
    }
    for (const auto& [path, text] : others) {
      std::ifstream in(path);
      std::stringstream bytes;
      bytes << in.rdbuf();
      EXPECT_EQ(bytes.str(), text) << path;
    }
    if (!folderIsALink) {
      EXPECT_TRUE(stdfs::is_symlink(save / "backups" / "velmora-1-5.json"));
      EXPECT_EQ(listBackups(*realFileSystem(), (save / kSaveFileName).string()).size(),
                kBackupsKept);
    }
  }
  stdfs::remove_all(root);
}

// Every program reads the N of "--restore N" the same way.
TEST(RestoreNumber, AWholeDecimalNumberOrTheLineThatSaysItIsNot) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> number;
  };
  const Case cases[] = {{"3", 3},
                        {"+2", 2},
                        {"-1", -1},
                        {"x", std::nullopt},
                        {"", std::nullopt},
                        {" 3", std::nullopt},
                        {"3.0", std::nullopt},
                        {"99999999999999999999", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const RestoreNumber read = readRestoreNumber(c.text);
    EXPECT_EQ(read.number, c.number);
    EXPECT_EQ(read.error,
              c.number ? std::string()
                       : "invalid backup number '" + std::string(c.text) + "' (a whole number)");
  }
}

}  // namespace
}  // namespace velmora
