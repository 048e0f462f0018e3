/*
 * Drives `GameController` through fakes of its window, HTTP, timer and store, then checks what
 * reaches each of them and the log. `Fixture` boots over a counting memory store, and
 * `FileFixture` boots over `FilePersistStore` on a memory file system that can refuse chosen
 * operations. Tests run commands, clicks and timer ticks, then read log rows as "style|text",
 * recorded window calls, save counts and history. The save-failure tests check that a failing or
 * recovering save is logged once per change of state, in the current language. The remaining tests
 * cover the update check, command history, notifications, zoom and window sizing, and which
 * command a plot click picks.
 */
#include "state/game_controller.h"

#include <gtest/gtest.h>

#include "game/soil.h"
#include "memory_file_system.h"
#include "state/file_persist_store.h"
#include "state/memory_persist_store.h"
#include "state/update_check.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::LangScope;
using velmora::testing::MemoryFileSystem;

// Records every window call.
class RecordingChannel final : public WindowChannel {
 public:
  std::vector<std::string> calls;
  bool fail = false;
  // Each call is recorded as the method name followed by " key=value" pairs in the order the
  // arguments iterate. Booleans are written as true or false, and every other value is written as
  // a decimal integer.
  void invokeMethod(const std::string& method, const std::optional<Arguments>& args) override {
    std::string call = method;
    if (args) {
      for (const auto& [key, value] : *args) {
        call +=
            " " + key + "=" +
            (std::holds_alternative<bool>(value) ? (std::get<bool>(value) ? "true" : "false")
                                                 : std::to_string(std::get<std::int64_t>(value)));
      }
    }
    // The call is recorded before the optional throw, so a failing host still leaves a trace of
    // what the controller tried.
    calls.push_back(call);
    if (fail) throw std::runtime_error("no host");
  }
};

// Answers every GET with a fixed response, or holds it until release().
class FakeHttp final : public HttpClient {
 public:
  HttpResponse response;
  bool hold = false;
  std::vector<std::string> urls;
  std::function<void(HttpResponse)> pending;
  // Every request must ask for JSON and carry `kUpdateLimits`, and `headers.at` throws if "Accept"
  // is missing.
  void get(const std::string& url, const std::map<std::string, std::string>& headers,
           const HttpLimits& limits, std::function<void(HttpResponse)> done) override {
    urls.push_back(url);
    EXPECT_EQ(headers.at("Accept"), "application/json");
    EXPECT_EQ(limits, kUpdateLimits);
    // With `hold` set, the callback is kept in `pending` so a test can deliver the reply after
    // other work has been logged.
    if (hold) {
      pending = std::move(done);
    } else {
      done(response);
    }
  }
};

// A memory store that counts the writes reaching it.
class CountingStore final : public PersistStore {
 public:
  // The clock is passed on to the wrapped memory store. Only game saves and meta saves are
  // counted, and every other call passes straight through.
  explicit CountingStore(Clock clock) : inner_(std::move(clock)) {}
  int gameSaves = 0;
  int metaSaves = 0;
  std::optional<GameState> loadGameState() override { return inner_.loadGameState(); }
  Completion saveGameState(const GameState& state) override {
    ++gameSaves;
    return inner_.saveGameState(state);
  }
  Completion wipeGameState() override { return inner_.wipeGameState(); }
  Json loadMeta() override { return inner_.loadMeta(); }
  Completion saveMeta(const Json& meta) override {
    ++metaSaves;
    return inner_.saveMeta(meta);
  }
  void drain() override { inner_.drain(); }
  WriteFailures writeFailures() const override { return inner_.writeFailures(); }
  std::string location() const override { return inner_.location(); }
  LoadReport loadReport() const override { return inner_.loadReport(); }

 private:
  MemoryPersistStore inner_;
};

struct Fixture {
  // All clocks read this field through lambdas that capture `this`, so a test moves time by
  // changing `now`.
  std::int64_t now = 1'700'000'000'000;
  std::shared_ptr<RecordingChannel> window = std::make_shared<RecordingChannel>();
  std::shared_ptr<ManualTimer> timer = std::make_shared<ManualTimer>();
  std::shared_ptr<FakeHttp> http = std::make_shared<FakeHttp>();
  std::unique_ptr<GameController> controller;
  CountingStore* store = nullptr;
  int notified = 0;

