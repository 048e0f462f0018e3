/*
 * Chooses the per-user save folder from environment variables and opens a file store there. When
 * the folder cannot be created, it opens a memory store that records why. openPersistStore feeds
 * the real environment and file system to openPersistStoreIn, and supportDir takes its lookup as a
 * parameter.
 */
#include "state/persist_store_io.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "state/file_persist_store.h"
#include "state/memory_persist_store.h"

namespace velmora {

std::optional<std::string> processEnv(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  // An empty variable counts as unset, so supportDir moves on to the next candidate.
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

std::string supportDir(const EnvLookup& env) {
  for (const char* name : {"APPDATA", "LOCALAPPDATA"}) {
    if (auto base = env(name)) return *base + "/Velmora";
  }
  // The XDG rules: a relative XDG_DATA_HOME is invalid and ignored.
  if (auto base = env("XDG_DATA_HOME"); base && base->front() == '/') return *base + "/Velmora";
  if (auto home = env("HOME")) return *home + "/.local/share/Velmora";
  std::error_code error;
  std::string temp = std::filesystem::temp_directory_path(error).string();
  // "/tmp" stands in when no temporary path is given. A trailing slash is dropped so "/tmp/"
  // yields "/tmp/Velmora".
  if (error || temp.empty()) temp = "/tmp";
  if (temp.back() == '/') temp.pop_back();
  return temp + "/Velmora";
}

std::unique_ptr<PersistStore> openPersistStoreIn(const std::string& folder,
                                                 std::shared_ptr<FileSystem> fs, Clock clock) {
  try {
    fs->createDirectories(folder);
  } catch (const std::exception& error) {
    // A system_error reports its code's message; any other exception reports its what() text.
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    return std::make_unique<MemoryPersistStore>(
        clock, MemoryOnly{MemoryOnly::Cause::noSaveFolder, folder,
                          system ? system->code().message() : error.what()});
  }
  // fs is moved only here, after createDirectories has used it.
  return std::make_unique<FilePersistStore>(folder + "/" + kSaveFileName, std::move(fs), clock);
}

std::unique_ptr<PersistStore> openPersistStore(Clock clock) {
  return openPersistStoreIn(supportDir(processEnv), realFileSystem(), std::move(clock));
}

}  // namespace velmora
