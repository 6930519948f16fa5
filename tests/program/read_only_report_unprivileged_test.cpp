// Whole passes where an earlier report or world list is read-only for the
// user. Root writes read-only files anyway, so these tests run as an
// unprivileged user (see run_unprivileged.sh beside this file) and fail when
// permissions do not hold.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "program/program.h"
#include "support/file_modes.h"
#include "support/headless.h"

namespace wg::test {
namespace {

const char* const kNamePrompt = " Enter the Worlds name (partial names are OK, capitalization is not needed)";
// A search by profile with three matches; the third, Berfeildru, is chosen.
const char* const kCriteriaKeys = "\ra\r6\r6\r9\r9\r\r\r\r\r\r\r\r\r\r\r3\rn";
const std::string kReport = "2512 Berfeildru           A69A889-A.rtf";
const std::string kEarlierReport = "an earlier report\r\n";
const std::string kEarlierList = "Deneb 0101 from an earlier search\r\n";

// The sector data files; the runner may hand over a copy that the
// unprivileged user can read.
void copySectorData(const Headless& h) {
  const char* copy = std::getenv("WG_TEST_DATA_DIR");
  const std::filesystem::path from = copy != nullptr && *copy != '\0' ? copy : WG_DATA_DIR;
  for (const auto& entry : std::filesystem::directory_iterator(from)) {
    if (entry.path().extension() == ".DAT") {
      std::filesystem::copy_file(entry.path(), h.folder / entry.path().filename());
    }
  }
}

mode_t modeOf(const Headless& h, const std::string& name) { return test::modeOf(h.folder / name); }

timespec modifiedAt(const Headless& h, const std::string& name) {
  struct stat st {};
  if (::stat((h.folder / name).c_str(), &st) != 0) return {};
  return st.st_mtim;
}

std::size_t lineCount(const std::string& bytes) {
  std::size_t n = 0;
  for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) ++n;
  return n;
}

// The files of an unhindered pass with the same keys: the harness clock is
// fixed, so every run rolls the same world.
struct Reference {
  std::string report;
  std::string worldList;
};

const Reference& reference() {
  static const Reference ref = [] {
    Headless h;
    copySectorData(h);
    h.io.keyboard.pushScriptText(kCriteriaKeys);
    runProgram(h.io);
    EXPECT_TRUE(h.errors.empty());
    return Reference{h.readFile(kReport), h.readFile("Worldlist.txt")};
  }();
  return ref;
}

struct Case {
  const char* name;
  bool reportReadOnly;
  bool listReadOnly;
  bool answer;  // at every error dialog
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
  return out << c.name << " (report " << (c.reportReadOnly ? "0444" : "0640") << ", world list "
             << (c.listReadOnly ? "0444" : "0640") << ", answer " << (c.answer ? "Yes" : "No") << ")";
}

class ReadOnlyInAPass : public ::testing::TestWithParam<Case> {};

// A read-only report or world list is error 75 before anything is written
// and stays exactly as it was. Answered Yes, every later line of that file
// reports error 52 "Bad file number" (it is not open), the pass goes on to
// the other file and the restart; answered No, the program ends there. A
// file that is written keeps the permission bits of the one it replaces.
TEST_P(ReadOnlyInAPass, StaysAsItWasAndThePassGoesOn) {
  const Case& c = GetParam();
  const Reference& ref = reference();
  ASSERT_GT(lineCount(ref.report), 50u);
  ASSERT_EQ(lineCount(ref.worldList), 3u);

  UmaskScope mask(022);
  Headless h;
  requirePermissions(h);
  copySectorData(h);
  h.writeFile(kReport, kEarlierReport);
  h.writeFile("Worldlist.txt", kEarlierList);
  ASSERT_EQ(::chmod((h.folder / kReport).c_str(), c.reportReadOnly ? 0444 : 0640), 0);
  ASSERT_EQ(::chmod((h.folder / "Worldlist.txt").c_str(), c.listReadOnly ? 0444 : 0640), 0);
  const timespec reportBefore = modifiedAt(h, kReport);
  const timespec listBefore = modifiedAt(h, "Worldlist.txt");
  std::set<std::filesystem::path> entriesBefore;
  for (const auto& entry : std::filesystem::directory_iterator(h.folder)) entriesBefore.insert(entry.path());

  if (!c.answer) h.dialogAnswers.push_back(false);
  h.io.keyboard.pushScriptText(kCriteriaKeys);
  EXPECT_EQ(runProgram(h.io), 0);

  // The dialogs of the report, then those of the world list. Every write
  // to a report that is not open is one error 52: at least one per line.
  std::vector<int> reportErrors;
  std::vector<int> listErrors(h.errors.begin(), h.errors.end());
  bool going = true;
  if (c.reportReadOnly) {
    going = c.answer;
    std::size_t n = 1;
    while (going && n < h.errors.size() && h.errors[n] == 52) ++n;
    reportErrors.assign(h.errors.begin(), h.errors.begin() + std::min(n, h.errors.size()));
    listErrors.erase(listErrors.begin(), listErrors.begin() + static_cast<long>(reportErrors.size()));
    ASSERT_FALSE(reportErrors.empty());
    EXPECT_EQ(reportErrors.front(), 75);
    if (going) {
      EXPECT_GE(reportErrors.size() - 1, lineCount(ref.report));
    } else {
      EXPECT_EQ(reportErrors.size(), 1u);
    }
  }
  std::vector<int> expectedList;
  if (going && c.listReadOnly) {
    expectedList.push_back(75);
    going = c.answer;
    if (going) expectedList.insert(expectedList.end(), lineCount(ref.worldList), 52);
  }
  EXPECT_EQ(listErrors, expectedList);
  if (going) {
    EXPECT_EQ(h.screenRow(1), kNamePrompt);  // the program started over
  }

  if (c.reportReadOnly) {
    EXPECT_EQ(h.readFile(kReport), kEarlierReport);
    EXPECT_EQ(modeOf(h, kReport), 0444u);
    EXPECT_EQ(modifiedAt(h, kReport).tv_nsec, reportBefore.tv_nsec);
    EXPECT_EQ(modifiedAt(h, kReport).tv_sec, reportBefore.tv_sec);
  } else {
    EXPECT_TRUE(h.readFile(kReport) == ref.report) << "the report differs from an unhindered pass's";
    EXPECT_EQ(modeOf(h, kReport), 0640u);
  }
  const bool listWritten = !c.listReadOnly && (!c.reportReadOnly || c.answer);
  if (listWritten) {
    EXPECT_EQ(h.readFile("Worldlist.txt"), ref.worldList);
  } else {
    EXPECT_EQ(h.readFile("Worldlist.txt"), kEarlierList);
  }
  EXPECT_EQ(modeOf(h, "Worldlist.txt"), c.listReadOnly ? 0444u : 0640u);
  if (c.listReadOnly) {
    EXPECT_EQ(modifiedAt(h, "Worldlist.txt").tv_nsec, listBefore.tv_nsec);
    EXPECT_EQ(modifiedAt(h, "Worldlist.txt").tv_sec, listBefore.tv_sec);
  }
  // Nothing was written beside them.
  std::set<std::filesystem::path> entriesAfter;
  for (const auto& entry : std::filesystem::directory_iterator(h.folder)) entriesAfter.insert(entry.path());
  EXPECT_EQ(entriesAfter, entriesBefore);
}

const Case kCases[] = {
    {"ReportYes", true, false, true},
    {"ReportNo", true, false, false},
    {"WorldListYes", false, true, true},
    {"WorldListNo", false, true, false},
    {"BothYes", true, true, true},
    {"NeitherKeepsTheirModes", false, false, true},
};

INSTANTIATE_TEST_SUITE_P(Pass, ReadOnlyInAPass, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A new report and world list get 0666 less the creation mask.
TEST(NewOutput, GetsTheUsualPermissions) {
  UmaskScope mask(027);
  Headless h;
  copySectorData(h);
  h.io.keyboard.pushScriptText(kCriteriaKeys);
  EXPECT_EQ(runProgram(h.io), 0);
  EXPECT_TRUE(h.errors.empty());
  EXPECT_TRUE(h.readFile(kReport) == reference().report);
  EXPECT_EQ(modeOf(h, kReport), 0640u);
  EXPECT_EQ(modeOf(h, "Worldlist.txt"), 0640u);
}

}  // namespace
}  // namespace wg::test
