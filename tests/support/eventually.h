// Polling for tests that watch another thread.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace wg::test {

// Polls until the condition holds; false after a minute.
inline bool eventually(const std::function<bool()>& condition) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace wg::test
