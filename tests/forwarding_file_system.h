// A file system that hands every call to another one: a test's fake overrides only the calls
// it changes, and a call added to the seam reaches the file system below unchanged.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace velmora::testing {

class ForwardingFileSystem : public FileSystem {
 public:
  explicit ForwardingFileSystem(std::shared_ptr<FileSystem> below) : below_(std::move(below)) {}

  FileRead read(const std::string& p, std::size_t max) override { return below_->read(p, max); }
  void writeAtomic(const std::string& p, const std::string& b) override {
    below_->writeAtomic(p, b);
  }
  void writeNew(const std::string& p, const std::string& b) override { below_->writeNew(p, b); }
  void link(const std::string& a, const std::string& b) override { below_->link(a, b); }
  void copy(const std::string& a, const std::string& b) override { below_->copy(a, b); }
  void remove(const std::string& p) override { below_->remove(p); }
  void removeFileIn(const std::string& d, const std::string& n) override {
    below_->removeFileIn(d, n);
  }
  void createDirectories(const std::string& p) override { below_->createDirectories(p); }
  Kind kind(const std::string& p) override { return below_->kind(p); }
  void removeStaleTemporaries(const std::string& p) override { below_->removeStaleTemporaries(p); }
  std::vector<std::string> list(const std::string& d) override { return below_->list(d); }
  std::string resolveLink(const std::string& p) override { return below_->resolveLink(p); }
  bool canWriteIn(const std::string& d) override { return below_->canWriteIn(d); }

 private:
  std::shared_ptr<FileSystem> below_;
};

}  // namespace velmora::testing
