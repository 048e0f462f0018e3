// The file-system seam of the save store. The real one writes through a temporary file,
// fsync and rename, so a crash at any instant leaves either the old file or the new one.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

struct FileRead {
  enum class Status { ok, missing, tooLarge, failed };
  Status status = Status::missing;
  std::string bytes;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Reads a whole regular file; files above `maxBytes` are reported as too large, unread. Never
  // waits on what is not a regular file (a FIFO, a device): that is a failed read.
  virtual FileRead read(const std::string& path, std::size_t maxBytes) = 0;
  // Replaces `path` with `bytes` atomically and durably, keeping the permissions of the file it
  // replaces. Throws std::system_error on failure, leaving the old file untouched and no
  // temporary file behind.
  virtual void writeAtomic(const std::string& path, const std::string& bytes) = 0;
  // Writes a new file that must not exist yet. Throws std::system_error on failure.
  virtual void writeNew(const std::string& path, const std::string& bytes) = 0;
  // Gives the file `from` a second name `to` (which must not exist) and syncs the folder; `from`
  // keeps its name and bytes. Throws std::system_error on failure (a file system without hard
  // links, say).
  virtual void link(const std::string& from, const std::string& to) = 0;
  // Copies the bytes of the regular file `from` into a new file `to` (which must not exist) with
  // the same permissions, and syncs it. Throws std::system_error on failure (`from` not a
  // regular file included), leaving no partial `to` behind.
  virtual void copy(const std::string& from, const std::string& to) = 0;
  // Deletes `path`; a missing file is fine. Throws std::system_error on other failures.
  virtual void remove(const std::string& path) = 0;
  // Deletes `name`, a regular file directly inside `folder`, reaching neither through a symbolic
  // link: a `folder` that is a link or no folder, or a `name` that is not a regular file, is
  // refused with std::system_error and nothing is deleted. A missing file is fine.
  virtual void removeFileIn(const std::string& folder, const std::string& name) = 0;
  // Creates a folder with every missing parent, syncing the parent of each folder it made so
  // the new entries survive a crash; an existing folder is fine. Throws on failure.
  virtual void createDirectories(const std::string& path) = 0;
  // What `path` itself is, a symbolic link not followed.
  enum class Kind { missing, folder, file, symlink, other };
  virtual Kind kind(const std::string& path) = 0;
  // Deletes the temporary files that an interrupted writeAtomic of `path` left behind.
  virtual void removeStaleTemporaries(const std::string& path) = 0;
  // The names of the regular files directly in `folder`, in no order; symbolic links are not
  // listed. None when `folder` is missing, unreadable, or itself a symbolic link (a file system
  // that cannot list folders lists none).
  virtual std::vector<std::string> list(const std::string& folder) = 0;
  // The file a symbolic link finally names, every link on the way followed, as an absolute
  // path. Throws std::system_error when that file does not exist (a dangling link) or the links
  // loop.
  virtual std::string resolveLink(const std::string& path) = 0;
  // Whether this process may create and rename files in `folder` (false on a read-only file
  // system, or without write permission).
  virtual bool canWriteIn(const std::string& folder) = 0;
};

// The operating system's file system (POSIX).
std::shared_ptr<FileSystem> realFileSystem();

// Makes a write beyond the process's file-size limit (ulimit -f) fail with EFBIG, as a failed
// save the game reports and survives, instead of killing the process with SIGXFSZ. Programs
// call it once at start-up.
void ignoreFileSizeSignal();

}  // namespace velmora
