/*
 * Boots a game from the store into a command context, then drives it: a one-second world tick,
 * command lines typed or clicked, the prompt history and the panels' selection. Every path that
 * changes something ends in notifyListeners, which first polls the store for failed writes on this
 * thread and, when a front end listens, settles what is shown before calling each listener in
 * order. While nobody watches, or when a game is opened long after it was last played, an
 * AwayWatch collects the weathers seen and the customers the kitchen forgave, and writeRecap turns
 * it into log lines. The update check runs asynchronously and reaches the controller only while
 * the shared alive_ flag holds true.
 */
#include "state/game_controller.h"

#include <algorithm>

#include "game/clicks.h"
#include "game/garden.h"
#include "game/inventory.h"
#include "game/kitchen.h"
#include "game/pests.h"
#include "game/quests.h"
#include "game/systems.h"
#include "game/weather_forecast.h"
#include "l10n/catalog.h"
#include "l10n/durations.h"
#include "l10n/l10n.h"
#include "l10n/messages.h"
#include "state/bind_persistence.h"
#include "state/update_check.h"
#include "util/checked.h"
#include "util/text.h"

namespace velmora {

// The order matters: the context is built over the store before the router that uses it, the hooks
// are installed before the tick can fire, and the window is sized expanded at 100 percent to match
// expanded_'s starting value.
std::unique_ptr<GameController> GameController::boot(ControllerDeps deps) {
  std::unique_ptr<GameController> c(new GameController());
  c->store_ = std::move(deps.store);
  c->context_ = bootCommandContext(*c->store_, deps.platformLang, std::move(deps.clock),
                                   std::move(deps.random));
  c->router_ = std::make_unique<CommandRouter>(*c->context_);
  c->shell_ = DesktopShell(std::move(deps.window));
  c->timer_ = std::move(deps.timer);
  c->http_ = std::move(deps.http);
  c->openUrl_ = std::move(deps.openUrl);
  c->shiftHeld_ = std::move(deps.shiftHeld);
  c->installHooks();
  c->startTick();
  c->shell_.setOverlaySize(true, 100);
  c->shell_.setAlwaysOnTop();
  GameState& loaded = c->context_->state;
  // A game whose lastActiveAt is zero opens no watch. Otherwise the watch starts at the time the
  // game was last active, and the recap waits for the first tick so that it includes what that
  // tick catches up.
  if (loaded.lastActiveAt > 0 &&
      timeDiff(c->context_->clock(), loaded.lastActiveAt) >= kRecapAfterMs) {
    c->away_ = AwayWatch{loaded, loaded.lastActiveAt, {loaded.weather.id}};
    c->recapAtFirstTick_ = true;
  }
  c->writeStartupLines();
  c->reportSaveFailures();  // the first save of a new game has been waited for
  c->checkForUpdate();
  return c;
}

// The flag goes false first so an update answer arriving later returns without touching this
// object; the timer stops so no tick runs during teardown; the drain waits for queued writes while
// the store still exists.
GameController::~GameController() {
  *alive_ = false;
  if (timer_) timer_->stop();
  if (store_) store_->drain();
}

// Both hooks capture this, so they must not outlive the controller; each finishes its work at once
// and returns a completion that is already done.
void GameController::installHooks() {
  // A command's redraw is the one notification runCommand sends after the command's lines.
  context_->onUiScale = [this](int percent) {
    shell_.setOverlaySize(expanded_, percent);
    return completedNow();
  };
  context_->onLangPersist = [this] {
    saveLangToStore(*store_);
    return completedNow();
  };
}

// Without a timer the game never ticks on its own, but tick can still be called directly.
void GameController::startTick() {
  if (!timer_) return;
  timer_->stop();
  timer_->start(1000, [this] { tick(); });
}

// Runs the world systems once at the clock's time, logs their lines, saves only when they produced
// any, then extends an open watch, writes a pending start-up recap, drops a seed selection with
// nothing left and notifies.
void GameController::tick() {
  GameState& game = context_->state;
  const std::int64_t now = context_->clock();
  // Customers who leave at a tick the kitchen forgives cost no reputation; the recap counts them.
  const bool graced = away_ && kitchenGraceApplies(game, now);
  const std::int64_t leftBefore = game.stats.leftHungry;
  const LogLines lines = tickWorldSystems(game, now, context_->random());
  if (graced) away_->graced = satAdd(away_->graced, satSub(game.stats.leftHungry, leftBefore));
  for (const GameLogLine& line : lines) context_->log.log(line.text, line.style);
  if (!lines.empty()) store_->saveGameState(context_->state);
  // A weather is appended only when it differs from the last one recorded, so clear, clear, rain
  // records clear then rain.
  if (away_ && away_->weathers.back() != context_->state.weather.id) {
    away_->weathers.push_back(context_->state.weather.id);
  }
  if (recapAtFirstTick_) {
    recapAtFirstTick_ = false;
    writeRecap();
  }
  pruneEmptySelectedSeed();
  notifyListeners();
}

void GameController::setWatched(bool watched) {
  if (!watched) {
    // Losing focus opens a watch only when none is open, so a watch begun at boot keeps its
    // earlier start.
    if (!away_) away_ = AwayWatch{state(), context_->clock(), {state().weather.id}};
    return;
  }
  // While the start-up recap is still pending, the first tick writes it; coming back does nothing
  // here. Listeners are notified only when lines were written.
  if (!recapAtFirstTick_ && writeRecap()) notifyListeners();
}

// The watch is closed whether or not it was long enough; a watch shorter than kRecapAfterMs ends
// without lines.
bool GameController::writeRecap() {
  if (!away_) return false;
  const std::int64_t now = context_->clock();
  LogLines lines;
  if (timeDiff(now, away_->since) >= kRecapAfterMs)
    lines = recapLines(awayRecap(*away_, state(), now));
  for (const GameLogLine& line : lines) context_->log.log(line.text, line.style);
  away_.reset();
  return !lines.empty();
}

void GameController::writeStartupLines() {
  CommandContext& ctx = *context_;
  const std::int64_t now = ctx.clock();
  ctx.log.log(msg("boot_online"), LogStyle::system);
  const WeatherDef& weather = weatherInfo(ctx.state, now);
  // The quest is made sure of before the status line, so the line names either the current quest
  // or how long until the next one.
  ensureQuest(ctx.state, now, ctx.random());
  relocalizeQuest(ctx.state);
  const std::string name = weatherName(weather.id);
  if (ctx.state.quest) {
    ctx.log.log(msg("boot_status",
                    {{"emoji", weather.emoji}, {"name", name}, {"label", ctx.state.quest->label}}),
                LogStyle::dim);
  } else {
    // A ready time already past is shown as zero rather than a negative duration.
    const auto wait = std::max<std::int64_t>(0, timeDiff(ctx.state.questReadyAt, now));
    ctx.log.log(msg("boot_status_wait", {{"emoji", weather.emoji},
                                         {"name", name},
                                         {"dur", formatDur(static_cast<double>(wait))}}),
                LogStyle::dim);
  }
  writeLoadReport();
  // The line names the store that really runs: a session kept only in memory must not claim
  // a save file.
  const bool inMemory = store_->location().empty() || store_->loadReport().memoryOnly;
  ctx.log.log(msg(inMemory ? "boot_save_memory" : "boot_save_file"), LogStyle::dim);
}

namespace {

// The start-up line of a session kept in memory only, naming why.
std::string memoryOnlyLine(const MemoryOnly& why) {
  // notKeptAside, and any cause outside the cases listed, falls through to the line saying the
  // save was left untouched.
  switch (why.cause) {
    case MemoryOnly::Cause::folder:
      return msg("save_memory_folder", {{"path", why.path}});
    case MemoryOnly::Cause::link:
      return msg("save_memory_link", {{"path", why.path}, {"error", why.error}});
    case MemoryOnly::Cause::noSaveFolder:
      return msg("save_memory_no_folder", {{"path", why.path}, {"error", why.error}});
    case MemoryOnly::Cause::notKeptAside:
      break;
  }
  return msg("save_left_untouched", {{"path", why.path}, {"error", why.error}});
}

// Joins with ", " between parts: a, b and c give "a, b, c"; an empty list gives "".
std::string joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

}  // namespace

void GameController::writeLoadReport() {
  const LoadReport report = store_->loadReport();
  TerminalLog& log = context_->log;
  // Only one of the three lines is written: a backup that loaded comes first, then parts dropped,
  // then a file kept aside. The memory-only line is written independently of them.
  if (const std::optional<Backup>& backup = report.fromBackup) {
    log.log(msg(report.saveMissing ? "save_from_backup_missing" : "save_from_backup",
                {{"time", localTime(backup->savedAt)}, {"path", backup->path}}),
            LogStyle::error);
  } else if (!report.droppedParts.empty()) {
    // Dropped parts name the copy kept aside when there is one, else the save itself.
    log.log(msg("save_parts_dropped", {{"parts", joined(report.droppedParts)},
                                       {"path", report.keptAside.value_or(store_->location())}}),
            LogStyle::error);
  } else if (report.keptAside) {
    log.log(msg("save_kept_aside", {{"path", *report.keptAside}}), LogStyle::error);
  }
  if (report.memoryOnly) log.log(memoryOnlyLine(*report.memoryOnly), LogStyle::error);
}

void GameController::checkForUpdate() {
  if (!http_) return;
  // The callback holds only a weak reference, so a controller destroyed meanwhile, or one whose
  // flag went false, is never touched. An answer with no version writes nothing.
  std::weak_ptr<bool> alive = alive_;
  fetchNewerVersion(*http_, kSiteUrl, [this, alive](std::optional<std::string> version) {
    if (alive.expired() || !*alive.lock() || !version) return;
    context_->log.log(msg("boot_update", {{"version", *version}, {"url", kSiteUrl}}),
                      LogStyle::system, std::string(kSiteUrl));
    notifyListeners();
  });
}

void GameController::runCommand(std::string_view line, bool echo) {
  const std::string trimmed(trimSpace(line));
  if (trimmed.empty()) return;
  // The history stores the trimmed text and skips a repeat of the newest entry, while the router
  // still receives the line as given.
  if (history_.empty() || history_.back() != trimmed) history_.push_back(trimmed);
  // Keeps only the newest kHistoryLimit entries: with 501 entries, the oldest one is erased.
  if (history_.size() > kHistoryLimit) {
    history_.erase(history_.begin(), history_.end() - static_cast<std::ptrdiff_t>(kHistoryLimit));
  }
  // The cursor sits one past the newest entry, so the first historyUp returns the newest line.
  historyCursor_ = static_cast<std::int64_t>(history_.size());
  router_->run(line, echo);
  pruneEmptySelectedSeed();
  notifyListeners();
}

std::optional<std::string> GameController::historyUp() {
  const auto n = static_cast<std::int64_t>(history_.size());
  if (n == 0) return std::nullopt;
  // The cursor stops at 0, and the clamp keeps any other cursor value inside the list. Traced with
  // a, b, c and cursor 3: c, b, a, then a again.
  if (historyCursor_ > 0) --historyCursor_;
  return history_[std::clamp<std::int64_t>(historyCursor_, 0, n - 1)];
}

std::optional<std::string> GameController::historyDown() {
  const auto n = static_cast<std::int64_t>(history_.size());
  if (n == 0) return std::nullopt;
  // Moving past the newest entry parks the cursor one past the end and returns an empty string,
  // which clears the prompt. Traced with a, b, c at cursor 1: c, then "".
  if (historyCursor_ < n - 1) return history_[++historyCursor_];
  historyCursor_ = n;
  return std::string();
}

std::optional<std::string> GameController::autocomplete(std::string_view text) {
  return router_->autocomplete(text);
}

void GameController::setView(View value) {
  context_->ui.view = value;
  notifyListeners();
}

void GameController::setShopMode(ShopMode value) {
  context_->ui.shopMode = value;
  notifyListeners();
}

void GameController::setToolsMode(ToolsMode value) {
  context_->ui.toolsMode = value;
  notifyListeners();
}

void GameController::setKitchenMode(KitchenMode value) {
  context_->ui.kitchenMode = value;
  notifyListeners();
}

void GameController::selectSeed(std::optional<std::string> id) {
  context_->ui.selectedSeed = std::move(id);
  notifyListeners();
}

void GameController::toggleExpanded() {
  expanded_ = !expanded_;
  notifyListeners();
  shell_.setOverlaySize(expanded_, context_->ui.uiScale);
}

void GameController::openExternalUrl() {
  if (!openUrl_) return;
  try {
    openUrl_(kSiteUrl);
  } catch (...) {
    // Opening the site is a convenience; a failure changes nothing.
  }
}

void GameController::addListener(std::function<void()> listener) {
  listeners_.push_back(std::move(listener));
}

void GameController::notifyListeners() {
  // Failures are polled even with no listeners. Settling runs only when a listener is installed,
  // so without a front end nothing shown is settled.
  reportSaveFailures();
  if (listeners_.empty()) return;
  settle();
  for (const auto& listener : listeners_) listener();
}

void GameController::reportSaveFailures() {
  const WriteFailures failures = store_->writeFailures();
  // A failure is new when the store's count has grown since the last poll, for example from 2 to
  // 3. The failure line is written once until a later write works, and then the recovery line is
  // written once.
  const bool newFailure = failures.count > seenSaveFailures_;
  seenSaveFailures_ = failures.count;
  if (newFailure && !saveFailureShown_) {
    context_->log.log(
        msg("save_failed", {{"path", store_->location()}, {"error", failures.lastError}}),
        LogStyle::error);
    saveFailureShown_ = true;
  }
  if (saveFailureShown_ && !failures.failing) {
    context_->log.log(msg("save_works_again", {{"path", store_->location()}}), LogStyle::success);
    saveFailureShown_ = false;
  }
  // The backup flags are never reset, so each kind of backup trouble is said once a session.
  if (failures.backupCount > 0 && !backupFailureShown_) {
    context_->log.log(msg("backup_failed", {{"path", backupFolder(store_->location())},
                                            {"error", failures.backupError}}),
                      LogStyle::error);
    backupFailureShown_ = true;
  }
  const std::string backups = backupFolder(store_->location());
  if (failures.backupSyncError && !backupSyncShown_) {
    context_->log.log(
        msg("backup_not_synced", {{"path", backups}, {"error", *failures.backupSyncError}}),
        LogStyle::warning);
    backupSyncShown_ = true;
  }
  if (failures.pruneError && !pruneFailureShown_) {
    context_->log.log(
        msg("backup_prune_failed", {{"path", backups}, {"error", *failures.pruneError}}),
        LogStyle::warning);
    pruneFailureShown_ = true;
  }
}

std::optional<std::string> GameController::finishSaving() {
  // The drain comes first, so the failures read afterwards cover every write queued before this
  // call. A session kept in memory reports that before any write failure.
  store_->drain();
  reportSaveFailures();
  if (const std::optional<MemoryOnly> why = store_->loadReport().memoryOnly) {
    return "kept in memory only (" + why->error + ")";
  }
  const WriteFailures failures = store_->writeFailures();
  if (!failures.failing) return std::nullopt;
  return failures.lastError;
}

std::optional<std::string> GameController::saveAgain() {
  // Stores the settings the store already holds together with the game, so both are written again.
  store_->saveMeta(store_->loadMeta());
  store_->saveGameState(context_->state);
  return finishSaving();
}

std::string unsavedChangesText(const PersistStore& store, const std::string& error) {
  return "the last changes could not be saved: " + store.location() + " — " + error;
}

void GameController::settle() {
  CommandContext& ctx = *context_;
  // Finished burners are settled only while the kitchen view shows the cook list; the game is
  // saved only when settling changed something.
  const bool cookShown = ctx.ui.view == View::kitchen && ctx.ui.kitchenMode == KitchenMode::cook;
  const SettleResult r = settleShownState(ctx.state, ctx.clock(), ctx.random(), cookShown);
  for (const GameLogLine& line : r.lines) ctx.log.log(line.text, line.style);
  if (r.changed) store_->saveGameState(ctx.state);
}

std::vector<StyledSpan> GameController::statusChipSpans() const {
  return statusChips(context_->state, context_->ui.selectedSeed, context_->clock());
}

void GameController::onSlotClick(int index) {
  GameState& state = context_->state;
  // An index outside the slots is ignored. A shoo is finished only on a plant slot, and a click
  // that stands for no command runs nothing.
  if (index < 0 || index >= static_cast<int>(state.slots.size())) return;
  const std::int64_t now = context_->clock();
  // A shoo whose time is over ends here, as it would at the next tick.
  if (state.slots[index].type == SlotType::plant) finishShooIfDue(state.slots[index], now);
  const auto click = plotClick(state, index, context_->ui.selectedSeed, now);
  if (click) runCommand(click->line, click->echo);
}

void GameController::pruneEmptySelectedSeed() {
  auto& seed = context_->ui.selectedSeed;
  // No selection and an empty selection are left alone. A beehive is counted among the items and
  // any other seed in the stock; fewer than one clears the selection.
  if (!seed || seed->empty()) return;
  const GameState& state = context_->state;
  const std::int64_t have =
      *seed == "beehive" ? itemCount(state, "beehive") : stockCount(state, *seed);
  if (have < 1) seed.reset();
}

}  // namespace velmora
