// Storage faults at every step of a session over the file store's seam: whatever the file
// system refuses, no byte of the save that was on disk, good or damaged, is lost.
#include <gtest/gtest.h>

#include <map>
#include <system_error>
#include <vector>

#include "memory_file_system.h"
#include "state/bind_persistence.h"
#include "state/file_persist_store.h"
#include "state/game_state_json.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::MemoryFileSystem;
using Op = MemoryFileSystem::Op;

constexpr std::int64_t kNow = 1'700'000'000'000;
constexpr const char* kFile = "/saves/velmora-state-v11.json";

struct Fault {
  Op op;
  std::errc error;
};

// True when some file holds exactly `bytes`.
bool kept(const MemoryFileSystem& fs, const std::string& bytes) {
  for (const auto& [path, content] : fs.files()) {
    if (content == bytes) return true;
  }
  return false;
}

std::string goodSave() {
  GameState game = velmora::testing::plainGame(kNow);
  game.credits = 555;
  Json root = Json::object();
  root["game-state"] = serializeGameState(game);
  root["meta"] = Json{{"locale", "en"}};
  return root.dump(2);
}

// A session starts on a save while the file system refuses `faults`, plays (a changed game and
// a settings record are saved), then the faults clear and it saves once more.
TEST(SaveFaults, NoByteOfTheSaveOnDiskIsLost) {
  struct Case {
    const char* name;
    std::string start;  // the save file's bytes at start
    std::vector<Fault> faults;
    bool memoryOnly;  // the store cannot keep a damaged save, so it never writes the file
  };
  const std::string good = goodSave();
  const std::string damaged = "{\"game-state\": {\"credits\": 12, \"slo";
  const std::string rejected = R"({"meta": {"locale": "en"}, "game-state": {"slots": 3}})";
  const Case cases[] = {
      {"good save, read-only disk",
       good,
       {{Op::writeAtomic, std::errc::read_only_file_system}},
       false},
      {"good save, the atomic link refused",
       good,
       {{Op::writeAtomic, std::errc::operation_not_permitted}},
       false},
      {"damaged, link refused, copy beyond the file-size limit",
       damaged,
       {{Op::link, std::errc::operation_not_permitted}, {Op::copy, std::errc::file_too_large}},
       true},
      {"damaged, link refused, disk full",
       damaged,
       {{Op::link, std::errc::operation_not_permitted}, {Op::copy, std::errc::no_space_on_device}},
       true},
      {"damaged, read-only disk",
       damaged,
       {{Op::link, std::errc::read_only_file_system},
        {Op::copy, std::errc::read_only_file_system},
        {Op::writeAtomic, std::errc::read_only_file_system}},
       true},
      {"damaged, moved aside, disk full",
       damaged,
       {{Op::writeAtomic, std::errc::no_space_on_device}},
       false},
      {"damaged, link refused, copied, beyond the file-size limit",
       damaged,
       {{Op::link, std::errc::operation_not_permitted},
        {Op::writeAtomic, std::errc::file_too_large}},
       false},
      {"rejected game, no hard links, copy on a read-only disk",
       rejected,
       {{Op::link, std::errc::operation_not_permitted},
        {Op::copy, std::errc::read_only_file_system}},
       true},
      {"rejected game, copied, disk full",
       rejected,
       {{Op::writeAtomic, std::errc::no_space_on_device}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto fs = std::make_shared<MemoryFileSystem>();
    fs->put(kFile, c.start);
    for (const Fault& f : c.faults) fs->refuse(f.op, f.error);
    FilePersistStore store(kFile, fs, [] { return kNow; });
    auto ctx = bootCommandContext(
        store, "en", [] { return kNow; }, std::make_unique<SeededRandom>(1));
    ctx->state.credits = 999;
    ctx->save();
    store.saveMeta(Json{{"locale", "pl"}});
    store.drain();

    EXPECT_TRUE(kept(*fs, c.start));
    const std::string why = std::make_error_code(c.faults.back().error).message();
    if (c.memoryOnly) {
      ASSERT_TRUE(store.loadReport().memoryOnly);
      EXPECT_EQ(store.loadReport().memoryOnly->error, why);
      EXPECT_EQ(fs->files(), (std::map<std::string, std::string>{{kFile, c.start}}));
    } else {
      EXPECT_FALSE(store.loadReport().memoryOnly);
      EXPECT_TRUE(store.writeFailures().failing);
      EXPECT_EQ(store.writeFailures().lastError, why);
    }
    if (c.start == good) {
      EXPECT_EQ(fs->get(kFile), good);  // the old save, whole
    }

    // Once the disk works again the newest game lands, beside the old bytes it replaced.
    for (const Fault& f : c.faults) fs->allow(f.op);
    ctx->state.credits = 1000;
    ctx->save();
    store.drain();
    if (c.start != good) {
      EXPECT_TRUE(kept(*fs, c.start));
    }
    if (c.memoryOnly) {
      EXPECT_EQ(fs->get(kFile), c.start);
      EXPECT_EQ(store.loadGameState()->credits, 1000);
    } else {
      EXPECT_FALSE(store.writeFailures().failing);
      EXPECT_EQ(Json::parse(*fs->get(kFile))["game-state"]["credits"], 1000);
    }
  }
}

}  // namespace
}  // namespace velmora
