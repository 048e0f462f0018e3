#include "state/backups.h"

#include <gtest/gtest.h>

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
    deps.random = Random(3);
    controller = GameController::boot(std::move(deps));
    controller->store().drain();
  }
  void putBackup(std::int64_t savedAt, const std::string& text) {
    fs->put(backupPath(kFile, savedAt), text);
  }
  std::vector<std::int64_t> backupTimes() const {
    std::vector<std::int64_t> times;
    for (const Backup& b : listBackups(*fs, kFile)) times.push_back(b.savedAt);
    return times;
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
  EXPECT_EQ(s.creditsIn(backupPath(kFile, kept.front())), 1000);
  EXPECT_EQ(s.creditsIn(backupPath(kFile, kept.back())), 300);
  EXPECT_EQ(s.fs->files().size(), 1u + 8u);
}

TEST(Backups, SavesThatCoalesceStillLeaveOneBackupPerHour) {
  Saves s;
  FilePersistStore& store = s.open();
  ASSERT_FALSE(store.loadGameState());
  GameState state = velmora::testing::plainGame(kStart);
  for (int hour = 0; hour < 11; ++hour) {
    for (int save = 0; save < 50; ++save) {  // queued faster than they are written
      state.credits = hour;
      store.saveGameState(state);
      s.now += 1000;
    }
    s.now = kStart + (hour + 1) * kHour;
  }
  store.drain();
  std::vector<std::int64_t> hours;
  for (std::int64_t time : s.backupTimes()) hours.push_back(backupHour(time) - backupHour(kStart));
  EXPECT_EQ(hours, (std::vector<std::int64_t>{10, 9, 8, 7, 6, 5, 4, 3}));
  for (std::int64_t time : s.backupTimes()) {
    EXPECT_EQ(s.creditsIn(backupPath(kFile, time)), backupHour(time) - backupHour(kStart));
  }
  EXPECT_EQ(s.creditsIn(kFile), 10);
}

TEST(Backups, ADamagedSaveLoadsTheNewestBackupThatReads) {
  struct Case {
    const char* name;
    std::string save;
    std::vector<std::pair<std::int64_t, std::string>> backups;  // time → text
    std::int64_t credits;                                       // of the game played
    std::optional<std::int64_t> from;                           // the backup it came from
  };
  const std::int64_t older = kStart - 5 * kHour;
  const std::int64_t newer = kStart - 2 * kHour;
  const Case cases[] = {
      {"unreadable save",
       "{not json",
       {{older, saveWith(111)}, {newer, saveWith(222)}},
       222,
       newer},
      {"rejected game",
       R"({"game-state": {"slots": []}, "meta": {"locale": "en"}})",
       {{older, saveWith(111)}, {newer, saveWith(222)}},
       222,
       newer},
      {"newest backup damaged",
       "{not json",
       {{older, saveWith(111)}, {newer, "{\"game-st"}},
       111,
       older},
      {"newest backup holds no game",
       "[]",
       {{older, saveWith(111)}, {newer, R"({"meta": {}})"}},
       111,
       older},
      {"no backup reads", "{not json", {{older, "x"}, {newer, "{}"}}, 28, std::nullopt},
      {"no save at all: a new game, backups untouched",
       "",
       {{newer, saveWith(222)}},
       28,
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Saves s;
    if (!c.save.empty()) s.fs->put(kFile, c.save);
    for (const auto& [time, text] : c.backups) s.putBackup(time, text);
    s.boot();
    EXPECT_EQ(s.controller->state().credits, c.credits);
    // The save on disk is whole again, and holds the game being played.
    EXPECT_EQ(s.creditsIn(kFile), c.credits);
    if (c.from) {
      EXPECT_EQ(s.controller->store().loadedBackup()->savedAt, *c.from);
      const std::string row = "the save could not be read: loaded the backup of " +
                              utcTime(*c.from) + " (" + backupPath(kFile, *c.from) + ")";
      EXPECT_EQ(s.errorRows(), std::vector<std::string>{row});
    } else {
      EXPECT_FALSE(s.controller->store().loadedBackup());
      EXPECT_TRUE(s.errorRows().empty());
    }
    // The damaged save is kept aside, and every backup is still there.
    const auto files = s.fs->files();
    const bool keptAside = std::any_of(files.begin(), files.end(), [](const auto& f) {
      return f.first.find(".corrupt-") != std::string::npos;
    });
    EXPECT_EQ(keptAside, !c.save.empty());
    for (const auto& [time, text] : c.backups) {
      EXPECT_EQ(s.fs->get(backupPath(kFile, time)), text);
    }
  }
}

TEST(Backups, TimesAreShownInUtc) {
  EXPECT_EQ(utcTime(0), "1970-01-01 00:00 UTC");
  EXPECT_EQ(utcTime(kStart + 13 * kHour + 59 * 60'000 + 59'999), "2023-11-15 13:59 UTC");
  EXPECT_EQ(utcTime(951'782'400'000), "2000-02-29 00:00 UTC");
  EXPECT_EQ(utcTime(-60'000), "1969-12-31 23:59 UTC");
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
  r.s.putBackup(kStart - 3 * kHour, saveWith(111));
  r.s.putBackup(kStart - kHour, "{\n  \"game-state\": " + gameStateText(busy, 2, 1) + "\n}");
  r.s.putBackup(kStart - 2 * kHour, "damaged");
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
    EXPECT_NE(r.err.str().find("is not a backup"), std::string::npos) << r.err.str();
  }
  EXPECT_EQ(r.run(2), 2);
  EXPECT_NE(r.err.str().find("cannot be read"), std::string::npos) << r.err.str();
  EXPECT_EQ(r.s.creditsIn(kFile), 999) << "a refused restore changes nothing";
  EXPECT_EQ(r.s.backupTimes().size(), 3u);

  EXPECT_EQ(r.run(3), 0);
  EXPECT_EQ(*r.s.fs->get(kFile), saveWith(111));
  EXPECT_EQ(r.s.backupTimes(), (std::vector<std::int64_t>{kStart, kStart - kHour,
                                                          kStart - 2 * kHour, kStart - 3 * kHour}));
  EXPECT_EQ(*r.s.fs->get(backupPath(kFile, kStart)), saveWith(999));
  EXPECT_EQ(r.out.str(),
            "restored backup 3 of 2023-11-14 21:00 UTC as the save "
            "/saves/velmora-state-v11.json; the save it replaced is now backup 1\n");
}

TEST(Backups, RestoreKeepsEightWithTheReplacedSaveAsTheNewest) {
  Restore r;
  for (int h = 1; h <= 8; ++h) r.s.putBackup(kStart + h * kHour, saveWith(h));
  r.s.fs->put(kFile, saveWith(999));
  ASSERT_EQ(r.run(8), 0);  // the oldest; the clock stands before every backup
  EXPECT_EQ(*r.s.fs->get(kFile), saveWith(1));
  const std::vector<std::int64_t> times = r.s.backupTimes();
  ASSERT_EQ(times.size(), 8u);
  EXPECT_EQ(times.front(), kStart + 8 * kHour + 1);
  EXPECT_EQ(r.s.creditsIn(backupPath(kFile, times.front())), 999);
  EXPECT_EQ(times.back(), kStart + 2 * kHour);
}

}  // namespace
}  // namespace velmora
