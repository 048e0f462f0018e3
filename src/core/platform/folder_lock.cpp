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

FolderLock FolderLock::take(const std::string& folder) {
  try {
    realFileSystem()->createDirectories(folder);
  } catch (const std::system_error& error) {
    return FolderLock(folder, Status::noFolder, -1, error.code().message());
  }
  const std::string file = folder + "/" + kLockFileName;
  // Read-only is enough for flock. Close-on-exec: a program started from the game (the URL
  // opener) must not inherit the lock and keep the folder busy after the game ends.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return FolderLock(folder, Status::failed, -1, std::strerror(errno));
  int locked;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) return FolderLock(folder, Status::held, fd);
  const int error = errno;
  ::close(fd);
  if (error == EWOULDBLOCK) return FolderLock(folder, Status::busy, -1);
  return FolderLock(folder, Status::failed, -1, std::strerror(error));
}

FolderLock::FolderLock(std::string folder, Status status, int fd, std::string reason)
    : folder_(std::move(folder)), status_(status), fd_(fd), reason_(std::move(reason)) {}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : folder_(std::move(other.folder_)),
      status_(other.status_),
      fd_(std::exchange(other.fd_, -1)),
      reason_(std::move(other.reason_)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    release();
    folder_ = std::move(other.folder_);
    status_ = other.status_;
    fd_ = std::exchange(other.fd_, -1);
    reason_ = std::move(other.reason_);
  }
  return *this;
}

FolderLock::~FolderLock() { release(); }

void FolderLock::release() {
  if (fd_ >= 0) ::close(fd_);  // closing the only descriptor drops the lock
  fd_ = -1;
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
