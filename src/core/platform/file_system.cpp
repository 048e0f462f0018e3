/*
 * Implements the FileSystem seam with POSIX calls. Reads are bounded by a byte limit. New files
 * are created with O_EXCL, written in full and fsynced, and then their folder is fsynced so the
 * new name survives a crash. writeAtomic writes a temporary named from kTempMarker, the process id
 * and a counter, then renames it over the target; removeStaleTemporaries deletes by that same
 * prefix. Errors become std::system_error built from errno by fail, so fail must follow the
 * failing call before anything else can change errno. Fd closes descriptors on every exit, thrown
 * ones included.
 */
#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTempMarker = ".tmp-";

[[noreturn]] void fail(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// Closes a descriptor on every path out of a function.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closes now, reporting a failed close (which can mean lost data on some file systems).
  void close(const std::string& what) {
    // The member is cleared before ::close, so the destructor never closes the descriptor again,
    // even when a failed close throws.
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail(what);
  }

 private:
  int fd_;
};

// write may store fewer bytes than asked, so the loop resumes from `done` until all are written;
// EINTR is retried and any other error throws.
void writeAll(int fd, std::string_view bytes, const std::string& what) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(what);
    }
    done += static_cast<std::size_t>(n);
  }
}

std::string folderOf(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

void syncFolder(const std::string& folder) {
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) fail("open folder " + folder);
  // EINVAL is tolerated because some file systems cannot fsync a folder.
  if (::fsync(dir.get()) != 0 && errno != EINVAL) fail("fsync folder " + folder);
}

// Opens `folder` for the *at calls, refusing a symbolic link or anything but a folder.
Fd openRealFolder(const std::string& folder) {
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (dir.get() < 0) fail("open folder " + folder);
  return dir;
}

constexpr mode_t kNewFileMode = 0644;

// The permission bits of the file at `path`; none when it is missing or no regular file.
std::optional<mode_t> permissionsOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return info.st_mode & 07777;
}

// Creates `path` (which must not exist) with `mode` exactly (the umask aside), writes it in
// full and syncs it. On a failure after the file was created, the partial file is deleted
// before the error is thrown.
void writeFreshFile(const std::string& path, const std::string& bytes,
                    std::optional<mode_t> mode = std::nullopt) {
  // O_EXCL makes the open fail when `path` already exists, even as a symbolic link.
  Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode.value_or(kNewFileMode)));
  if (fd.get() < 0) fail("create " + path);
  try {
    // The mode passed to open is reduced by the umask; fchmod sets it exactly, which carries the
    // replaced file's permissions over. Without a mode, the umask-reduced 0644 stays.
    if (mode && ::fchmod(fd.get(), *mode) != 0) fail("chmod " + path);
    writeAll(fd.get(), bytes, "write " + path);
    if (::fsync(fd.get()) != 0) fail("fsync " + path);
    fd.close("close " + path);
  } catch (...) {
    ::unlink(path.c_str());
    throw;
  }
}

