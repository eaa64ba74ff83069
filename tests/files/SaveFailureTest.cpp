#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <set>

#include "FilesFixture.h"

namespace qev::test {
namespace {

// Every failed save must leave the file saved before byte for byte as it was, leave no stray
// file in the folder and say why.
class SaveFailure : public SavedProjectFixture {
 protected:
  void SetUp() override {
    SavedProjectFixture::SetUp();
    state().x = 480;
  }
  // The one error box of a failed save, naming the file and the reason.
  void expectFailureBox(const std::string& file, const std::string& reason) {
    ASSERT_EQ(fakes.messages.boxes.size(), 1u);
    const Box& b = fakes.messages.boxes[0];
    EXPECT_EQ(b.kind, BoxKind::Error);
    EXPECT_NE(b.text.find(uSprache::getText(2050)), std::string::npos) << b.text;
    EXPECT_NE(b.text.find(file), std::string::npos) << b.text;
    EXPECT_NE(b.text.find(reason), std::string::npos) << b.text;
    EXPECT_NE(b.text.find(uSprache::getText(2051)), std::string::npos) << b.text;
  }
  void expectFolderHoldsOnly(std::initializer_list<const char*> names) {
    std::set<std::string> want, have;
    for (const char* n : names) want.insert(n);
    for (const auto& e : std::filesystem::directory_iterator(dir)) have.insert(e.path().filename().string());
    EXPECT_EQ(have, want);
  }
};

TEST_F(SaveFailure, AReadOnlyFileSystemIsNamedAsTheReasonNotTheFile) {
  // The folder of the project mounted read-only: the file itself is writable by its bits, so
  // the box gives the system's reason, not the file's protection.
  const std::filesystem::path mount = dir / "nurlesen";
  std::filesystem::create_directories(mount);
  if (::mount("tmpfs", mount.c_str(), "tmpfs", 0, "size=1m") != 0)
    GTEST_SKIP() << "mounting needs the rights of the superuser: " << std::strerror(errno);
  struct Unmount {
    std::string at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{mount.string()};
  DesignState& s = state();
  const std::string file = (mount / "projekt.BO1").string();
  s.BauVorName = file;
  ASSERT_TRUE(uDatei::Speichern());
  const std::string saved = slurp(file);
  ASSERT_EQ(::mount(nullptr, mount.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
  fakes.messages.boxes.clear();
  EXPECT_FALSE(uDatei::Speichern());
  expectFailureBox(file, std::strerror(EROFS));
  EXPECT_EQ(fakes.messages.boxes[0].text.find(uSprache::getText(2256)), std::string::npos)
      << fakes.messages.boxes[0].text;
  EXPECT_EQ(slurp(file), saved);
  // A file that is read-only by its bits is write-protected there as anywhere.
  ASSERT_EQ(::mount(nullptr, mount.c_str(), nullptr, MS_REMOUNT, nullptr), 0) << std::strerror(errno);
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  ASSERT_EQ(::mount(nullptr, mount.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
  fakes.messages.boxes.clear();
  EXPECT_FALSE(uDatei::Speichern());
  expectFailureBox(file, uSprache::getText(2256));
}

TEST_F(SaveFailure, AFullDiskKeepsThePreviousFile) {
  // The disk fills after half the file.
  auto total = std::make_shared<unsigned long>(0);
  testHooks().writeProjectBytes = [total](int fd, const char* data, unsigned long n) -> long {
    if (*total >= 1000) {
      errno = ENOSPC;
      return -1;
    }
    const long w = ::write(fd, data, std::min(n, 1000ul - *total));
    if (w > 0) *total += static_cast<unsigned long>(w);
    return w;
  };
  EXPECT_FALSE(uDatei::Speichern());
  EXPECT_EQ(slurp(path("projekt.BO1")), first);
  expectFailureBox(path("projekt.BO1"), std::strerror(ENOSPC));
  expectFolderHoldsOnly({"projekt.BO1"});
  // The design itself is untouched and can be saved once there is room again.
  testHooks().writeProjectBytes = nullptr;
  fakes.messages.boxes.clear();
  EXPECT_EQ(state().BauVorH, "zweite Fassung");
  ASSERT_TRUE(uDatei::Speichern());
  EXPECT_EQ(slurp(path("projekt.BO1")), fileOfState());
}

TEST_F(SaveFailure, AWriteThatWritesNothingIsAFailureNotALoop) {
  testHooks().writeProjectBytes = [](int, const char*, unsigned long) -> long { return 0; };
  EXPECT_FALSE(uDatei::Speichern());
  EXPECT_EQ(slurp(path("projekt.BO1")), first);
  expectFailureBox(path("projekt.BO1"), std::strerror(EIO));
  expectFolderHoldsOnly({"projekt.BO1"});
}

// A disk may take every byte and report the lost write only when it is flushed: the save
// fails, and the previous file is still the one under the name. The system's flush itself
// fails here, on a pipe put under the file's descriptor (a pipe cannot be flushed): a writer
// that skipped the flush, or flushed after the rename, would report success or replace the file.
TEST_F(SaveFailure, AFlushThatFailsKeepsThePreviousFile) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  auto seen = std::make_shared<int>(0);
  testHooks().flushingProjectFile = [seen, ends](int fd) {
    ++*seen;
    ASSERT_EQ(::dup2(ends[0], fd), fd);
  };
  EXPECT_FALSE(uDatei::Speichern());
  ::close(ends[0]);
  ::close(ends[1]);
  EXPECT_EQ(*seen, 1);
  EXPECT_EQ(slurp(path("projekt.BO1")), first);
  expectFailureBox(path("projekt.BO1"), std::strerror(EINVAL));
  expectFolderHoldsOnly({"projekt.BO1"});
}

// The new bytes are flushed, all of them, while the old file still stands under the name: a
// save never reports success for data that is not yet on the disk.
TEST_F(SaveFailure, TheWholeFileIsFlushedBeforeItReplacesTheOldOne) {
  const std::string expected = fileOfState();
  struct Seen {
    int flushes = 0;
    long long size = -1;
    std::string underTheName;
  };
  auto seen = std::make_shared<Seen>();
  const std::string target = path("projekt.BO1");
  testHooks().flushingProjectFile = [seen, target](int fd) {
    ++seen->flushes;
    struct stat st {};
    if (::fstat(fd, &st) == 0) seen->size = st.st_size;
    seen->underTheName = slurp(target);
  };
  ASSERT_TRUE(uDatei::Speichern());
  EXPECT_EQ(seen->flushes, 1);
  EXPECT_EQ(seen->size, static_cast<long long>(expected.size()));
  EXPECT_EQ(seen->underTheName, first);
  EXPECT_EQ(slurp(target), expected);
}

TEST_F(SaveFailure, AFolderThatCannotBeWrittenOrAFolderInTheFilesPlace) {
  // (Tests run as root, where permissions do not stop a write: a folder that does not exist
  // fails at the same step, the creation of the temporary file.)
  const std::string noFolder = path("fehlt/projekt.BO1");
  state().BauVorName = noFolder;
  EXPECT_FALSE(uDatei::Speichern());
  expectFailureBox(noFolder, std::strerror(ENOENT));
  // A folder of the file's name: the rename fails, the folder and the old file stay.
  fakes.messages.boxes.clear();
  std::filesystem::create_directory(path("ordner.BO1"));
  state().BauVorName = path("ordner.BO1");
  EXPECT_FALSE(uDatei::Speichern());
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_directory(path("ordner.BO1")));
  EXPECT_EQ(slurp(path("projekt.BO1")), first);
  expectFolderHoldsOnly({"projekt.BO1", "ordner.BO1"});
}

TEST_F(SaveFailure, AValueThatIsNoNumberIsNotWritten) {
  // A NaN would be written as text the reader refuses: the file could never be opened again.
  state().var_Fd[1][2] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(uDatei::Speichern());
  EXPECT_EQ(slurp(path("projekt.BO1")), first);
  expectFailureBox(path("projekt.BO1"), uSprache::getText(2052, {"40"}));
  expectFolderHoldsOnly({"projekt.BO1"});
}

TEST_F(SaveFailure, SaveAsThatFailsKeepsTheDesignsFileName) {
  fakes.files.saveAnswers.push_back(path("fehlt/neu.BO1"));
  EXPECT_FALSE(uDatei::mSpeichernunterClick());
  EXPECT_EQ(state().BauVorName, path("projekt.BO1"));
  EXPECT_EQ((windows.texts[{Window::frmQev, Field::Caption}]), path("projekt.BO1"));
  expectFailureBox(path("fehlt/neu.BO1"), std::strerror(ENOENT));
}

TEST_F(SaveFailure, ASaveKeepsThePermissionsAndLeavesAFileOfTheTemporaryNameAlone) {
  // Something already lies at the temporary file's name, here a link to another file: it is
  // neither written through nor replaced.
  const std::string other = put("fremd.txt", "fremd");
  const std::string tmpName = path("projekt.BO1.~" + std::to_string(::getpid()));
  std::filesystem::create_symlink(other, tmpName);
  std::filesystem::permissions(path("projekt.BO1"),
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  ASSERT_TRUE(uDatei::Speichern());
  EXPECT_EQ(slurp(path("projekt.BO1")), fileOfState());
  EXPECT_EQ(slurp(other), "fremd");
  EXPECT_TRUE(std::filesystem::is_symlink(tmpName));
  EXPECT_EQ(std::filesystem::status(path("projekt.BO1")).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// A file the user marked read-only (no write permission for anyone) is refused, although the
// folder would let a new file take its place and the tests run as root, whom the system never
// refuses a write; a single write bit lets the save replace the file, keeping its bits.
TEST_F(SaveFailure, AReadOnlyFileIsRefusedAndAnyWriteBitLetsTheSaveReplaceIt) {
  namespace fs = std::filesystem;
  using P = fs::perms;
  const std::string target = path("projekt.BO1");
  const std::string box = uSprache::getText(2050) + "\r\n" + target + "\r\n" + "Die Datei ist schreibgeschützt." +
                          "\r\n" + uSprache::getText(2051);
  const struct {
    P perms;
    bool refused;
  } cases[] = {
      {P::owner_read | P::group_read | P::others_read, true},  // chmod 0444
      {P::owner_read, true},                                   // 0400
      {P::none, true},                                         // 0000
      {P::owner_write, false},                                 // 0200
      {P::owner_read | P::group_write, false},                 // 0420
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.perms));
    fs::permissions(target, P::owner_read | P::owner_write);
    std::ofstream(target, std::ios::binary | std::ios::trunc) << first;
    fs::permissions(target, c.perms);
    fakes.messages.boxes.clear();
    EXPECT_EQ(uDatei::Speichern(), !c.refused);
    EXPECT_EQ(fs::status(target).permissions(), c.perms);
    expectFolderHoldsOnly({"projekt.BO1"});
    if (c.refused) {
      EXPECT_EQ(slurp(target), first);
      ASSERT_EQ(fakes.messages.boxes.size(), 1u);
      EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::Error);
      EXPECT_EQ(fakes.messages.boxes[0].text, box);
      EXPECT_EQ(fakes.messages.boxes[0].caption, uSprache::getText(280));
    } else {
      EXPECT_EQ(slurp(target), fileOfState());
      EXPECT_TRUE(fakes.messages.boxes.empty());
    }
  }
  // Through a link the file it names is judged: the link and the file stay.
  std::filesystem::create_symlink("projekt.BO1", path("link.BO1"));
  std::ofstream(target, std::ios::binary | std::ios::trunc) << first;
  fs::permissions(target, P::owner_read | P::group_read | P::others_read);
  fakes.messages.boxes.clear();
  state().BauVorName = path("link.BO1");
  EXPECT_FALSE(uDatei::Speichern());
  EXPECT_TRUE(fs::is_symlink(path("link.BO1")));
  EXPECT_EQ(slurp(target), first);
  expectFailureBox(path("link.BO1"), "Die Datei ist schreibgeschützt.");
  expectFolderHoldsOnly({"projekt.BO1", "link.BO1"});
}

}  // namespace
}  // namespace qev::test
