// A paused program prints nothing and reads nothing until the next key,
// which ends the pause and is not taken as input: the run then goes on to
// exactly the screen and the report of a run without a pause. Closing the
// keyboard (Break, or the window closed) ends a paused program.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "program/program.h"
#include "support/eventually.h"
#include "support/headless.h"

namespace wg::test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kReport = "0119 Tyneil               B140878-7.rtf";

enum class Where {
  kBeforeTheStart,  // paused before the program prints anything
  kAtAKeyWait,      // paused while it waits for keys; then keys are typed
  kInErrorDialog,   // paused while the error dialog is up, answered Yes
};

struct PauseCase {
  const char* name;
  Where where;
  const char* keysBefore;  // typed before the pause
  const char* keysAfter;   // typed at a key wait, just before the pause
  const char* missingFile;
};

void PrintTo(const PauseCase& c, std::ostream* os) {
  const char* where = c.where == Where::kBeforeTheStart ? "before the start"
                      : c.where == Where::kAtAKeyWait   ? "at a key wait"
                                                        : "in the error dialog";
  auto keys = [](std::string_view k) {
    std::string shown;
    for (char ch : k) shown += ch == '\r' ? std::string("\\r") : std::string(1, ch);
    return shown;
  };
  *os << c.name << " (" << where << ", keys \"" << keys(c.keysBefore) << "\" then \"" << keys(c.keysAfter) << "\"";
  if (*c.missingFile) *os << ", without " << c.missingFile;
  *os << ")";
}

void pushKeys(Headless& h, const std::string& keys) {
  for (char k : keys) ASSERT_TRUE(h.io.keyboard.push(std::string(1, k)));
}

std::vector<std::string> screenRows(const Headless& h) {
  std::vector<std::string> rows;
  for (int r = 1; r <= console::Screen::kRows; ++r) rows.push_back(h.screenRow(r));
  return rows;
}

std::vector<std::string> folderFiles(const Headless& h) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(h.folder)) {
    if (entry.path().extension() != ".DAT") names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct Outcome {
  int exitCode = -1;
  std::vector<std::string> screen;
  std::string report;
  std::vector<int> errors;
};

// One run of the case; with `pause`, the pause falls where the case says and
// the checks of the paused program run. The run ends when the keys run out.
Outcome runCase(const PauseCase& c, bool pause) {
  Headless h;
  h.copyDataFiles();
  if (*c.missingFile) std::filesystem::remove(h.folder / c.missingFile);
  auto& kb = h.io.keyboard;
  std::atomic<bool> paused{false};
  kb.setStarvedHandler([&] {
    if (c.where == Where::kAtAKeyWait && !paused) {
      paused = true;
      // Keys typed ahead, then the pause: they stay unread while it lasts.
      for (const char* k = c.keysAfter; *k; ++k) kb.push(std::string(1, *k));
      if (pause) kb.pause();
      return;
    }
    throw console::EndProgram{0};
  });
  std::vector<int> errors;
  h.io.setErrorDialog([&](int code, const std::string&, const std::string&) {
    errors.push_back(code);
    if (c.where == Where::kInErrorDialog && pause && !paused) {
      paused = true;
      kb.pause();
    }
    return true;
  });
  pushKeys(h, c.keysBefore);
  if (c.where == Where::kBeforeTheStart && pause) kb.pause();

  auto run = std::async(std::launch::async, [&h] { return runProgram(h.io); });
  Outcome out;
  if (pause) {
    EXPECT_TRUE(eventually([&] { return kb.pauseGate().waiting() == 1; })) << "the program never stopped";
    const std::uint64_t version = h.io.screen.version();
    const auto screen = screenRows(h);
    const std::size_t queued = kb.waiting();
    const auto files = folderFiles(h);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(h.io.screen.version(), version) << "printed during the pause";
    EXPECT_EQ(screenRows(h), screen);
    EXPECT_EQ(kb.waiting(), queued) << "read a key during the pause";
    EXPECT_EQ(folderFiles(h), files);
    EXPECT_EQ(kb.pauseGate().waiting(), 1);
    EXPECT_FALSE(kb.push("x")) << "the key that ends the pause was queued";
  }
  if (run.wait_for(60s) != std::future_status::ready) {
    ADD_FAILURE() << "the program did not end";
    kb.close();
  }
  out.exitCode = run.get();
  out.screen = screenRows(h);
  out.report = h.readFile(kReport);
  out.errors = errors;
  return out;
}

class PausedProgram : public ::testing::TestWithParam<PauseCase> {};

TEST_P(PausedProgram, DoesNothingUntilTheNextKeyThenRunsOnAsWithoutThePause) {
  const PauseCase& c = GetParam();
  const Outcome plain = runCase(c, false);
  ASSERT_EQ(plain.exitCode, 0);
  ASSERT_FALSE(plain.report.empty());
  const Outcome paused = runCase(c, true);
  EXPECT_EQ(paused.exitCode, 0);
  EXPECT_EQ(paused.screen, plain.screen);
  EXPECT_TRUE(paused.report == plain.report) << "the report differs from the run without a pause";
  EXPECT_EQ(paused.errors, plain.errors);
}

INSTANTIATE_TEST_SUITE_P(
    Tyneil, PausedProgram,
    ::testing::Values(PauseCase{"BeforeTheFirstOutput", Where::kBeforeTheStart, "Tyneil\rn", "", ""},
                      PauseCase{"AtTheNamePrompt", Where::kAtAKeyWait, "", "Tyneil\rn", ""},
                      PauseCase{"InTheMiddleOfTheName", Where::kAtAKeyWait, "Tyn", "eil\rn", ""},
                      PauseCase{"AtTheQuestion", Where::kAtAKeyWait, "Tyneil\r", "n", ""},
                      PauseCase{"InTheSearchAfterAnErrorDialog", Where::kInErrorDialog, "Tyneil\rn", "", "Deneb.DAT"}),
    [](const ::testing::TestParamInfo<PauseCase>& info) { return std::string(info.param.name); });

// Closing the keyboard ends a paused program at once: the keys typed before
// the pause are never read and nothing is written.
TEST(PausedProgram, EndsWhenTheKeyboardCloses) {
  Headless h;
  h.copyDataFiles();
  auto& kb = h.io.keyboard;
  kb.setStarvedHandler(nullptr);
  pushKeys(h, "Tyneil\rn");
  kb.pause();
  auto run = std::async(std::launch::async, [&h] { return runProgram(h.io); });
  EXPECT_TRUE(eventually([&] { return kb.pauseGate().waiting() == 1; }));
  kb.close();
  ASSERT_EQ(run.wait_for(60s), std::future_status::ready);
  EXPECT_EQ(run.get(), 0);
  EXPECT_EQ(folderFiles(h), std::vector<std::string>{});
  EXPECT_EQ(h.screenRow(5), "");  // the name was never read
}

}  // namespace
}  // namespace wg::test
