// Save of a project whose file may not be replaced: a file marked read-only, or one behind a
// chain of links the program does not follow to its end. The protection is asked first, so the
// user learns of it even when the design also holds a value the writer would refuse; the file,
// its links and the folder stay as they were.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <set>

#include "FilesFixture.h"

namespace qev::test {
namespace {

namespace fs = std::filesystem;

class ProtectedSave : public SavedProjectFixture {
 protected:
  // The names in the folder, a link marked by "@".
  std::set<std::string> folder() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
      names.insert(e.path().filename().string() + (e.is_symlink() ? "@" : ""));
    return names;
  }
};

enum class Target { ReadOnly, Loop, LongChain };

TEST_F(ProtectedSave, IsRefusedWithTheProtectionsReasonBeforeAnyOtherCheck) {
  const std::string readOnly = "Die Datei ist schreibgeschützt.";
  const std::string loop = std::strerror(ELOOP);
  const struct {
    const char* what;
    Target target;
    bool unwritableValue;  // the design holds a value the writer refuses (record 40 no number)
    std::string reason;
  } rows[] = {
      {"read-only, with a value the writer refuses", Target::ReadOnly, true, readOnly},
      {"a loop of two links", Target::Loop, false, loop},
      {"a loop of two links, with a value the writer refuses", Target::Loop, true, loop},
      {"a chain of 41 links to a writable file", Target::LongChain, false, loop},
      {"a chain of 41 links, with a value the writer refuses", Target::LongChain, true, loop},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string file = put("projekt.BO1", first);
    std::string name = file;  // the design's file name, as the user chose it
    if (r.target == Target::ReadOnly) fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    if (r.target == Target::Loop) {
      fs::create_symlink("schleife2.BO1", path("schleife1.BO1"));
      fs::create_symlink("schleife1.BO1", path("schleife2.BO1"));
      name = path("schleife1.BO1");
    }
    if (r.target == Target::LongChain) {
      // kette1 -> kette2 -> ... -> kette41 -> projekt.BO1: one link more than the system follows.
      for (int i = 1; i <= 41; ++i)
        fs::create_symlink(i == 41 ? "projekt.BO1" : "kette" + std::to_string(i + 1) + ".BO1",
                           path("kette" + std::to_string(i) + ".BO1"));
      name = path("kette1.BO1");
    }
    const std::set<std::string> before = folder();
    DesignState& s = state();
    s.BauVorName = name;
    s.var_Fd[1][2] = r.unwritableValue ? std::numeric_limits<double>::quiet_NaN() : 2.5;
    fakes.messages.boxes.clear();

    EXPECT_FALSE(uDatei::mSpeichernClick());
    // One error box, naming the file and the protection (every row is tried, whatever fails).
    EXPECT_EQ(fakes.messages.boxes.size(), 1u);
    for (const Box& b : fakes.messages.boxes) {
      EXPECT_EQ(b.kind, BoxKind::Error);
      EXPECT_EQ(b.text, uSprache::getText(2050) + "\r\n" + name + "\r\n" + r.reason + "\r\n" + uSprache::getText(2051));
      EXPECT_EQ(b.caption, uSprache::getText(280));
    }
    EXPECT_EQ(s.BauVorName, name);
    EXPECT_EQ(slurp(file), first);
    EXPECT_EQ(folder(), before);
  }
}

TEST_F(ProtectedSave, AChainOfFortyLinksIsFollowedToItsFile) {
  // As many links as the system follows: the file at the end is saved, every link stays.
  for (int i = 1; i <= 40; ++i)
    fs::create_symlink(i == 40 ? "projekt.BO1" : "kette" + std::to_string(i + 1) + ".BO1",
                       path("kette" + std::to_string(i) + ".BO1"));
  const std::set<std::string> before = folder();
  DesignState& s = state();
  s.BauVorName = path("kette1.BO1");
  fakes.messages.boxes.clear();
  EXPECT_TRUE(uDatei::mSpeichernClick());
  EXPECT_TRUE(fakes.messages.boxes.empty());
  EXPECT_EQ(folder(), before);
  EXPECT_NE(slurp(path("projekt.BO1")), first);
  EXPECT_EQ(slurp(path("kette1.BO1")), slurp(path("projekt.BO1")));
}

}  // namespace
}  // namespace qev::test
