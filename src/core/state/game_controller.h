// The one object the window holds: start-up, the world tick, running command lines, the
// prompt history and the panels' selection state. Every change ends with a notification.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/command_context.h"
#include "commands/commands.h"
#include "game/chips.h"
#include "game/recap.h"
#include "platform/desktop_shell.h"
#include "platform/services.h"
#include "state/persist_store.h"

namespace velmora {

#ifndef VELMORA_SITE_URL
#define VELMORA_SITE_URL "https://velmora.example"
#endif

// The project's web site: where the update check asks and where the update line links.
inline constexpr const char* kSiteUrl = VELMORA_SITE_URL;

// The prompt history keeps this many of the newest lines; older ones are dropped.
inline constexpr std::size_t kHistoryLimit = 500;

// Everything the controller needs from the outside world.
struct ControllerDeps {
  std::unique_ptr<PersistStore> store;
  Clock clock = wallClockMs;
  std::unique_ptr<Random> random;  // none: a SeededRandom seeded by the system
  std::string platformLang = "en";
  std::shared_ptr<WindowChannel> window;
  std::shared_ptr<TickTimer> timer;
  std::shared_ptr<HttpClient> http;  // none: no update check
  UrlOpener openUrl;
  // Whether Shift is held down at this moment (the platform's keyboard state); none: never.
  std::function<bool()> shiftHeld;
};

// The line a program prints on standard error, after its own name and ": ", when it ends with
// changes that could not be saved.
std::string unsavedChangesText(const PersistStore& store, const std::string& error);

class GameController {
 public:
  // Opens the store, loads or creates the game, wires the hooks, starts the tick, sizes the
  // window, writes the start-up lines and starts the update check.
  static std::unique_ptr<GameController> boot(ControllerDeps deps);
  ~GameController();

  GameState& state() { return context_->state; }
  CommandContext& context() { return *context_; }
  CommandRouter& router() { return *router_; }
  PersistStore& store() { return *store_; }
  const PersistStore& store() const { return *store_; }
  DesktopShell& shell() { return shell_; }
  bool expanded() const { return expanded_; }

  // Runs one line as if typed; blank lines are ignored.
  void runCommand(std::string_view line, bool echo = true);
  std::optional<std::string> historyUp();
  std::optional<std::string> historyDown();
  std::optional<std::string> autocomplete(std::string_view text);

  const UiState& ui() const { return context_->ui; }
  void setView(View view);
  void setShopMode(ShopMode mode);
  void setToolsMode(ToolsMode mode);
  void setKitchenMode(KitchenMode mode);
  void selectSeed(std::optional<std::string> id);
  void toggleExpanded();

  // The one command a click on plot `index` (0-based) stands for.
  void onSlotClick(int index);
  // Whether Shift is held at this moment; clicks read it to tell a Shift+click.
  bool panelShiftHeld() const { return shiftHeld_ && shiftHeld_(); }
  // The title bar's status chips, read from the game as it is.
  std::vector<StyledSpan> statusChipSpans() const;
  // Opens the project's web site.
  void openExternalUrl();

  // Listeners run, in order, once after every command, tick and selection change. Failed
  // saves are reported first; when any listener is installed, what is shown is then settled
  // (see settle).
  void addListener(std::function<void()> listener);
  void notifyListeners();
  // Makes current what a front end shows (kitchen size, a due quest, finished burners while
  // the cook list is open), logging and saving any change. Runs before each notification.
  void settle();

  // One firing of the world tick (the timer calls it every second).
  void tick();

  // The player stopped looking at the game (the window lost focus) or came back to it. Coming
  // back after at least kRecapAfterMs writes what happened meanwhile; the start of a game
  // saved that long ago does the same after its first tick.
  void setWatched(bool watched);

  // Waits for every queued write. Returns why the latest one failed (or why the session is kept
  // in memory only), or none when what is stored is what is being played; a failure is logged
  // as every failed save is.
  std::optional<std::string> finishSaving();
  // Writes the game and the settings again and waits for them, as finishSaving does.
  std::optional<std::string> saveAgain();

 private:
  GameController() = default;
  void installHooks();
  void startTick();
  void writeStartupLines();
  // Says what opening the save found: a backup loaded, a file kept aside, parts not read, a
  // session kept in memory only.
  void writeLoadReport();
  void checkForUpdate();
  void pruneEmptySelectedSeed();
  // Writes the recap of the watch that is open, when it is long enough, and closes it. True
  // when it wrote lines.
  bool writeRecap();
  // Logs once when saving starts failing and once when a later write works again, and once a
  // session each backup trouble. It polls the store on this thread, so the writer thread never
  // touches the log.
  void reportSaveFailures();

  std::unique_ptr<PersistStore> store_;
  std::unique_ptr<CommandContext> context_;
  std::unique_ptr<CommandRouter> router_;
  DesktopShell shell_{nullptr};
  std::shared_ptr<TickTimer> timer_;
  std::shared_ptr<HttpClient> http_;
  UrlOpener openUrl_;
  std::function<bool()> shiftHeld_;
  bool expanded_ = true;
  std::vector<std::string> history_;
  std::int64_t historyCursor_ = -1;
  std::vector<std::function<void()>> listeners_;
  std::int64_t seenSaveFailures_ = 0;
  bool saveFailureShown_ = false;  // the failure line is the latest save line logged
  // Said once a session: a backup not written, one whose folder was not synced, a prune.
  bool backupFailureShown_ = false;
  bool backupSyncShown_ = false;
  bool pruneFailureShown_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::optional<AwayWatch> away_;  // open while nobody watches
  bool recapAtFirstTick_ = false;  // away_ is the time the game was closed
};

}  // namespace velmora