  // The default 404 reply makes the update check show nothing, so boot leaves exactly the three
  // start-up lines.
  explicit Fixture(HttpResponse reply = {404, ""}) {
    http->response = std::move(reply);
    ControllerDeps deps;
    auto counting = std::make_unique<CountingStore>([this] { return now; });
    // The raw pointer is taken before ownership moves into `deps`. It stays valid because the
    // controller owns the store for the fixture's lifetime.
    store = counting.get();
    deps.store = std::move(counting);
    deps.clock = [this] { return now; };
    deps.random = std::make_unique<SeededRandom>(8);
    deps.window = window;
    deps.timer = timer;
    deps.http = http;
    controller = GameController::boot(std::move(deps));
    // The listener is added after boot, so `notified` counts only what a test does afterwards.
    controller->addListener([this] { ++notified; });
  }
  std::vector<std::string> rows() {
    std::vector<std::string> out;
    for (const LogLine& l : controller->context().log.lines())
      out.push_back(std::string(styleName(l.style)) + "|" + l.text);
    return out;
  }
};

// A controller over the file store, on a file system in memory that can refuse writes.
struct FileFixture {
  static constexpr const char* kFile = "/saves/velmora-state-v11.json";
  std::int64_t now = 1'700'000'000'000;
  std::shared_ptr<MemoryFileSystem> fs = std::make_shared<MemoryFileSystem>();
  std::shared_ptr<ManualTimer> timer = std::make_shared<ManualTimer>();
  std::unique_ptr<GameController> controller;

  void boot() {
    ControllerDeps deps;
    // No window or HTTP client is given here, so this controller boots without them.
    deps.store = std::make_unique<FilePersistStore>(kFile, fs, [this] { return now; });
    deps.clock = [this] { return now; };
    deps.random = std::make_unique<SeededRandom>(8);
    deps.timer = timer;
    controller = GameController::boot(std::move(deps));
    // Credits are set after boot because boot builds the state, and the amount is large enough for
    // every purchase a test makes.
    controller->state().credits = 1'000'000;  // enough for every purchase of a test
  }
  // Runs a command that saves, lets its write finish, and lets the next tick report it.
  void saveAndTick() {
    // Buying a carrot is used only as a command that saves. `drain` finishes the pending write,
    // and the tick is what reports the outcome, so the order of these three steps matters.
    controller->runCommand("shop buy carrot");
    controller->store().drain();
    timer->fire();
  }
  // The log rows about saving.
  std::vector<std::string> saveRows() const {
    std::vector<std::string> out;
    for (const LogLine& l : controller->context().log.lines()) {
      // Only lines that name the save file count, so the start-up lines and shop answers are
      // ignored.
      if (l.text.find(kFile) != std::string::npos) {
        out.push_back(std::string(styleName(l.style)) + "|" + l.text);
      }
    }
    return out;
  }
};

TEST(ControllerSaveFailures, LoggedOnceWhenSavingStartsFailingAndOnceWhenItWorksAgain) {
  LangScope en(AppLang::en);
  FileFixture f;
  f.boot();
  const std::string failed =
      "error|save failed: /saves/velmora-state-v11.json — No space left "
      "on device · progress is kept only in memory until saving works again";
  const std::string works = "success|saving works again: /saves/velmora-state-v11.json";
  EXPECT_TRUE(f.saveRows().empty());
  // Boot already wrote a first save, and its text is kept to show that later failed writes never
  // touch the file.
  const std::string saved = *f.fs->get(FileFixture::kFile);

  f.fs->refuse(MemoryFileSystem::Op::writeAtomic, std::errc::no_space_on_device);
  f.saveAndTick();
  // Failures are counted each time, but only the first one in a bout is logged: after three failed
  // saves the count is 3 and there is still one row.
  EXPECT_EQ(f.saveRows(), std::vector<std::string>{failed});
  EXPECT_EQ(f.controller->store().writeFailures().count, 1);
  f.saveAndTick();
  f.saveAndTick();
  EXPECT_EQ(f.saveRows(), std::vector<std::string>{failed});
  EXPECT_EQ(f.controller->store().writeFailures().count, 3);
  EXPECT_EQ(*f.fs->get(FileFixture::kFile), saved);

  // Two successful saves after the failures produce a single "works again" line, and the file then
  // holds the live state.
  f.fs->allow(MemoryFileSystem::Op::writeAtomic);
  f.saveAndTick();
  f.saveAndTick();
  EXPECT_EQ(f.saveRows(), (std::vector<std::string>{failed, works}));
  EXPECT_EQ(Json::parse(*f.fs->get(FileFixture::kFile))["game-state"],
            serializeGameState(f.controller->state()));

  // A second bout of failures is reported again, in the current language.
  LangScope pl(AppLang::pl);
  // The count carries over between bouts (4 here), while the new failure line is written in Polish
  // because that is the language at the time.
  f.fs->refuse(MemoryFileSystem::Op::writeAtomic, std::errc::permission_denied);
  f.saveAndTick();
  const auto rows = f.saveRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2],
            "error|zapis nie powiódł się: /saves/velmora-state-v11.json — Permission denied · "
            "postęp jest tylko w pamięci, dopóki zapis znów nie zadziała");
  EXPECT_EQ(f.controller->store().writeFailures().count, 4);
}

