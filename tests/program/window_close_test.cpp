// Closing the window ends the program at its next key wait; a report being
// written when the window closes is finished first, so whatever is on disk is
// a whole report.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <thread>

#include "program/program.h"
#include "support/headless.h"

namespace wg {
namespace {

constexpr const char* kReport = "0119 Tyneil               B140878-7.rtf";

void typeOneWorld(test::Headless& h) {
  h.io.keyboard.pushScriptText("Tyneil\r");
  h.io.keyboard.pushScriptText("n");
}

TEST(WindowClosed, WhateverIsOnDiskIsAWholeReport) {
  std::string whole;
  {
    test::Headless h;
    h.copyDataFiles();
    typeOneWorld(h);
    EXPECT_EQ(runProgram(h.io), 0);
    whole = h.readFile(kReport);
  }
  ASSERT_FALSE(whole.empty());

  for (int delayMicros : {0, 200, 1000, 2000, 5000, 10000, 50000}) {
    test::Headless h;
    h.copyDataFiles();
    typeOneWorld(h);
    // Keys run out: wait as the window does, until it closes.
    h.io.keyboard.setStarvedHandler(nullptr);
    auto run = std::async(std::launch::async, [&h] { return runProgram(h.io); });
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros));
    h.io.keyboard.close();
    ASSERT_EQ(run.wait_for(std::chrono::seconds(60)), std::future_status::ready) << delayMicros;
    EXPECT_EQ(run.get(), 0);
    if (h.fileExists(kReport)) {
      EXPECT_EQ(h.readFile(kReport), whole) << "closed after " << delayMicros << " us";
    }
    for (const auto& entry : std::filesystem::directory_iterator(h.folder)) {
      EXPECT_NE(entry.path().extension(), ".part") << entry.path();
    }
  }
}

}  // namespace
}  // namespace wg
