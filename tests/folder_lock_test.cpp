#include "platform/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using Status = FolderLock::Status;

class FolderLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("velmora-lock-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    folder = (root / "save").string();
  }
  void TearDown() override { fs::remove_all(root); }

  fs::path root;
  std::string folder;
};

TEST_F(FolderLockTest, ASecondLockOnTheSameFolderIsRefusedUntilTheFirstIsReleased) {
  std::optional<FolderLock> first = FolderLock::take(folder);
  EXPECT_EQ(first->status(), Status::held);
  EXPECT_TRUE(fs::exists(fs::path(folder) / kLockFileName));
  EXPECT_EQ(FolderLock::take(folder).status(), Status::busy);
  EXPECT_EQ(FolderLock::take(folder + "/").status(), Status::busy);  // same file, other spelling
  EXPECT_EQ(FolderLock::take((root / "other").string()).status(), Status::held);

  FolderLock moved = std::move(*first);  // a moved lock stays held
  first.reset();
  EXPECT_EQ(FolderLock::take(folder).status(), Status::busy);
  moved = FolderLock::take((root / "third").string());  // replacing it releases the folder
  EXPECT_EQ(FolderLock::take(folder).status(), Status::held);
}

// The folder itself is locked: deleting or replacing the lock file while a game runs never lets
// a second copy start, and a copy that locks only the file still finds it locked.
TEST_F(FolderLockTest, DeletingTheLockFileNeverFreesAFolderInUse) {
  const FolderLock first = FolderLock::take(folder);
  ASSERT_EQ(first.status(), Status::held);
  const fs::path file = fs::path(folder) / kLockFileName;
  ASSERT_TRUE(fs::remove(file));
  EXPECT_EQ(FolderLock::take(folder).status(), Status::busy);
  std::ofstream(file).put('x');  // a new lock file, which nobody holds yet
  EXPECT_EQ(FolderLock::take(folder).status(), Status::busy);
}

// The kernel drops a flock when its holder dies, however it dies: a child takes the lock and is
// killed with SIGKILL mid-run, and the folder is free again.
TEST_F(FolderLockTest, ALockLeftByAKilledProcessIsTakenOver) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    FolderLock lock = FolderLock::take(folder);
    const char held = lock.status() == Status::held ? 'y' : 'n';
    [[maybe_unused]] auto written = ::write(ready[1], &held, 1);
    for (;;) ::pause();  // holds the lock until killed
  }
  ::close(ready[1]);
  char held = 0;
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  ::close(ready[0]);
  EXPECT_EQ(held, 'y');
  EXPECT_EQ(FolderLock::take(folder).status(), Status::busy);

  ASSERT_EQ(::kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  EXPECT_TRUE(fs::exists(fs::path(folder) / kLockFileName));  // the stale file stays
  EXPECT_EQ(FolderLock::take(folder).status(), Status::held);
}

// Only a folder that cannot be made lets a start go on (from memory, writing nothing); a folder
// that exists but cannot be locked refuses the start with the reason, as a busy one does.
TEST_F(FolderLockTest, ALockThatCannotBeTakenRefusesTheStartWithItsReason) {
  fs::create_directories(root);
  const std::string file = (root / "a-file").string();
  { std::ofstream(file) << "x"; }
  const FolderLock underAFile = FolderLock::take(file + "/save");
  EXPECT_EQ(underAFile.status(), Status::noFolder);
  EXPECT_FALSE(underAFile.refused());

  fs::create_directories(fs::path(folder) / kLockFileName);  // the lock's name is a folder
  const FolderLock lockIsAFolder = FolderLock::take(folder);
  EXPECT_EQ(lockIsAFolder.status(), Status::failed);
  EXPECT_TRUE(lockIsAFolder.refused());
  EXPECT_EQ(lockIsAFolder.refusalText(),
            "the save folder " + folder + " cannot be locked (" + folder +
                "/velmora.lock: Is a directory); not starting, so that no two copies write one "
                "save");
  fs::remove(fs::path(folder) / kLockFileName);

  const FolderLock held = FolderLock::take(folder);
  const FolderLock busy = FolderLock::take(folder);
  EXPECT_TRUE(busy.refused());
  EXPECT_EQ(busy.refusalText(), "the save folder " + folder +
                                    " is in use by another copy of Velmora; close that one first");

  if (::geteuid() == 0) return;  // root writes into read-only folders
  const std::string readOnly = (root / "read-only").string();
  fs::create_directories(readOnly);
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(FolderLock::take(readOnly).status(), Status::failed);
  fs::permissions(readOnly, fs::perms::owner_all);
}

}  // namespace
}  // namespace velmora