// When the very first write fails, the error is the fourth line, after the three start-up lines,
// and the file is never created.
TEST(ControllerSaveFailures, FailedFirstSaveIsReportedAtBoot) {
  FileFixture f;
  f.fs->refuse(MemoryFileSystem::Op::writeAtomic, std::errc::read_only_file_system);
  f.boot();
  const auto& lines = f.controller->context().log.lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines.back().style, LogStyle::error);
  EXPECT_EQ(lines.back().text.rfind("save failed: /saves/velmora-state-v11.json — Read-only", 0),
            0u);
  EXPECT_FALSE(f.fs->get(FileFixture::kFile));
}

// The start-up line names the store that really runs: never "file" for a game kept in memory.
TEST(ControllerSaveFailures, StartupLineNamesTheStoreThatRuns) {
  const std::string file = "save: file · plant from stock · dig: confirm or click again";
  const std::string memory = "save: memory only · plant from stock · dig: confirm or click again";
  FileFixture healthy;
  healthy.boot();
  EXPECT_EQ(healthy.controller->context().log.lines()[2].text, file);
  FileFixture stuck;
  stuck.fs->put(FileFixture::kFile, "{damaged");
  stuck.fs->refuse(MemoryFileSystem::Op::link, std::errc::permission_denied);
  stuck.fs->refuse(MemoryFileSystem::Op::copy, std::errc::permission_denied);
  stuck.boot();
  EXPECT_EQ(stuck.controller->context().log.lines().back().text, memory);
  Fixture inMemory;
  EXPECT_EQ(inMemory.controller->context().log.lines()[2].text, memory);
}

// Across two saves, the untouched-save error is logged only once. The damaged file remains the
// only file, and both ways of ending the session report the same memory-only text.
TEST(ControllerSaveFailures, SaveThatCannotBeKeptAsideIsLeftUntouchedAndSaidOnce) {
  FileFixture f;
  f.fs->put(FileFixture::kFile, "{damaged");
  f.fs->refuse(MemoryFileSystem::Op::link, std::errc::permission_denied);
  f.fs->refuse(MemoryFileSystem::Op::copy, std::errc::permission_denied);
  f.boot();
  f.saveAndTick();
  f.saveAndTick();
  EXPECT_EQ(f.saveRows(), std::vector<std::string>{
                              "error|save left untouched: /saves/velmora-state-v11.json — it can "
                              "neither be used nor kept aside (Permission denied) · progress in "
                              "this session will not be saved"});
  // The third start-up line, which names the store, is styled as an error in this case.
  EXPECT_EQ(f.controller->context().log.lines()[2].style, LogStyle::error);
  EXPECT_EQ(f.fs->files(), (std::map<std::string, std::string>{{FileFixture::kFile, "{damaged"}}));
  // The session ends as unsaved, however often it is tried again.
  EXPECT_EQ(f.controller->finishSaving(), "kept in memory only (Permission denied)");
  EXPECT_EQ(f.controller->saveAgain(), "kept in memory only (Permission denied)");
}

TEST(Controller, BootSizesTheWindowAndWritesTheStartupLines) {
  Fixture f;
  // Boot sizes the window before it sets the always-on-top flag.
  EXPECT_EQ(f.window->calls, (std::vector<std::string>{"setSize height=540 width=520",
                                                       "setAlwaysOnTop value=false"}));
  const auto rows = f.rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], "system|proc-monitor online");
  EXPECT_EQ(rows[1].rfind("dim|🌤️ Clear · quest: ", 0), 0u);
  EXPECT_EQ(rows[2], "dim|save: memory only · plant from stock · dig: confirm or click again");
  EXPECT_EQ(f.controller->context().ui.selectedSeed, "grass");
  // Boot sends exactly one update request, to the site's `version.json`.
  EXPECT_EQ(f.http->urls, std::vector<std::string>{std::string(kSiteUrl) + "/version.json"});
}

