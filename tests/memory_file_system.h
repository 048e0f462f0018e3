// A file system in memory whose operations can be refused on demand, for store tests that
// need no disk. Safe to use from the test thread and the store's writer thread at once.
#pragma once

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/file_system.h"

namespace velmora::testing {

class MemoryFileSystem final : public FileSystem {
 public:
  enum class Op { read, writeAtomic, writeNew, link, copy, remove };

  // Every later call of `op` fails with `error` (until allow).
  void refuse(Op op, std::errc error) {
    std::lock_guard lock(mutex_);
    refused_[op] = error;
  }
  void allow(Op op) {
    std::lock_guard lock(mutex_);
    refused_.erase(op);
  }
  void put(const std::string& path, const std::string& bytes) {
    std::lock_guard lock(mutex_);
    files_[path] = bytes;
  }
  std::optional<std::string> get(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = files_.find(path);
    return it == files_.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  // Every later writeAtomic into `folder` puts its file in place, then fails with `error` as a
  // folder that cannot be synced does.
  void failSync(const std::string& folder, std::errc error) {
    std::lock_guard lock(mutex_);
    syncFolder_ = folder;
    syncError_ = error;
  }
  // Makes `path` a symbolic link naming `target` (which may not exist).
  void putLink(const std::string& path, const std::string& target) {
    std::lock_guard lock(mutex_);
    kinds_[path] = Kind::symlink;
    links_[path] = target;
  }
  // Makes `folder` one where nothing can be written.
  void protect(const std::string& folder) {
    std::lock_guard lock(mutex_);
    protected_.push_back(folder);
  }
  std::map<std::string, std::string> files() const {
    std::lock_guard lock(mutex_);
    return files_;
  }
  // Makes `path` a symbolic link (or another kind of entry) rather than a folder: files "in" it
  // stay as they are but are reached only through the link, which the store must not follow.
  void setKind(const std::string& path, Kind kind) {
    std::lock_guard lock(mutex_);
    kinds_[path] = kind;
  }

  FileRead read(const std::string& path, std::size_t maxBytes) override {
    std::lock_guard lock(mutex_);
    if (refused_.count(Op::read)) return {FileRead::Status::failed, ""};
    auto it = files_.find(path);
    if (it == files_.end()) return {FileRead::Status::missing, ""};
    if (it->second.size() > maxBytes) return {FileRead::Status::tooLarge, ""};
    return {FileRead::Status::ok, it->second};
  }
  void writeAtomic(const std::string& path, const std::string& bytes) override {
    std::lock_guard lock(mutex_);
    check(Op::writeAtomic, path);
    if (kindOf(path) == Kind::symlink) fail(std::errc::operation_not_permitted, path);
    files_[path] = bytes;
    if (syncError_ && path.rfind(syncFolder_ + "/", 0) == 0) fail(*syncError_, path);
  }
  void writeNew(const std::string& path, const std::string& bytes) override {
    std::lock_guard lock(mutex_);
    check(Op::writeNew, path);
    if (files_.count(path)) fail(std::errc::file_exists, path);
    files_[path] = bytes;
  }
  void link(const std::string& from, const std::string& to) override {
    std::lock_guard lock(mutex_);
    check(Op::link, from);
    auto it = files_.find(from);
    if (it == files_.end()) fail(std::errc::no_such_file_or_directory, from);
    if (files_.count(to)) fail(std::errc::file_exists, to);
    files_[to] = it->second;
  }
  void copy(const std::string& from, const std::string& to) override {
    std::lock_guard lock(mutex_);
    check(Op::copy, to);
    auto it = files_.find(from);
    if (it == files_.end()) fail(std::errc::no_such_file_or_directory, from);
    if (files_.count(to)) fail(std::errc::file_exists, to);
    files_[to] = it->second;
  }
  void remove(const std::string& path) override {
    std::lock_guard lock(mutex_);
    check(Op::remove, path);
    files_.erase(path);
  }
  void removeFileIn(const std::string& folder, const std::string& name) override {
    std::lock_guard lock(mutex_);
    check(Op::remove, folder + "/" + name);
    if (kindOf(folder) != Kind::folder && kindOf(folder) != Kind::missing) {
      fail(std::errc::too_many_symbolic_link_levels, folder);
    }
    files_.erase(folder + "/" + name);
  }
  void createDirectories(const std::string& path) override {
    std::lock_guard lock(mutex_);
    if (kindOf(path) != Kind::folder && kindOf(path) != Kind::missing) {
      fail(std::errc::not_a_directory, path);
    }
  }
  Kind kind(const std::string& path) override {
    std::lock_guard lock(mutex_);
    return kindOf(path);
  }
  void removeStaleTemporaries(const std::string&) override {}
  std::string resolveLink(const std::string& path) override {
    std::lock_guard lock(mutex_);
    std::string at = path;
    for (int hops = 0; kindOf(at) == Kind::symlink; ++hops) {
      if (hops > 8) fail(std::errc::too_many_symbolic_link_levels, path);
      at = links_.at(at);
    }
    if (kindOf(at) == Kind::missing) fail(std::errc::no_such_file_or_directory, path);
    return at;
  }
  bool canWriteIn(const std::string& folder) override {
    std::lock_guard lock(mutex_);
    return std::find(protected_.begin(), protected_.end(), folder) == protected_.end();
  }
  std::vector<std::string> list(const std::string& folder) override {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    if (kindOf(folder) != Kind::folder && kindOf(folder) != Kind::missing) return names;
    const std::string prefix = folder + "/";
    for (const auto& [path, bytes] : files_) {
      if (path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos) {
        names.push_back(path.substr(prefix.size()));
      }
    }
    return names;
  }

 private:
  [[noreturn]] static void fail(std::errc error, const std::string& path) {
    throw std::system_error(std::make_error_code(error), path);
  }
  void check(Op op, const std::string& path) const {
    auto it = refused_.find(op);
    if (it != refused_.end()) fail(it->second, path);
  }

  // Folders are implied by the files in them; a file is a file; setKind overrides both.
  Kind kindOf(const std::string& path) const {
    if (auto it = kinds_.find(path); it != kinds_.end()) return it->second;
    if (files_.count(path)) return Kind::file;
    const std::string prefix = path + "/";
    for (const auto& [name, bytes] : files_) {
      if (name.rfind(prefix, 0) == 0) return Kind::folder;
    }
    return Kind::missing;
  }

  mutable std::mutex mutex_;
  std::map<std::string, std::string> files_;
  std::map<std::string, Kind> kinds_;
  std::map<Op, std::errc> refused_;
  std::map<std::string, std::string> links_;
  std::vector<std::string> protected_;
  std::string syncFolder_;
  std::optional<std::errc> syncError_;
};

}  // namespace velmora::testing