class PosixFileSystem final : public FileSystem {
 public:
  FileRead read(const std::string& path, std::size_t maxBytes) override {
    FileRead result;
    // Non-blocking, so that opening a FIFO never waits for a writer.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
      result.status = errno == ENOENT ? FileRead::Status::missing : FileRead::Status::failed;
      return result;
    }
    struct stat info {};
    // fstat on the open descriptor checks the very file that was opened; anything but a regular
    // file is a failed read.
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
      result.status = FileRead::Status::failed;
      return result;
    }
    // A file already over the limit is refused from its size alone, before any byte is read.
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
      result.status = FileRead::Status::tooLarge;
      return result;
    }
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        result.status = FileRead::Status::failed;
        result.bytes.clear();
        return result;
      }
      result.bytes.append(buffer, static_cast<std::size_t>(n));
      if (result.bytes.size() > maxBytes) {  // grew while being read
        result.status = FileRead::Status::tooLarge;
        result.bytes.clear();
        return result;
      }
    }
    result.status = FileRead::Status::ok;
    return result;
  }

  void writeAtomic(const std::string& path, const std::string& bytes) override {
    // The counter is shared by every call in the process and the pid separates processes, so
    // "s.json" gets temporaries such as "s.json.tmp-<pid>-0", then "-1", never reused within a
    // run.
    static std::atomic<unsigned> counter{0};
    const std::string temp = path + kTempMarker + std::to_string(::getpid()) + "-" +
                             std::to_string(counter.fetch_add(1));
    writeFreshFile(temp, bytes, permissionsOf(path));
    // rename replaces `path` in one step, so a reader sees either the old bytes or the new ones.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
      const int error = errno;
      ::unlink(temp.c_str());
      throw std::system_error(error, std::generic_category(), "rename " + temp);
    }
    syncFolder(folderOf(path));
  }

  void writeNew(const std::string& path, const std::string& bytes) override {
    writeFreshFile(path, bytes);
    syncFolder(folderOf(path));
  }

  void copy(const std::string& from, const std::string& to) override {
    Fd source(::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (source.get() < 0) fail("open " + from);
    struct stat info {};
    if (::fstat(source.get(), &info) != 0) fail("inspect " + from);
    // Only a regular file is copied; a FIFO, opened without waiting, is refused here before any
    // read.
    if (!S_ISREG(info.st_mode)) {
      throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                              "not a regular file: " + from);
    }
    const mode_t mode = info.st_mode & 07777;
    Fd target(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (target.get() < 0) fail("create " + to);
    try {
      if (::fchmod(target.get(), mode) != 0) fail("chmod " + to);
      char buffer[65536];
      for (;;) {
        const ssize_t n = ::read(source.get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
          if (errno == EINTR) continue;
          fail("read " + from);
        }
        writeAll(target.get(), std::string_view(buffer, static_cast<std::size_t>(n)),
                 "write " + to);
      }
      // The data is fsynced and the close checked before the folder sync; any throw in this block
      // deletes the partial `to`.
      if (::fsync(target.get()) != 0) fail("fsync " + to);
      target.close("close " + to);
    } catch (...) {
      ::unlink(to.c_str());
      throw;
    }
    syncFolder(folderOf(to));
  }

  void link(const std::string& from, const std::string& to) override {
    if (::link(from.c_str(), to.c_str()) != 0) fail("link " + to);  // never replaces `to`
    syncFolder(folderOf(to));
  }

  void remove(const std::string& path) override {
    // A file already gone counts as deleted, and the folder is synced either way.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) fail("delete " + path);
    syncFolder(folderOf(path));
  }

  void removeFileIn(const std::string& folder, const std::string& name) override {
    // A slash, "." or ".." could reach outside `folder`, so only a single plain component is
    // accepted.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
      throw std::system_error(std::make_error_code(std::errc::invalid_argument), name);
    }
    const Fd dir = openRealFolder(folder);
    struct stat info {};
    // AT_SYMLINK_NOFOLLOW reports a link as itself, so the regular-file check below refuses it
    // instead of checking its target.
    if (::fstatat(dir.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT) return;
      fail("inspect " + folder + "/" + name);
    }
    if (!S_ISREG(info.st_mode)) {
      throw std::system_error(std::make_error_code(std::errc::operation_not_permitted),
                              "not a regular file: " + folder + "/" + name);
    }
    // unlinkat works relative to the opened folder descriptor, so a later rename of `folder`
    // cannot redirect the deletion; ENOENT means the file vanished after the check.
    if (::unlinkat(dir.get(), name.c_str(), 0) != 0 && errno != ENOENT) {
      fail("delete " + folder + "/" + name);
    }
    if (::fsync(dir.get()) != 0 && errno != EINVAL) fail("fsync folder " + folder);
  }

  void createDirectories(const std::string& path) override {
    const fs::path target(path);
    fs::path made;
    // Walks the path one component at a time: "a/b/c" tries "a", then "a/b", then "a/b/c". Only a
    // folder made here gets its parent synced.
    for (const fs::path& part : target) {
      made /= part;
      if (::mkdir(made.c_str(), 0755) == 0) {
        syncFolder(folderOf(made.string()));
      } else if (errno != EEXIST) {
        fail("create folder " + made.string());
      }
    }
    std::error_code error;
    // An existing file at `path` also gives EEXIST above, so this final check is what refuses it;
    // a failed check counts as no folder.
    if (!fs::is_directory(path, error)) {
      throw std::system_error(std::make_error_code(std::errc::not_a_directory), path);
    }
  }

  Kind kind(const std::string& path) override {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? Kind::missing : Kind::other;
    if (S_ISLNK(info.st_mode)) return Kind::symlink;
    if (S_ISDIR(info.st_mode)) return Kind::folder;
    if (S_ISREG(info.st_mode)) return Kind::file;
    return Kind::other;
  }

  void removeStaleTemporaries(const std::string& path) override {
    // The "<name>.tmp-" prefix matches only writeAtomic's temporaries of this path, leaving other
    // files alone.
    const std::string prefix = fs::path(path).filename().string() + kTempMarker;
    std::error_code error;
    // The error_code form means a missing or unreadable folder yields no entries, and a failed
    // remove is passed over.
    for (const auto& entry : fs::directory_iterator(folderOf(path), error)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(prefix, 0) == 0) fs::remove(entry.path(), error);
    }
  }

  std::string resolveLink(const std::string& path) override {
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved)) fail("follow the link " + path);
    return resolved;
  }

  bool canWriteIn(const std::string& folder) override {
    // Creating or renaming entries needs both write and search permission on the folder; access
    // checks them for the real user ID.
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
  }

  std::vector<std::string> list(const std::string& folder) override {
    std::vector<std::string> names;
    // O_NOFOLLOW makes a folder that is a symbolic link fail to open, so it lists nothing.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return names;
    DIR* dir = ::fdopendir(fd);  // owns fd from here on
    if (!dir) {
      ::close(fd);
      return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
      struct stat info {};
      // Entries are checked without following links, so links are left out, as are "." and "..",
      // which are folders.
      if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
          S_ISREG(info.st_mode)) {
        names.emplace_back(entry->d_name);
      }
    }
    ::closedir(dir);
    return names;
  }
};

}  // namespace

std::shared_ptr<FileSystem> realFileSystem() { return std::make_shared<PosixFileSystem>(); }

// With SIGXFSZ ignored, a write past the limit returns EFBIG, which writeAll turns into a
// std::system_error.
void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace velmora