TEST(Controller, UpdateLineLinksToTheSiteWhenTheReplyIsNewer) {
  // The reply's version is newer than the game's own, so boot adds a system line that links to the
  // site.
  Fixture f({200, R"({"version": "1.2.0-beta"})"});
  const LogLine& last = f.controller->context().log.lines().back();
  EXPECT_EQ(last.text, "update 1.2.0-beta · " + std::string(kSiteUrl));
  EXPECT_EQ(last.style, LogStyle::system);
  EXPECT_EQ(last.link, std::string(kSiteUrl));
}

// A second controller shares `f.http`, and `hold` is set only after `f` has booted. So `pending`
// holds this second controller's callback, and the reply arrives after the "garden" output.
TEST(Controller, LateUpdateReplyComesAfterOtherLinesAndNotifies) {
  Fixture f;
  f.http->hold = true;
  ControllerDeps deps;
  deps.store = std::make_unique<MemoryPersistStore>();
  deps.http = f.http;
  auto c = GameController::boot(std::move(deps));
  int notified = 0;
  c->addListener([&] { ++notified; });
  c->runCommand("garden");
  f.http->pending({200, R"({"version": "2"})"});
  EXPECT_EQ(c->context().log.lines().back().text, "update 2 · " + std::string(kSiteUrl));
  // Two notifications: one for the command and one for the late update line.
  EXPECT_EQ(notified, 2);
}

// The game's own version compares equal to 1.1.0. A leading v or V is ignored, missing parts count
// as zero, text after "+" is ignored, and a non-numeric part such as "1.x.0" makes the reply
// compare lower.
TEST(UpdateCheck, ComparesVersionsWithTheOwnOne) {
  struct Case {
    const char* version;
    int cmp;
  };
  const Case cases[] = {{"1.1.0", 0},      {"v1.1.0", 0}, {"1.1", 0},         {"1.1.1", 1},
                        {"1.2", 1},        {"2", 1},      {"V1.1.0.1", 1},    {"1.0.9", -1},
                        {"1.2.0-beta", 1}, {"1.x.0", -1}, {"1.1.0+build7", 0}};
  for (const Case& c : cases) EXPECT_EQ(compareVersions(c.version), c.cmp) << c.version;
}

// None of these replies may add a line to the three start-up lines. They cover a blank version, a
// version that is not a string, a body that is not an object, a non-200 or zero status, text that
// is not JSON, a version with extra characters, and an oversized body.
TEST(UpdateCheck, ShowsNothingForUnusableReplies) {
  const HttpResponse replies[] = {
      {200, R"({"version": "  "})"},
      {200, R"({"version": 2})"},
      {200, "[1, 2]"},
      {404, R"({"version": "9.0"})"},
      {0, ""},
      {200, "not json"},
      {200, R"({"version": "9.0; rm -rf"})"},
      {200, R"({"version": "9.0.0", "pad": ")" + std::string(20000, 'x') + "\"}"},
  };
  for (const HttpResponse& reply : replies) {
    Fixture f(reply);
    EXPECT_EQ(f.rows().size(), 3u) << reply.body.substr(0, 40);
  }
}

TEST(Controller, HistoryWalksAndStoresRepeatsOnce) {
  Fixture f;
  GameController& c = *f.controller;
  EXPECT_FALSE(c.historyUp());
  EXPECT_FALSE(c.historyDown());
  // The blank line is not stored, and the repeated "b" is stored once, so the history is a, b, c.
  for (const char* line : {"a", "b", "b", "  ", "c"}) c.runCommand(line);
  EXPECT_EQ(c.historyUp(), "c");
  EXPECT_EQ(c.historyUp(), "b");
  EXPECT_EQ(c.historyUp(), "a");
  // Going up stops at the oldest entry and returns it again. Going down past the newest returns ""
  // from then on, and the next up starts again at the newest entry.
  EXPECT_EQ(c.historyUp(), "a");
  EXPECT_EQ(c.historyDown(), "b");
  EXPECT_EQ(c.historyDown(), "c");
  EXPECT_EQ(c.historyDown(), "");
  EXPECT_EQ(c.historyDown(), "");
  EXPECT_EQ(c.historyUp(), "c");
}

