// One process per save folder. A front end takes the folder's lock before it opens the store and
// holds it for the life of the process, so two copies of the game never overwrite each other's
// progress. The lock is an exclusive flock on the folder itself, which no deletion of a file in
// it can take away, and one on "<folder>/velmora.lock", which older copies of the game look
// for. The kernel drops both when the process ends in any way, so a lock left by a killed
// process never blocks a start.
#pragma once

#include <string>

namespace velmora {

inline constexpr const char* kLockFileName = "velmora.lock";

class FolderLock {
 public:
  enum class Status {
    held,      // this process owns the folder until the lock is destroyed
    busy,      // another open lock holds the folder
    failed,    // the folder is there but its lock file cannot be made or locked (the lock
               // is a folder, no flock, a read-only folder): the start stops, because
               // without the lock two copies could write one save
    noFolder,  // the folder cannot be made: the game runs from memory, writing nothing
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
  // True when the start must stop: the folder is busy or cannot be locked.
  bool refused() const { return status_ == Status::busy || status_ == Status::failed; }
  // The line a front end prints (after its own name and ": ") when the start is refused.
  std::string refusalText() const;
  const std::string& folder() const { return folder_; }

 private:
  FolderLock(std::string folder, Status status, int folderFd = -1, int fileFd = -1,
             std::string reason = {});
  void release();

  std::string folder_;
  Status status_;
  int folderFd_;        // the folder, locked
  int fileFd_;          // the lock file, locked
  std::string reason_;  // why a failed lock failed
};

}  // namespace velmora
