// One process per save folder. A front end takes the folder's lock before it opens the store and
// holds it for the life of the process, so two copies of the game never overwrite each other's
// progress. The lock is an exclusive flock on "<folder>/velmora.lock": the kernel drops it when
// the process ends in any way, so a lock left by a killed process never blocks a start.
#pragma once

#include <string>

namespace velmora {

inline constexpr const char* kLockFileName = "velmora.lock";

class FolderLock {
 public:
  enum class Status {
    held,         // this process owns the folder until the lock is destroyed
    busy,         // another open lock holds the folder
    unavailable,  // no lock file could be made or locked (read-only folder, no flock): the
                  // start goes on, and the store reports what it cannot write
  };

  // Takes the lock on `folder` without waiting, creating the folder and the lock file when
  // missing. The lock file is never deleted: deleting it would let two processes lock two
  // different files under one name.
  static FolderLock take(const std::string& folder);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();  // releases a held lock

  Status status() const { return status_; }
  const std::string& folder() const { return folder_; }

 private:
  FolderLock(std::string folder, Status status, int fd);
  void release();

  std::string folder_;
  Status status_;
  int fd_;
};

// The line a front end prints when `folder` is busy (after its own name and ": ").
std::string folderInUseText(const std::string& folder);

}  // namespace velmora