TEST(Controller, HistoryKeepsTheNewestLinesOnly) {
  Fixture f;
  GameController& c = *f.controller;
  // Running 120 lines more than the limit leaves the newest `kHistoryLimit` lines, so the oldest
  // one kept is line121.
  const int lines = static_cast<int>(kHistoryLimit) + 120;
  for (int i = 1; i <= lines; ++i) c.runCommand("line" + std::to_string(i));
  std::optional<std::string> entry;
  for (std::size_t i = 0; i < kHistoryLimit; ++i) entry = c.historyUp();
  EXPECT_EQ(entry, "line121");
  EXPECT_EQ(c.historyUp(), "line121");  // the oldest kept line: nothing lies beyond it
  // From the oldest entry, `kHistoryLimit - 1` steps down reach the newest line.
  for (std::size_t i = 1; i < kHistoryLimit; ++i) entry = c.historyDown();
  EXPECT_EQ(entry, "line" + std::to_string(lines));
  EXPECT_EQ(c.historyDown(), "");
}

TEST(Controller, BlankLineNeitherRecordsNorNotifies) {
  Fixture f;
  f.controller->runCommand("   ");
  EXPECT_EQ(f.notified, 0);
  EXPECT_FALSE(f.controller->historyUp());
}

TEST(Controller, QuietTickNotifiesButDoesNotSave) {
  Fixture f;
  // A game state is saved straight into the store before the tick.
  f.controller->store().saveGameState(GameState{});  // a marker the tick must not overwrite
  f.timer->fire();
  EXPECT_EQ(f.notified, 1);
  EXPECT_FALSE(f.controller->store().loadGameState());
}

// One notification per command, after its answer is logged, so a listener never draws a
// half-finished command; the language is written once.
TEST(Controller, EachCommandNotifiesOnceAfterItsAnswer) {
  struct Case {
    const char* line;
    int metaSaves;
  };
  // Of these commands, only the language change writes the meta save, and it writes it exactly
  // once.
  for (const Case& c : {Case{"lang pl", 1}, Case{"shop buy carrot", 0}, Case{"quest", 0},
                        Case{"stats", 0}, Case{"help", 0}}) {
    SCOPED_TRACE(c.line);
    LangScope en(AppLang::en);
    Fixture f;
    std::size_t linesSeen = 0;
    // The listener records the log length at the moment it is notified. Equality with the final
    // length shows that the notification comes after every answer line.
    f.controller->addListener([&] { linesSeen = f.controller->context().log.lines().size(); });
    const int metaBefore = f.store->metaSaves;
    f.controller->runCommand(c.line);
    EXPECT_EQ(f.notified, 1);
    EXPECT_EQ(linesSeen, f.controller->context().log.lines().size());
    EXPECT_EQ(f.store->metaSaves - metaBefore, c.metaSaves);
  }
}

TEST(Controller, TickThatLogsLinesSavesTheGame) {
  Fixture f;
  // The view is set to the kitchen before the tick runs.
  f.controller->context().ui.view = View::kitchen;
  const std::size_t before = f.controller->context().log.lines().size();
  const int savesBefore = f.store->gameSaves;
  // Six hours pass before the tick, and the tick must both log lines and save.
  f.now += 6 * 60 * 60 * 1000;  // long enough for the weather and the first customer to change
  f.timer->fire();
  ASSERT_GT(f.controller->context().log.lines().size(), before);
  EXPECT_GT(f.store->gameSaves, savesBefore);
  const std::optional<GameState> saved = f.controller->store().loadGameState();
  ASSERT_TRUE(saved);
  // The saved state must carry the live kitchen, so the save happens after the tick's changes.
  EXPECT_EQ(saved->kitchen, f.controller->state().kitchen);
}

TEST(Controller, ExpandToggleAndZoomResizeTheWindow) {
  Fixture f;
  f.window->calls.clear();
  f.controller->toggleExpanded();
  f.controller->runCommand("zoom 175");
  // Toggling collapses the window to 46 high at 100% zoom. Zooming to 175% while collapsed gives
  // 910 by 81.
  EXPECT_EQ(f.window->calls, (std::vector<std::string>{"setSize height=46 width=520",
                                                       "setSize height=81 width=910"}));
  EXPECT_EQ(f.rows().back(), "success|zoom → 175%");
}

