/*
 * Takes an exclusive, non-waiting flock first on the folder's own descriptor and then on the lock
 * file inside it, turning each outcome into a Status. A held FolderLock keeps both descriptors
 * open, and release closes them, which drops the locks. Moves hand the descriptors over and leave
 * -1 behind, so only one object closes each.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/file_system.h"

namespace velmora {

namespace {

// Takes an exclusive flock on `fd` without waiting: 0, or the errno of the failure.
int lockNow(int fd) {
  int locked;
  // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting; an interrupted
  // call is retried.
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  return locked == 0 ? 0 : errno;
}

}  // namespace

FolderLock FolderLock::take(const std::string& folder) {
  try {
    realFileSystem()->createDirectories(folder);
  } catch (const std::system_error& error) {
    // A folder that cannot be created yields noFolder with the error's text and no descriptors.
    return FolderLock(folder, Status::noFolder, -1, -1, error.code().message());
  }
  // Read-only is enough for flock. Close-on-exec: a program started from the game (the URL
  // opener) must not inherit the locks and keep the folder busy after the game ends.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return FolderLock(folder, Status::failed, -1, -1, std::strerror(errno));
  // The folder is locked before the file, so a refusal on the folder never creates or touches the
  // lock file.
  if (const int error = lockNow(dir); error != 0) {
    ::close(dir);
    if (error == EWOULDBLOCK) return FolderLock(folder, Status::busy);
    return FolderLock(folder, Status::failed, -1, -1, std::strerror(error));
  }
  const std::string file = folder + "/" + kLockFileName;
  // O_CREAT without O_TRUNC creates a missing lock file and leaves an existing one as it is.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
  const int error = fd < 0 ? errno : lockNow(fd);
  if (error == 0) return FolderLock(folder, Status::held, dir, fd);
  // Closing the folder descriptor also drops the folder lock taken above, so a refused start holds
  // nothing.
  if (fd >= 0) ::close(fd);
  ::close(dir);
  if (error == EWOULDBLOCK) return FolderLock(folder, Status::busy);
  return FolderLock(folder, Status::failed, -1, -1, std::strerror(error));
}

FolderLock::FolderLock(std::string folder, Status status, int folderFd, int fileFd,
                       std::string reason)
    : folder_(std::move(folder)),
      status_(status),
      folderFd_(folderFd),
      fileFd_(fileFd),
      reason_(std::move(reason)) {}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : folder_(std::move(other.folder_)),
      status_(other.status_),
      folderFd_(std::exchange(other.folderFd_, -1)),
      fileFd_(std::exchange(other.fileFd_, -1)),
      reason_(std::move(other.reason_)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    // The target's own descriptors are closed first; otherwise its locks would stay held with no
    // owner.
    release();
    folder_ = std::move(other.folder_);
    status_ = other.status_;
    folderFd_ = std::exchange(other.folderFd_, -1);
    fileFd_ = std::exchange(other.fileFd_, -1);
    reason_ = std::move(other.reason_);
  }
  return *this;
}

FolderLock::~FolderLock() { release(); }

void FolderLock::release() {
  // Closing the only descriptor of each drops its lock.
  if (fileFd_ >= 0) ::close(fileFd_);
  if (folderFd_ >= 0) ::close(folderFd_);
  fileFd_ = -1;
  folderFd_ = -1;
}

std::string FolderLock::refusalText() const {
  if (status_ == Status::busy) {
    return "the save folder " + folder_ +
           " is in use by another copy of Velmora; close that one first";
  }
  return "the save folder " + folder_ + " cannot be locked (" + folder_ + "/" + kLockFileName +
         ": " + reason_ + "); not starting, so that no two copies write one save";
}

}  // namespace velmora
