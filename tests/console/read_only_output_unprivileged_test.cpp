// Output files that the user may not write. Root writes read-only files
// anyway, so these tests run as an unprivileged user (see
// tests/program/run_unprivileged.sh) and fail when permissions do not hold.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/console.h"
#include "support/file_modes.h"
#include "support/headless.h"

namespace wg::console {
namespace {

using test::Headless;
using test::requirePermissions;

// What a file's stat says; unchanged, the file was neither written nor
// replaced.
struct Snapshot {
  mode_t mode = 0;
  off_t size = 0;
  ino_t inode = 0;
  timespec modified{};
};

Snapshot snapshot(const Headless& h, const std::string& name) {
  Snapshot s;
  struct stat st {};
  if (::stat((h.folder / name).c_str(), &st) == 0) {
    s.mode = st.st_mode & 07777;
    s.size = st.st_size;
    s.inode = st.st_ino;
    s.modified = st.st_mtim;
  }
  return s;
}

void expectUnchanged(const Snapshot& before, const Snapshot& after) {
  EXPECT_EQ(after.mode, before.mode);
  EXPECT_EQ(after.size, before.size);
  EXPECT_EQ(after.inode, before.inode);
  EXPECT_EQ(after.modified.tv_sec, before.modified.tv_sec);
  EXPECT_EQ(after.modified.tv_nsec, before.modified.tv_nsec);
}

std::vector<std::string> folderEntries(const Headless& h) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(h.folder)) names.push_back(entry.path().filename());
  return names;
}

struct Protected {
  const char* name;
  const char* file;
  mode_t mode;
};

// An existing file that the user may not write is error 75 at the open and
// stays exactly as it was; nothing is written beside it. Later writes find
// no open file, and a close has nothing to put in place.
TEST(ReadOnlyOutput, IsError75AndStaysAsItWas) {
  const Protected cases[] = {
      {"report 0444", "0101 Alvenhe             A788899-C.rtf", 0444},
      {"world list 0444", "Worldlist.txt", 0444},
      {"owner read only", "Out.rtf", 0400},
      {"owner read and execute", "Out.rtf", 0555},
      {"no permission at all", "Out.rtf", 0},
      {"others may write, the owner not", "Out.rtf", 0466},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Headless h;
    requirePermissions(h);
    h.writeFile(c.file, "the earlier one\r\n");
    ASSERT_EQ(::chmod((h.folder / c.file).c_str(), c.mode), 0);
    const Snapshot before = snapshot(h, c.file);

    EXPECT_FALSE(h.io.files.openOutput(c.file));
    EXPECT_FALSE(h.io.files.isOpen());
    EXPECT_EQ(h.errors, std::vector<int>{kPathFileAccessError});
    ASSERT_EQ(h.dialogTexts.size(), 1u);
    EXPECT_EQ(h.dialogTexts[0], "Line: 0 (in main module)\nPath/File access error\nContinue?");
    h.io.files.writeLine("a new line");
    h.io.files.close();
    EXPECT_EQ(h.errors, (std::vector<int>{kPathFileAccessError, kBadFileNumber}));

    EXPECT_EQ(folderEntries(h), std::vector<std::string>{c.file});
    expectUnchanged(before, snapshot(h, c.file));
    ASSERT_EQ(::chmod((h.folder / c.file).c_str(), 0600), 0);
    EXPECT_EQ(h.readFile(c.file), "the earlier one\r\n");
  }
}

TEST(ReadOnlyOutput, NoAtTheDialogEndsTheProgram) {
  Headless h;
  requirePermissions(h);
  h.writeFile("Worldlist.txt", "Deneb 0101 from an earlier search\r\n");
  ASSERT_EQ(::chmod((h.folder / "Worldlist.txt").c_str(), 0444), 0);
  const Snapshot before = snapshot(h, "Worldlist.txt");
  h.dialogAnswers.push_back(false);
  EXPECT_THROW(h.io.files.openOutput("Worldlist.txt"), EndProgram);
  EXPECT_FALSE(h.io.files.isOpen());
  expectUnchanged(before, snapshot(h, "Worldlist.txt"));
  EXPECT_EQ(h.readFile("Worldlist.txt"), "Deneb 0101 from an earlier search\r\n");
  EXPECT_EQ(folderEntries(h), std::vector<std::string>{"Worldlist.txt"});
}

// Once its owner makes it writable again, the file is replaced as usual and
// keeps its permission bits.
TEST(ReadOnlyOutput, WritableAgainIsReplaced) {
  Headless h;
  requirePermissions(h);
  const auto path = h.folder / "Out.rtf";
  h.writeFile("Out.rtf", "the earlier one\r\n");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_FALSE(h.io.files.openOutput("Out.rtf"));
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(h.io.files.openOutput("Out.rtf"));
  h.io.files.writeLine("the new one");
  h.io.files.close();
  EXPECT_EQ(h.readFile("Out.rtf"), "the new one\r\n");
  EXPECT_EQ(snapshot(h, "Out.rtf").mode, 0640u);
  EXPECT_EQ(h.errors, std::vector<int>{kPathFileAccessError});
}

}  // namespace
}  // namespace wg::console