// The channel throws on every call. The controller must not let that escape, and its expanded flag
// still turns off.
TEST(Controller, WindowFailuresAreSwallowed) {
  Fixture f;
  f.window->fail = true;
  f.controller->toggleExpanded();
  f.controller->shell().startDrag();
  f.controller->shell().quit();
  EXPECT_FALSE(f.controller->expanded());
}

TEST(DesktopShell, SizeFormula) {
  struct Case {
    int percent;
    std::int64_t width, expanded, collapsed;
  };
  // Width is 5.2 per percent, and heights are 5.4 (expanded) and 0.46 (collapsed) per percent,
  // rounded: at 125%, 57.5 becomes 58. Heights never drop below 46, and the expanded height stops
  // at 4000: at 1% the width is 5 while both heights are 46.
  const Case cases[] = {{100, 520, 540, 46}, {125, 650, 675, 58}, {150, 780, 810, 69},
                        {175, 910, 945, 81}, {1, 5, 46, 46},      {1000, 5200, 4000, 460}};
  for (const Case& c : cases) {
    EXPECT_EQ(overlaySizeFor(true, c.percent).width, c.width);
    EXPECT_EQ(overlaySizeFor(true, c.percent).height, c.expanded);
    EXPECT_EQ(overlaySizeFor(false, c.percent).height, c.collapsed);
  }
}

TEST(Controller, ZoomCommand) {
  struct Case {
    const char* line;
    std::string answer;
  };
  // "scale", "size" and "appsize" act as "zoom". No value, or "?", reports the current zoom, and a
  // trailing "%" is accepted.
  const Case cases[] = {{"zoom", "system|zoom 100% · options: 100 125 150 175"},
                        {"scale ?", "system|zoom 100% · options: 100 125 150 175"},
                        {"size 125%", "success|zoom → 125%"},
                        {"zoom 120", "error|usage: zoom 100|125|150|175"},
                        {"appsize abc", "error|usage: zoom 100|125|150|175"}};
  for (const Case& c : cases) {
    Fixture f;
    f.controller->runCommand(c.line);
    EXPECT_EQ(f.rows().back(), c.answer) << c.line;
  }
  Fixture f;
  // The context rejects any scale that is not on the list, here giving the error "bad zoom".
  EXPECT_FALSE(f.controller->context().setUiScale(120).ok);
  EXPECT_EQ(f.controller->context().setUiScale(120).error, "bad zoom");
}

TEST(Controller, SelectionIsPrunedWhenTheLastSeedIsUsed) {
  Fixture f;
  GameController& c = *f.controller;
  c.state().inventory.stock.set("carrot", 1);
  c.selectSeed("carrot");
  // The only carrot is planted on the first empty plot found, and after that the selection must be
  // cleared.
  for (int i = 0; i < 24; ++i) {
    if (c.state().slots[i].type == SlotType::empty) {
      c.onSlotClick(i);
      break;
    }
  }
  EXPECT_FALSE(c.context().ui.selectedSeed);
  const auto spans = c.statusChipSpans();
  std::string chips;
  for (const auto& s : spans) chips += s.text;
  EXPECT_NE(chips.find(" · none"), std::string::npos);
}

TEST(Controller, SlotClicks) {
  Fixture f;
  GameController& c = *f.controller;
  GameState& s = c.state();
  const std::int64_t now = f.now;
  s.slots[1] = PlotSlot::obstacle("loam", "fresh", now, "stone");
  s.slots[2] = PlotSlot::obstacle("loam", "fresh", now, "beehive");
  s.slots[3] = makeEmptyPlot("loam", "fresh", now);
  c.context().log.clear();
  // Clicking an obstacle runs the dig command with a 1-based plot number and echoes it. A beehive
  // obstacle adds "blast".
  c.onSlotClick(1);
  EXPECT_EQ(f.rows().front(), "cmd|$ dig 2");
  c.context().log.clear();
  c.onSlotClick(2);
  EXPECT_EQ(f.rows().front(), "cmd|$ dig 3 blast");
  c.selectSeed(std::nullopt);
  const int before = f.notified;
  // Neither a command nor a notification follows this click.
  c.onSlotClick(3);  // empty plot, nothing selected: nothing at all
  EXPECT_EQ(f.notified, before);
}

