#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

namespace velmora {

FolderLock FolderLock::take(const std::string& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::string file = folder + "/" + kLockFileName;
  // Read-only is enough for flock. Close-on-exec: a program started from the game (the URL
  // opener) must not inherit the lock and keep the folder busy after the game ends.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return FolderLock(folder, Status::unavailable, -1);
  int locked;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) return FolderLock(folder, Status::held, fd);
  const Status status = errno == EWOULDBLOCK ? Status::busy : Status::unavailable;
  ::close(fd);
  return FolderLock(folder, status, -1);
}

FolderLock::FolderLock(std::string folder, Status status, int fd)
    : folder_(std::move(folder)), status_(status), fd_(fd) {}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : folder_(std::move(other.folder_)),
      status_(other.status_),
      fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    release();
    folder_ = std::move(other.folder_);
    status_ = other.status_;
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FolderLock::~FolderLock() { release(); }

void FolderLock::release() {
  if (fd_ >= 0) ::close(fd_);  // closing the only descriptor drops the lock
  fd_ = -1;
}

std::string folderInUseText(const std::string& folder) {
  return "the save folder " + folder + " is in use by another Velmora; close it first";
}

}  // namespace velmora
