// Opening the store at start-up: the save file in the per-user data folder, or memory.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/file_system.h"
#include "state/persist_store.h"

namespace velmora {

// Reads an environment variable; none when unset or empty.
using EnvLookup = std::function<std::optional<std::string>(const std::string&)>;

// The process environment.
std::optional<std::string> processEnv(const std::string& name);

// The save folder: $APPDATA/Velmora, else $LOCALAPPDATA/Velmora, else $XDG_DATA_HOME/Velmora
// when it is an absolute path, else $HOME/.local/share/Velmora, else the temporary folder's
// Velmora.
std::string supportDir(const EnvLookup& env);

// A file store in `folder` (created when missing), or, when the folder cannot be made, a memory
// store that says so (LoadReport::memoryOnly).
std::unique_ptr<PersistStore> openPersistStoreIn(const std::string& folder,
                                                 std::shared_ptr<FileSystem> fs, Clock clock);

// The store of a normal start: openPersistStoreIn(supportDir(processEnv), ...).
std::unique_ptr<PersistStore> openPersistStore(Clock clock = wallClockMs);

}  // namespace velmora