TEST(Controller, ClicksOnPlantsPickTheFittingCommand) {
  struct Case {
    const char* name;
    bool pest;
    std::optional<std::int64_t> shooFromNow;  // shoo end relative to now
    std::int64_t pesticide;
    std::int64_t age;  // ms since planting; a grass grows in 47 s
    std::string line;  // "" when the click does nothing
  };
  // An age of 60000 ms is past the 47 s grass time, so that plant is ready. Spraying needs
  // pesticide, and a shoo that is still running makes the click do nothing. Once the shoo has
  // ended, a ready plant with pests is harvested.
  const Case cases[] = {
      {"growing", false, std::nullopt, 0, 1000, "water 1"},
      {"ready", false, std::nullopt, 0, 60000, "harvest 1"},
      {"pests, pesticide", true, std::nullopt, 1, 1000, "spray 1"},
      {"pests, shoo running", true, 5000, 0, 1000, ""},
      {"pests, no shoo", true, std::nullopt, 0, 1000, "shoo 1"},
      {"pests, shoo over, ready", true, -1, 0, 60000, "harvest 1"},
  };
  for (const Case& c : cases) {
    Fixture f;
    GameController& ctl = *f.controller;
    GameState& s = ctl.state();
    // Pesticide is removed first, so only the case's own count decides between spray and shoo.
    s.inventory.items.erase("pesticide");
    if (c.pesticide) s.inventory.items.set("pesticide", c.pesticide);
    s.slots[0] = PlotSlot::plant(
        {.moodAt = f.now,
         .moodId = "fresh",
         .plantId = "grass",
         .plantedAt = f.now - c.age,
         .soilId = "loam",
         .pest = c.pest,
         .shooUntil = c.shooFromNow ? std::optional(f.now + *c.shooFromNow) : std::nullopt});
    ctl.context().log.clear();
    const int before = f.notified;
    ctl.onSlotClick(0);
    if (c.line.empty()) {
      EXPECT_EQ(f.notified, before) << c.name;
      EXPECT_FALSE(ctl.historyUp()) << c.name;
    } else {
      EXPECT_EQ(ctl.historyUp(), c.line) << c.name;
      // Clicks on plants run without an echo line.
      for (const auto& row : f.rows()) EXPECT_NE(row.rfind("cmd|", 0), 0u) << c.name;
    }
  }
}

TEST(Controller, ClicksOnEmptyPlotsFollowTheSelection) {
  Fixture f;
  GameController& c = *f.controller;
  c.state().slots[3] = makeEmptyPlot("loam", "fresh", f.now);
  c.state().inventory.items.set("beehive", 1);
  c.state().upgrades.set("hive", 1);
  c.selectSeed("beehive");
  c.onSlotClick(3);
  // With the hive upgrade owned, a selected beehive turns the click into "hive" on the 1-based
  // plot number.
  EXPECT_EQ(c.historyUp(), "hive 4");
  // The first click placed the hive, so the plot is emptied again before the carrot click.
  c.state().slots[3] = makeEmptyPlot("loam", "fresh", f.now);
  c.selectSeed("carrot");
  c.onSlotClick(3);
  EXPECT_EQ(c.historyUp(), "plant carrot 4");
}

TEST(Controller, ChipsShowMoneyLevelSelectionAndQuest) {
  Fixture f;
  GameController& c = *f.controller;
  c.selectSeed(std::nullopt);
  c.state().slots[0] = PlotSlot::plant({.moodAt = f.now,
                                        .moodId = "fresh",
                                        .plantId = "grass",
                                        .plantedAt = f.now - 60000,
                                        .soilId = "loam"});
  std::string text;
  const auto spans = c.statusChipSpans();
  for (const auto& span : spans) text += span.text;
  // The second span is the money chip. The expected span spells out its text, colour and weight.
  EXPECT_EQ(spans[1], (StyledSpan{"28$", 0xFF7EE787, 500}));
  EXPECT_NE(text.find(" · lv1 · none · 🧺9 · 1run · 1ok · Q0/"), std::string::npos) << text;
  LangScope polish(AppLang::pl);
  text.clear();
  for (const auto& span : c.statusChipSpans()) text += span.text;
  // The empty-selection chip follows the current language: "none" in English and "brak" in Polish.
  EXPECT_NE(text.find(" · brak · "), std::string::npos) << text;
}

}  // namespace
}  // namespace velmora
