/*
 * Tests the save store that keeps a game and a settings record ("meta") together in one JSON file.
 * Most tests run a FilePersistStore either over the real disk, through FlakyFileSystem, or over
 * in-memory file systems that can refuse operations (MemoryFileSystem) or hold the writer thread
 * inside a write (HeldFileSystem). A test usually makes a store, boots a CommandContext over it,
 * and calls drain() or waits on a returned Completion before reading the file, because saves
 * finish later on the writer. The store and the context share one fixed clock, kNow, so the names
 * of set-aside files and the new game are predictable. The last tests cover the reset command, the
 * memory store, the startup language, the support folder and the fallback to memory.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "commands/commands.h"
#include "forwarding_file_system.h"
#include "game/default_state.h"
#include "memory_file_system.h"
#include "state/backups.h"
#include "state/bind_persistence.h"
#include "state/file_persist_store.h"
#include "state/memory_persist_store.h"
#include "state/persist_store_io.h"
#include "test_support.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using velmora::testing::ForwardingFileSystem;
using velmora::testing::LangScope;
using velmora::testing::MemoryFileSystem;

// Fixed clock in milliseconds given to every store and context, so a kept-aside save is always
// named "<save>.corrupt-1700000000000".
constexpr std::int64_t kNow = 1'700'000'000'000;

// The real file system, with writes that can be made to fail on demand.
class FlakyFileSystem final : public ForwardingFileSystem {
 public:
  // Forwards every operation to the real file system and only intercepts atomic writes.
  FlakyFileSystem() : ForwardingFileSystem(realFileSystem()) {}
  // Number of upcoming writeAtomic calls that fail. Each failing call lowers it by one, so setting
  // it to 2 fails the next two writes and lets the third one through.
  int failWrites = 0;
  // Throws before forwarding, so a failed write never touches the file on disk and the store sees
  // the same error that a full disk would give.
  void writeAtomic(const std::string& p, const std::string& bytes) override {
    if (failWrites > 0) {
      --failWrites;
      throw std::system_error(std::make_error_code(std::errc::no_space_on_device), p);
    }
    ForwardingFileSystem::writeAtomic(p, bytes);
  }
};

// Runs each test in its own temporary folder on the real disk, holding a single save file named
// kSaveFileName.
class FileStoreTest : public ::testing::Test {
 protected:
  // The folder name carries the process id and the test name, so parallel runs and other tests
  // never share a folder. Table tests call SetUp again for each case to start over with an empty
  // folder.
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("velmora-store-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Removes whatever a crashed earlier run left in the folder.
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = (dir / kSaveFileName).string();
  }
  void TearDown() override { fs::remove_all(dir); }

  // Each call makes a new store over the same file and the same FlakyFileSystem, so failWrites
  // keeps counting across stores within one test.
  std::unique_ptr<FilePersistStore> open() {
    return std::make_unique<FilePersistStore>(file, flaky, [] { return kNow; });
  }
  // Writes raw bytes past the store, to seed the file with any content, including content that is
  // not JSON.
  void writeFile(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
  std::string readFile() const {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Throws if the file is not valid JSON, so a test that calls it also checks that the file
  // parses.
  Json root() const { return Json::parse(readFile()); }
  // The files beside the save (the backups folder is the backups tests' concern).
  std::vector<std::string> filesBeside() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) {
      // Sorted afterwards, so comparisons do not depend on the order in which the folder is
      // listed.
      if (e.path().filename() != "backups") names.push_back(e.path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  // Boots a context over a store, like a start of the game.
  std::unique_ptr<CommandContext> boot(PersistStore& store, const std::string& platform = "en") {
    // Seed 1 makes every new game the same, which is why tests can expect fixed values such as 28
    // credits.
    return bootCommandContext(
        store, platform, [] { return kNow; }, std::make_unique<SeededRandom>(1));
  }

  fs::path dir;
  std::string file;
  // Created once per fixture, so a test can set failWrites on the same object that its stores
  // write through.
  std::shared_ptr<FlakyFileSystem> flaky = std::make_shared<FlakyFileSystem>();
};

// On a first start there is no file, so the boot creates a new game, selects "grass" and writes
// the game. The second boot loads that game, and no seed is selected because the game is loaded,
// not new.
TEST_F(FileStoreTest, FirstStartWritesANewGameThatTheNextStartLoads) {
  GameState first;
  {
    auto store = open();
    auto ctx = boot(*store);
    EXPECT_EQ(ctx->ui.selectedSeed, "grass");
    // Copied before the block ends, because the store and the context are destroyed there and the
    // file is read only afterwards.
    first = ctx->state;
  }
  // The saved root is dumped with a two-space indent and the game under "game-state".
  EXPECT_EQ(readFile().substr(0, 20), "{\n  \"game-state\": {\n");
  auto store = open();
  auto ctx = boot(*store);
  EXPECT_EQ(ctx->state, first);
  EXPECT_FALSE(ctx->ui.selectedSeed);
}

// The root members the store does not manage ("mine") and the extra settings members ("theme")
// must survive a rewrite.
TEST_F(FileStoreTest, SavesKeepCallOrderAndUnknownRootMembers) {
  writeFile(R"({"mine": {"x": 1}, "meta": {"locale": "pl", "theme": "dark"}})");
  auto store = open();
  GameState state = createDefaultState(kNow, *std::make_unique<SeededRandom>(2));
  // Twenty saves in a row, none of them awaited. The file must end with the last one.
  for (int credits = 1; credits <= 20; ++credits) {
    state.credits = credits;
    store->saveGameState(state);
  }
  // Waits for every queued write. Before this, the file may still hold an older state.
  store->drain();
  const Json saved = root();
  EXPECT_EQ(saved["game-state"]["credits"], 20);
  EXPECT_EQ(saved["mine"], Json::parse(R"({"x": 1})"));
  EXPECT_EQ(saved["meta"]["theme"], "dark");
  // After the burst, no temporary file is left beside the save.
  EXPECT_EQ(filesBeside(), std::vector<std::string>{kSaveFileName});
}

TEST_F(FileStoreTest, FailedWriteKeepsTheOldFileAndTheNextWriteSucceeds) {
  auto store = open();
  SeededRandom random(3);
  GameState state = createDefaultState(kNow, random);
  state.credits = 11;
  // wait() blocks without rethrowing. get() below also rethrows the error of the write.
  store->saveGameState(state).wait();
  const std::string before = readFile();

  // Only the next write fails, so the save of 33 credits below goes through.
  flaky->failWrites = 1;
  state.credits = 22;
  Completion failed = store->saveGameState(state);
  // The Completion of a failed save carries the system_error thrown by writeAtomic.
  EXPECT_THROW(failed.get(), std::system_error);
  // The failed atomic write left the earlier bytes in place, and no half-written file is left
  // beside them.
  EXPECT_EQ(readFile(), before);
  EXPECT_EQ(filesBeside(), std::vector<std::string>{kSaveFileName});

  state.credits = 33;
  store->saveGameState(state).get();
  EXPECT_EQ(root()["game-state"]["credits"], 33);
}

TEST_F(FileStoreTest, FailedWritesAreCountedWithTheLastReason) {
  auto store = open();
  GameState state = velmora::testing::plainGame(kNow);
  store->saveGameState(state).get();
  EXPECT_EQ(store->writeFailures().count, 0);
  EXPECT_EQ(store->location(), file);

  // The game save and the settings save both go through writeAtomic, so failed writes of either
  // kind count toward the same total.
  flaky->failWrites = 2;
  store->saveGameState(state).wait();
  store->saveMeta(Json{{"locale", "pl"}}).wait();
  WriteFailures failures = store->writeFailures();
  EXPECT_EQ(failures.count, 2);
  EXPECT_TRUE(failures.failing);
  // This is the message text of no_space_on_device, the error that FlakyFileSystem throws.
  EXPECT_EQ(failures.lastError, "No space left on device");

  // A successful write clears `failing` but keeps both the count and the last reason.
  store->saveGameState(state).get();
  failures = store->writeFailures();
  EXPECT_EQ(failures.count, 2);
  EXPECT_FALSE(failures.failing);
  EXPECT_EQ(failures.lastError, "No space left on device");
}

// Lowers this process's file-size limit (ulimit -f) for one scope.
class FileSizeLimit {
 public:
  // Keeps the current limits so that they can be restored, and lowers only the soft limit, the one
  // that writes are checked against.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
  }
  // Restores the saved limits, so the tests that follow can write files of any size again.
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  rlimit saved_{};
};

TEST_F(FileStoreTest, WriteBeyondTheFileSizeLimitIsAFailedWrite) {
  // A write past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process. The signal
  // has to be ignored so the write fails with EFBIG instead.
  ignoreFileSizeSignal();
  auto store = open();
  GameState state = velmora::testing::plainGame(kNow);
  store->saveGameState(state).get();
  const std::string before = readFile();
  {
    // Half the size of the current file, so a rewrite of a save of about the same size cannot fit.
    FileSizeLimit limit(before.size() / 2);
    state.credits = 99;
    store->saveGameState(state).wait();
  }
  EXPECT_EQ(store->writeFailures().count, 1);
  // file_too_large is EFBIG, the error a write past the file-size limit returns while SIGXFSZ is
  // ignored.
  EXPECT_EQ(store->writeFailures().lastError,
            std::make_error_code(std::errc::file_too_large).message());
  EXPECT_EQ(readFile(), before);
  EXPECT_EQ(filesBeside(), std::vector<std::string>{kSaveFileName});
}

TEST_F(FileStoreTest, UnreadableFilesAreKeptAsideAndReplacedByANewGame) {
  struct Case {
    const char* name;
    std::string content;
    bool keptAside;
  };
  // Blank content counts as no save and is replaced without being kept. Anything else that does
  // not load is kept aside: text that is not JSON, a root that is not an object, 100000 nested
  // brackets, or a game the loader rejects (slots given as an empty array).
  const Case cases[] = {
      {"blank", "  \n ", false},
      {"garbage", "{not json", true},
      {"array", "[1, 2]", true},
      {"deep", std::string(100000, '['), true},
      {"rejected game", R"({"game-state": {"slots": []}})", true},
  };
  for (const Case& c : cases) {
    // Gives each case an empty folder. The store from the previous case was destroyed at the end
    // of its iteration.
    SetUp();
    writeFile(c.content);
    auto store = open();
    auto ctx = boot(*store);
    store->drain();
    // 28 credits marks the new game that replaced the content.
    EXPECT_EQ(ctx->state.credits, 28) << c.name;
    EXPECT_TRUE(root()["game-state"].is_object()) << c.name;
    const auto names = filesBeside();
    ASSERT_EQ(names.size(), c.keptAside ? 2u : 1u) << c.name;
    if (c.keptAside) {
      EXPECT_EQ(names[0], kSaveFileName);
      // The kept copy is named after the save plus ".corrupt-" and the clock, and is sorted after
      // the save.
      EXPECT_EQ(names[1], std::string(kSaveFileName) + ".corrupt-" + std::to_string(kNow));
      std::ifstream aside(dir / names[1], std::ios::binary);
      std::stringstream kept;
      kept << aside.rdbuf();
      // The kept copy holds the original bytes, not a reformatted version of them.
      EXPECT_EQ(kept.str(), c.content) << c.name;
    }
  }
}

// The save's nesting limit, counted with the root as level 1: a valid save whose extra member
// nests to the limit reads as it is; one level deeper is kept aside like any unreadable save.
TEST_F(FileStoreTest, ASaveNestedToTheLimitReadsAndOneLevelDeeperIsKeptAside) {
  struct Case {
    int depth;
    bool objects;  // nested objects, else nested arrays
    bool reads;
  };
  // Each shape is tried exactly at kMaxSaveDepth and one level past it, once with arrays and once
  // with objects.
  for (const Case c : {Case{kMaxSaveDepth, false, true}, Case{kMaxSaveDepth + 1, false, false},
                       Case{kMaxSaveDepth, true, true}, Case{kMaxSaveDepth + 1, true, false}}) {
    const auto [depth, objects, reads] = c;
    SCOPED_TRACE(std::to_string(depth) + (objects ? " objects" : " arrays"));
    SetUp();
    GameState game = velmora::testing::plainGame(kNow);
    game.credits = 555;
    Json nested = objects ? Json::object() : Json::array();
    // The root is level 1 and "game-state" is level 2, so "extra" sits at level 3. The loop wraps
    // depth−3 times, which puts the innermost empty container at level `depth`. For example, depth
    // 5 wraps twice, giving containers at levels 3, 4 and 5.
    for (int level = 3; level < depth; ++level) {  // levels 3..depth
      nested = objects ? Json{{"in", nested}} : Json::array({nested});
    }
    Json root = Json::object();
    root["game-state"] = serializeGameState(game);
    root["game-state"]["extra"] = nested;
    writeFile(root.dump());
    auto store = open();
    auto ctx = boot(*store);
    store->drain();
    // 555 means the written game loaded. 28 means a new game replaced it.
    EXPECT_EQ(ctx->state.credits, reads ? 555 : 28);
    // keptAside is set only when the save failed to load and was set aside.
    EXPECT_EQ(store->loadReport().keptAside.has_value(), !reads);
  }
}

TEST_F(FileStoreTest, RejectedGameKeepsTheSettingsRecord) {
  // Slots given as an object make the game fail to load, while the settings record beside it is
  // valid.
  writeFile(R"({"meta": {"locale": "pl"}, "game-state": {"slots": {}}})");
  auto store = open();
  auto ctx = boot(*store, "en");
  store->drain();
  // The stored locale "pl" still wins over the platform's "en" even though the game was rejected.
  EXPECT_EQ(L10n::current(), AppLang::pl);
  // The language is global, so it is reset here to keep later tests starting from English.
  L10n::setLangSilently(AppLang::en);
  EXPECT_EQ(root()["meta"]["locale"], "pl");
  // The new game was written with 24 slots, and its "meta" member was carried over unchanged.
  EXPECT_EQ(root()["game-state"]["slots"].size(), 24u);
}

TEST_F(FileStoreTest, WipeDeletesTheFileUnlessSettingsAreStored) {
  {
    auto store = open();
    boot(*store);
    // With no settings stored, wiping the game leaves nothing to keep, so the file is deleted.
    store->wipeGameState().get();
    EXPECT_FALSE(fs::exists(file));
  }
  {
    auto store = open();
    boot(*store);
    store->saveMeta(Json{{"locale", "en"}}).get();
    store->wipeGameState().get();
    // With settings stored, the wipe rewrites the file to hold only "meta".
    EXPECT_EQ(root(), Json::parse(R"({"meta": {"locale": "en"}})"));
  }
}

TEST_F(FileStoreTest, ResetCommandWipesAndSavesANewGame) {
  auto store = open();
  auto ctx = boot(*store);
  ctx->state.credits = 999;
  ctx->save();
  CommandRouter router(*ctx);
  // "reset yes" wipes at once, without asking.
  router.run("reset yes");
  store->drain();
  EXPECT_EQ(root()["game-state"]["credits"], 28);
  // The reset leaves exactly this one line in the log.
  EXPECT_EQ(ctx->log.lines().size(), 1u);
  EXPECT_EQ(ctx->log.lines()[0].text, "save wiped — new field");
  // Unlike the first new game of a start, the new game made by a reset has no seed selected.
  EXPECT_FALSE(ctx->ui.selectedSeed);
}

TEST_F(FileStoreTest, StaleTemporaryFilesAreRemovedAtOpen) {
  writeFile("{}");
  // A leftover temporary file named after the save plus ".tmp-" is removed when a store opens.
  std::ofstream(file + ".tmp-123-0") << "half a save";
  auto store = open();
  EXPECT_EQ(filesBeside(), std::vector<std::string>{kSaveFileName});
}

TEST_F(FileStoreTest, CopyMakesANewFileWithTheSameBytesAndNeverReplacesOne) {
  // The explicit length 12 keeps the literal's 11 characters and its terminating NUL, including
  // the NUL inside it that a C-string constructor would stop at. The filler then makes the file
  // large.
  const std::string bytes = std::string("{\0not json\xff", 12) + std::string(200000, 'x');
  writeFile(bytes);
  const auto real = realFileSystem();
  const std::string copy = (dir / "copy").string();
  real->copy(file, copy);
  std::ifstream in(copy, std::ios::binary);
  std::stringstream copied;
  copied << in.rdbuf();
  EXPECT_EQ(copied.str(), bytes);

  // The destination now exists, so the next copy must refuse it.
  std::ofstream(copy, std::ios::binary) << "older copy";
  try {
    real->copy(file, copy);
    ADD_FAILURE() << "copied over an existing file";
  } catch (const std::system_error& error) {
    // The refusal reports file_exists, and the older copy below keeps its bytes.
    EXPECT_EQ(error.code(), std::errc::file_exists);
  }
  std::ifstream again(copy, std::ios::binary);
  std::stringstream kept;
  kept << again.rdbuf();
  EXPECT_EQ(kept.str(), "older copy");

  // Copying a missing source throws and creates no destination file.
  EXPECT_THROW(real->copy((dir / "missing").string(), (dir / "none").string()), std::system_error);
  EXPECT_FALSE(fs::exists(dir / "none"));
}

// The file store over a file system in memory that can refuse operations, booted like a start
// of the game.
struct DamagedSave {
  // The same path as kHeldFile. Only in-memory file systems ever see it.
  static constexpr const char* kFile = "/saves/velmora-state-v11.json";
  std::shared_ptr<MemoryFileSystem> fs = std::make_shared<MemoryFileSystem>();
  std::unique_ptr<FilePersistStore> store;
  std::unique_ptr<CommandContext> ctx;

  // Aside names: n = 0 gives "<kFile>.corrupt-1700000000000", and n = 2 gives that name followed
  // by "-2".
  static std::string aside(int n = 0) {
    const std::string base = std::string(kFile) + ".corrupt-" + std::to_string(kNow);
    return n == 0 ? base : base + "-" + std::to_string(n);
  }
  // Drains, so the kept-aside copy, the new game and its backup are all written before a test
  // looks at the file system.
  void boot() {
    store = std::make_unique<FilePersistStore>(kFile, fs, [] { return kNow; });
    ctx = bootCommandContext(
        *store, "en", [] { return kNow; }, std::make_unique<SeededRandom>(1));
    store->drain();
  }
  // The root of a whole saved game, with `key` in place of "game-state".
  static std::string savedGame(const std::string& key) {
    Json root = Json::object();
    root[key] = serializeGameState(velmora::testing::plainGame(kNow));
    root["meta"] = Json{{"locale", "en"}};
    // A whole, valid saved game with settings, so the only damage is the key it is stored under.
    return root.dump(2);
  }
};

TEST(FileStoreAside, DamagedSavesAreKeptUnderAFreeNameBeforeANewGameIsWritten) {
  struct Case {
    const char* name;
    std::string content;
    std::vector<int> taken;  // aside names that already exist
    std::optional<MemoryFileSystem::Op> refused;
    std::optional<int> kept;  // the aside name that must hold the old bytes
  };
  // Slots given as an array make the loader reject this game, while its settings stay valid.
  const std::string rejected = R"({"meta": {"locale": "en"}, "game-state": {"slots": []}})";
  // The kept copy goes to the first free aside name: 0, or 1 or 2 when lower names are taken.
  // Refusing `link` still leaves it under the same name. A file over kMaxSaveBytes and a game
  // stored under a wrong key are kept too. A file holding only settings is not damaged and is not
  // kept.
  const Case cases[] = {
      {"unreadable", "{not json", {}, std::nullopt, 0},
      {"unreadable, two names taken", "{not json", {0, 1}, std::nullopt, 2},
      {"unreadable, link refused", "{not json", {}, MemoryFileSystem::Op::link, 0},
      {"unreadable, link refused, name taken", "{not json", {0}, MemoryFileSystem::Op::link, 1},
      {"too large", std::string(kMaxSaveBytes + 1, ' ') + "{}", {}, std::nullopt, 0},
      {"rejected game, name taken", rejected, {0}, std::nullopt, 1},
      {"flipped byte in the key", DamagedSave::savedGame("game-stbte"), {}, std::nullopt, 0},
      {"settings only", R"({"meta": {"locale": "en"}})", {}, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DamagedSave d;
    d.fs->put(DamagedSave::kFile, c.content);
    for (int n : c.taken) d.fs->put(DamagedSave::aside(n), "older aside " + std::to_string(n));
    // Every later attempt at that operation fails with EPERM.
    if (c.refused) d.fs->refuse(*c.refused, std::errc::operation_not_permitted);
    d.boot();

    // A copy could be kept in each case, so the store goes on writing to disk.
    EXPECT_FALSE(d.store->loadReport().memoryOnly);
    EXPECT_EQ(d.ctx->state.credits, 28);
    const Json root = Json::parse(*d.fs->get(DamagedSave::kFile));
    EXPECT_EQ(root["game-state"], serializeGameState(d.ctx->state));
    for (int n : c.taken) {
      EXPECT_EQ(d.fs->get(DamagedSave::aside(n)), "older aside " + std::to_string(n));
    }
    // The save, the older asides, the new aside, and the new game's first backup.
    const std::size_t files = 1 + c.taken.size() + (c.kept ? 1 : 0) + 1;
    // An exact count, so no stray or temporary file is left anywhere.
    EXPECT_EQ(d.fs->files().size(), files);
    EXPECT_EQ(listBackups(*d.fs, DamagedSave::kFile).size(), 1u);
    if (c.kept) {
      // The kept copy holds the damaged bytes exactly.
      EXPECT_EQ(d.fs->get(DamagedSave::aside(*c.kept)), c.content);
    }
  }
}

// The misnamed member is an unknown root member, so it stays in the rewritten file next to the new
// game and the settings.
TEST(FileStoreAside, FlippedKeyKeepsItsMembersBesideTheNewGame) {
  DamagedSave d;
  d.fs->put(DamagedSave::kFile, DamagedSave::savedGame("game-stbte"));
  d.boot();
  const Json root = Json::parse(*d.fs->get(DamagedSave::kFile));
  EXPECT_TRUE(root.contains("game-stbte"));
  EXPECT_EQ(root["meta"], Json({{"locale", "en"}}));
}

TEST(FileStoreAside, WhenNoCopyCanBeMadeTheFileIsLeftUntouchedAndTheGameLivesInMemory) {
  struct Case {
    const char* name;
    std::string content;
    std::vector<MemoryFileSystem::Op> refused;
    Json meta;  // the settings record the session starts with
  };
  using Op = MemoryFileSystem::Op;
  const Json en = Json{{"locale", "en"}};
  // `meta` is empty when the root could not be parsed or read at all. It holds "en" when the root
  // parsed and stored it, even though the game was rejected or misnamed.
  const Case cases[] = {
      {"unreadable", "{not json", {Op::link, Op::copy}, Json::object()},
      {"cannot be read at all", "{}", {Op::read, Op::link, Op::copy}, Json::object()},
      {"rejected game", R"({"meta": {"locale": "en"}, "game-state": 5})", {Op::link, Op::copy}, en},
      {"flipped byte in the key", DamagedSave::savedGame("game-stbte"), {Op::link, Op::copy}, en},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DamagedSave d;
    d.fs->put(DamagedSave::kFile, c.content);
    // With both link and copy refused, no aside can be made. The error message of EACCES is
    // "Permission denied".
    for (Op op : c.refused) d.fs->refuse(op, std::errc::permission_denied);
    d.boot();
    d.fs->allow(Op::read);
    // memoryOnly is set, and it records why the store stopped using the file.
    EXPECT_EQ(d.store->loadReport().memoryOnly->error, "Permission denied");
    EXPECT_EQ(d.store->loadMeta(), c.meta);

    // The session plays on: saves, the language and a reset all stay in memory.
    d.ctx->state.credits = 777;
    // Saves, settings and a reset below all go to the store's memory and can be loaded back from
    // it.
    d.ctx->save();
    d.store->saveMeta(Json{{"locale", "pl"}}).get();
    EXPECT_EQ(d.store->loadGameState()->credits, 777);
    EXPECT_EQ(d.store->loadMeta()["locale"], "pl");
    CommandRouter(*d.ctx).run("reset yes");
    d.store->drain();
    EXPECT_EQ(d.store->loadGameState()->credits, 28);

    // The file system still holds only the original file with its original bytes: no aside, no
    // backup and no new write.
    EXPECT_EQ(d.fs->files(), (std::map<std::string, std::string>{{DamagedSave::kFile, c.content}}));
    // Writes kept in memory never reach the file system, so they are not counted as failed writes.
    EXPECT_EQ(d.store->writeFailures().count, 0);
  }
}

// A file system in memory that notes every write and removal of the save in order, counts
// reads, and can hold the writer thread inside its next write until the test lets it go.
class HeldFileSystem final : public ForwardingFileSystem {
 public:
  // Delegates to the private constructor, which keeps a typed handle to the same MemoryFileSystem
  // it forwards to, so tests can put and get files directly.
  HeldFileSystem() : HeldFileSystem(std::make_shared<MemoryFileSystem>()) {}
  // The next write waits inside writeAtomic until release().
  void holdNextWrite() {
    std::lock_guard lock(mutex_);
    hold_ = true;
  }
  // Blocks the test until the held write has started. Both promises can be set only once, so each
  // instance can hold only one write.
  void waitUntilHeld() { entered_.get_future().wait(); }
  // Lets the held write go on to the file system.
  void release() { open_.set_value(); }
  std::vector<std::string> ops() const {
    std::lock_guard lock(mutex_);
    return ops_;
  }
  int reads() const {
    std::lock_guard lock(mutex_);
    return reads_;
  }
  std::string text(const std::string& path) const { return *files_->get(path); }
  MemoryFileSystem& files() { return *files_; }

  // Counts every read, so a test can check how often the store went back to the file.
  FileRead read(const std::string& path, std::size_t maxBytes) override {
    {
      std::lock_guard lock(mutex_);
      ++reads_;
    }
    return ForwardingFileSystem::read(path, maxBytes);
  }
  // Each write is recorded as "write <credits>" or "write without game", which requires every
  // written byte string to be JSON. swap takes the hold flag and clears it in one step, so only
  // one write is held.
  void writeAtomic(const std::string& path, const std::string& bytes) override {
    bool hold = false;
    {
      std::lock_guard lock(mutex_);
      std::swap(hold, hold_);
      const Json root = Json::parse(bytes);
      const auto game = root.find("game-state");
      ops_.push_back(game == root.end() ? "write without game"
                                        : "write " + game->at("credits").dump());
    }
    // Waits outside the lock, so the test thread can still call ops() and reads() while the writer
    // is held.
    if (hold) {
      entered_.set_value();
      opened_.wait();
    }
    ForwardingFileSystem::writeAtomic(path, bytes);
  }
  // Each removal is recorded in the same list, so tests see the order of writes and removals.
  void remove(const std::string& path) override {
    {
      std::lock_guard lock(mutex_);
      ops_.push_back("remove");
    }
    ForwardingFileSystem::remove(path);
  }

 private:
  explicit HeldFileSystem(std::shared_ptr<MemoryFileSystem> files)
      : ForwardingFileSystem(files), files_(std::move(files)) {}

  std::shared_ptr<MemoryFileSystem> files_;
  mutable std::mutex mutex_;
  std::vector<std::string> ops_;
  int reads_ = 0;
  bool hold_ = false;
  std::promise<void> entered_;
  std::promise<void> open_;
  // Shared from the start, so the held write can wait on it whenever release() is called.
  std::shared_future<void> opened_ = open_.get_future().share();
};

constexpr const char* kHeldFile = "/saves/velmora-state-v11.json";

// A zero timeout checks the state without blocking.
bool finished(const Completion& done) {
  return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

TEST(FileStoreWrites, ABurstWhileTheWriterIsHeldWritesTwiceAndEndsWithTheNewestGame) {
  auto fs = std::make_shared<HeldFileSystem>();
  FilePersistStore store(kHeldFile, fs, [] { return kNow; });
  GameState state = velmora::testing::plainGame(kNow);
  fs->holdNextWrite();
  // The first save writes the default game (28 credits) and is held inside writeAtomic.
  store.saveGameState(state);
  fs->waitUntilHeld();
  std::vector<Completion> saves;
  // A thousand saves queue up behind the held write and are merged into a single write of the
  // newest game.
  for (int credits = 1; credits <= 1000; ++credits) {
    state.credits = credits;
    saves.push_back(store.saveGameState(state));
  }
  // A caller that waits for a save that was replaced waits for the newer one's write.
  EXPECT_FALSE(finished(saves.front()));
  fs->release();
  // Waiting on the first replaced save returns only once the newest game is written, so the last
  // Completion is finished too.
  saves.front().get();
  EXPECT_TRUE(finished(saves.back()));
  store.drain();
  // Exactly two writes: the held one and one for the whole burst.
  EXPECT_EQ(fs->ops(), (std::vector<std::string>{"write 28", "write 1000"}));
  EXPECT_EQ(Json::parse(fs->text(kHeldFile))["game-state"], serializeGameState(state));
  EXPECT_EQ(fs->reads(), 1) << "the file is read once, not before each write";
}

TEST(FileStoreWrites, WipesAndSettingsKeepTheirPlaceBetweenCoalescedSaves) {
  auto fs = std::make_shared<HeldFileSystem>();
  FilePersistStore store(kHeldFile, fs, [] { return kNow; });
  GameState state = velmora::testing::plainGame(kNow);
  const auto save = [&](int credits) {
    state.credits = credits;
    return store.saveGameState(state);
  };
  fs->holdNextWrite();
  save(1);
  fs->waitUntilHeld();
  // Saves 2 and 3 merge into one write. The wipe stops the merge, so it removes the file (no
  // settings are stored yet). Saves 4 and 5 merge before the settings save, which writes the game
  // again with the new "meta". Save 6 follows, and the second wipe keeps only the settings.
  save(2);
  save(3);
  Completion wiped = store.wipeGameState();
  save(4);
  save(5);
  store.saveMeta(Json{{"locale", "pl"}});
  save(6);
  Completion wipedAgain = store.wipeGameState();
  // The first wipe is still queued behind the held write.
  EXPECT_FALSE(finished(wiped));
  fs->release();
  wipedAgain.get();
  // Every step before the second wipe finishes before that wipe does.
  EXPECT_TRUE(finished(wiped));
  EXPECT_EQ(fs->ops(), (std::vector<std::string>{"write 1", "write 3", "remove", "write 5",
                                                 "write 5", "write 6", "write without game"}));
  // The final file is the settings record alone, dumped with a two-space indent.
  EXPECT_EQ(fs->text(kHeldFile), "{\n  \"meta\": {\n    \"locale\": \"pl\"\n  }\n}");
}

TEST(FileStoreWrites, TheFileIsTheRootsDumpWithUnknownMembersInTheirPlaces) {
  auto fs = std::make_shared<HeldFileSystem>();
  // Unknown members placed before and after the managed ones, with escapes, non-ASCII text, empty
  // containers and mixed values, all of which must come back out unchanged.
  const std::string original = R"({"mine": {"x": [1, {"y": "\u00e9\"\n"}], "empty": {}},
      "game-state": {"slots": 5}, "meta": {"locale": "pl"}, "later": [true, null, -1.5]})";
  fs->files().put(kHeldFile, original);
  FilePersistStore store(kHeldFile, fs, [] { return kNow; });
  GameState state = velmora::testing::plainGame(kNow);
  // Emoji, Polish letters, quotes and a tab check that text is written out and read back intact.
  state.kitchen.counter.customers.push_back(
      Customer{"c-1", "👵", "Zofia \"Łęcka\"\t", "soup", 1, 2, kNow, kNow});
  store.saveGameState(state);
  store.saveMeta(Json{{"locale", "en"}, {"theme", "dark"}});
  store.drain();

  Json expected = Json::parse(original);
  expected["game-state"] = serializeGameState(state);
  expected["meta"] = Json{{"locale", "en"}, {"theme", "dark"}};
  // The file must equal the parsed original with only "game-state" and "meta" replaced, dumped
  // with a two-space indent, non-ASCII written as is, and invalid UTF-8 replaced.
  EXPECT_EQ(fs->text(kHeldFile), expected.dump(2, ' ', false, Json::error_handler_t::replace));
  EXPECT_EQ(store.loadMeta(), expected["meta"]);
  const std::optional<GameState> loaded = store.loadGameState();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->credits, state.credits);
}

TEST(ResetCommand, WhichArgumentsWipeAtOnce) {
  struct Case {
    const char* line;
    bool wipes;
  };
  // Only "yes", "-y" and "--yes", in lower case, confirm a reset, and "wipe" works like "reset".
  // "YES", "now" and "y" do not wipe.
  const Case cases[] = {{"reset yes", true},  {"reset -y", true},   {"wipe --yes", true},
                        {"reset YES", false}, {"reset now", false}, {"newgame y", false}};
  for (const Case& c : cases) {
    velmora::testing::Harness h;
    h.ctx.state.credits = 5;
    h.router.run(c.line);
    // Credits back at 28 mark the new game. The harness game had been set to 5.
    EXPECT_EQ(h.ctx.state.credits == 28, c.wipes) << c.line;
  }
}

TEST(MemoryStore, ResetThenLoadGivesTheNewGame) {
  MemoryPersistStore store([] { return kNow; });
  auto ctx = bootCommandContext(
      store, "en", [] { return kNow; }, std::make_unique<SeededRandom>(4));
  ctx->state.credits = 1;
  ctx->save();
  CommandRouter router(*ctx);
  // Two bare "reset" commands in a row end with the new game saved in the store.
  router.run("reset");
  router.run("reset");
  EXPECT_EQ(store.loadGameState()->credits, 28);
}

TEST(StartupLanguage, StoredLocaleWinsOverThePlatform) {
  struct Case {
    std::optional<std::string> stored;
    const char* platform;
    AppLang lang;
  };
  // Without a stored locale, the platform string decides: "pl", in any case, alone or followed by
  // "_" or "-", means Polish, and anything else, including "plx" or an empty string, means
  // English. A stored "en" wins over the platform, while an unknown stored "zz" falls back to the
  // platform.
  const Case cases[] = {
      {std::nullopt, "PL", AppLang::pl},    {std::nullopt, "pl_PL", AppLang::pl},
      {std::nullopt, "pl-pl", AppLang::pl}, {std::nullopt, "plx", AppLang::en},
      {std::nullopt, "de", AppLang::en},    {std::nullopt, "", AppLang::en},
      {"en", "pl_PL", AppLang::en},         {"zz", "pl", AppLang::pl},
  };
  for (const Case& c : cases) {
    MemoryPersistStore store;
    if (c.stored) store.saveMeta(Json{{"locale", *c.stored}});
    loadLangFromStore(store, c.platform);
    EXPECT_EQ(L10n::current(), c.lang) << c.platform;
    // The language is global, so it is reset after each case.
    L10n::setLangSilently(AppLang::en);
  }
}

TEST(SupportDir, FollowsTheEnvironmentInOrder) {
  using Env = std::map<std::string, std::string>;
  // Builds the environment lookup from a map, so a missing variable looks up as nullopt.
  auto dirFor = [](Env env) {
    return supportDir([env](const std::string& name) -> std::optional<std::string> {
      auto it = env.find(name);
      return it == env.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
  };
  // Order of precedence: APPDATA, then LOCALAPPDATA, then an absolute XDG_DATA_HOME, then HOME
  // with ".local/share".
  EXPECT_EQ(dirFor({{"APPDATA", "/a"}, {"LOCALAPPDATA", "/b"}}), "/a/Velmora");
  EXPECT_EQ(dirFor({{"LOCALAPPDATA", "/b"}, {"XDG_DATA_HOME", "/c"}}), "/b/Velmora");
  EXPECT_EQ(dirFor({{"XDG_DATA_HOME", "/c"}, {"HOME", "/h"}}), "/c/Velmora");
  EXPECT_EQ(dirFor({{"HOME", "/h"}}), "/h/.local/share/Velmora");
  // A relative XDG_DATA_HOME is ignored, as the XDG rules say.
  EXPECT_EQ(dirFor({{"XDG_DATA_HOME", "data"}, {"HOME", "/h"}}), "/h/.local/share/Velmora");
  // With no variables at all, the result still ends in "/Velmora".
  EXPECT_EQ(dirFor({}).substr(dirFor({}).size() - 8), "/Velmora");
}

TEST(OpenStore, FallsBackToMemoryWhenTheFolderCannotBeMade) {
  // No folder can be created under /proc on Linux, so the store falls back to memory.
  auto store =
      openPersistStoreIn("/proc/velmora-cannot-exist", realFileSystem(), [] { return kNow; });
  EXPECT_NE(dynamic_cast<MemoryPersistStore*>(store.get()), nullptr);
}

}  // namespace
}  // namespace velmora
