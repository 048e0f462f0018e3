// Start-up over a store: the language, the game, the command context and its save hooks.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "commands/command_context.h"
#include "state/persist_store.h"

namespace velmora {

// Makes the stored "locale" (or, failing that, the platform language) current, without
// calling the language-change hook.
void loadLangFromStore(PersistStore& store, const std::string& platformLang);
// Stores the current language under "locale" in the settings record, and waits.
void saveLangToStore(PersistStore& store);

// Where the window was left: its top-left corner in desktop pixels and the name of its screen.
struct WindowPlace {
  int x = 0;
  int y = 0;
  std::string screen;
  bool operator==(const WindowPlace&) const = default;
};
// The place stored under "window" in the settings record; none when absent or malformed.
std::optional<WindowPlace> loadWindowPlace(PersistStore& store);
// Stores `place` under "window" in the settings record (the write is queued, not waited for).
void saveWindowPlace(PersistStore& store, const WindowPlace& place);

// Resolves the language, loads or creates the game and builds the context with its hooks.
std::unique_ptr<CommandContext> bootCommandContext(PersistStore& store,
                                                   const std::string& platformLang, Clock clock,
                                                   std::unique_ptr<Random> random);

// Routes the context's save and wipe through the store.
void bindPersistence(CommandContext& ctx, PersistStore& store);

}  // namespace velmora
