// The pause gate: a paused program stops at its next screen change or key
// read; the next key ends the pause and is used up; closing opens the gate.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include "console/console.h"
#include "support/eventually.h"

namespace wg::console {
namespace {

using namespace std::chrono_literals;
using test::eventually;

// push returns true when the key is queued. During a pause the pushed key ends the pause and is
// dropped, so it returns false. Two pauses still need only one key. Keys queued before or after
// the pause stay in order, and inkey returns empty text once the queue is empty.
TEST(PauseGate, TheNextKeyEndsThePauseAndIsUsedUp) {
  Keyboard kb;
  EXPECT_TRUE(kb.push("a"));
  kb.pause();
  kb.pause();  // a second pause changes nothing
  EXPECT_TRUE(kb.pauseGate().paused());
  EXPECT_FALSE(kb.push("b"));
  EXPECT_FALSE(kb.pauseGate().paused());
  EXPECT_TRUE(kb.push("c"));
  EXPECT_EQ(kb.waiting(), 2u);
  EXPECT_EQ(kb.inkey(), "a");
  EXPECT_EQ(kb.inkey(), "c");
  EXPECT_EQ(kb.inkey(), "");
}

// pauseGate().waiting() counts threads blocked at the gate. close releases the blocked print, and
// after close pause no longer holds.
TEST(PauseGate, ClosingEndsThePauseForGood) {
  Keyboard kb;
  Screen screen(&kb.pauseGate());
  kb.pause();
  std::thread program([&] { screen.print("after"); });
  EXPECT_TRUE(eventually([&] { return kb.pauseGate().waiting() == 1; }));
  EXPECT_EQ(screen.rowTextTrimmed(1), "");
  kb.close();
  program.join();
  EXPECT_EQ(screen.rowTextTrimmed(1), "after");
  kb.pause();
  EXPECT_FALSE(kb.pauseGate().paused());
  screen.print("!");  // would wait for ever if the pause held
  EXPECT_EQ(screen.rowTextTrimmed(1), "after!");
}

// readerWaiting is true only while waitKey blocks on an empty queue, and false again once a key
// arrives.
TEST(PauseGate, AReaderWaitingForAKeyShows) {
  Keyboard kb;
  EXPECT_FALSE(kb.readerWaiting());
  std::string key;
  std::thread program([&] { key = kb.waitKey(); });
  EXPECT_TRUE(eventually([&] { return kb.readerWaiting(); }));
  kb.push("k");
  program.join();
  EXPECT_EQ(key, "k");
  EXPECT_FALSE(kb.readerWaiting());
}

// Every screen change and key read of the program passes the gate.
struct GateCase {
  const char* name;
  std::function<void(Keyboard&, Screen&)> op;
  const char* row1;  // row 1 once the pause is over
  // 0 when the operation read the queued "q", otherwise 1.
  std::size_t keysLeft;
};

// Lets gtest print a case by its name and expectations in failure messages.
void PrintTo(const GateCase& c, std::ostream* os) {
  *os << c.name << " (row 1 \"" << c.row1 << "\", " << c.keysLeft << " keys left)";
}

class PauseGateStops : public ::testing::TestWithParam<GateCase> {};

TEST_P(PauseGateStops, TheProgramUntilTheNextKey) {
  const GateCase& c = GetParam();
  Keyboard kb;
  Screen screen(&kb.pauseGate());
  screen.print("ab");
  // "q" is queued before the pause, so a key-reading operation could return at once. Blocking then
  // proves that it stopped at the gate.
  ASSERT_TRUE(kb.push("q"));  // typed before the pause
  kb.pause();
  // Any screen change during the pause would raise this version.
  const std::uint64_t version = screen.version();

  std::thread program([&] { c.op(kb, screen); });
  // If the operation never reaches the gate, close releases it so the thread can be joined.
  if (!eventually([&] { return kb.pauseGate().waiting() == 1; })) {
    ADD_FAILURE() << "the operation did not stop at the gate";
    kb.close();
    program.join();
    return;
  }
  // Gives a wrongly released operation time to change the screen or read a key before the checks.
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(screen.version(), version) << "the screen changed during the pause";
  EXPECT_EQ(kb.waiting(), 1u) << "a key was read during the pause";
  EXPECT_EQ(kb.pauseGate().waiting(), 1);

  EXPECT_FALSE(kb.push("x"));  // ends the pause, not queued
  program.join();
  EXPECT_EQ(screen.rowTextTrimmed(1), c.row1);
  EXPECT_EQ(kb.waiting(), c.keysLeft);
  // An operation that did not read keys leaves "q" queued, still readable afterwards.
  if (c.keysLeft == 1) {
    EXPECT_EQ(kb.inkey(), "q");
  }
}

// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Operations, PauseGateStops,
    ::testing::Values(
        GateCase{"WaitKey", [](Keyboard& kb, Screen& s) { s.print(kb.waitKey()); }, "abq", 0},
        GateCase{"Inkey", [](Keyboard& kb, Screen& s) { s.print(kb.inkey()); }, "abq", 0},
        GateCase{"Print", [](Keyboard&, Screen& s) { s.print("c"); }, "abc", 1},
        GateCase{"PrintRaw", [](Keyboard&, Screen& s) { s.printRaw("c"); }, "abc", 1},
        GateCase{"PrintNumber", [](Keyboard&, Screen& s) { s.printNumber(5); }, "ab 5", 1},
        GateCase{"NewLine", [](Keyboard&, Screen& s) { s.newLine(); }, "ab", 1},
        GateCase{"Zone", [](Keyboard&, Screen& s) { s.zone(); }, "ab", 1},
        GateCase{"Tab", [](Keyboard&, Screen& s) { s.tab(9); }, "ab", 1},
        GateCase{"Locate", [](Keyboard&, Screen& s) { s.locate(1, 2); }, "ab", 1},
        GateCase{"Cls", [](Keyboard&, Screen& s) { s.cls(); }, "", 1},
        GateCase{"Color", [](Keyboard&, Screen& s) { s.color(1, 0); }, "ab", 1},
        GateCase{"Palette", [](Keyboard&, Screen& s) { s.setPalette(1, 0xFFFFFF); }, "ab", 1},
        GateCase{"ResetMode", [](Keyboard&, Screen& s) { s.resetMode(); }, "", 1}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wg::console
