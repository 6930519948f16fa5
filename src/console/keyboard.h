// The keyboard buffer: at most 15 waiting keys, read in order.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace wg::console {

// A key is "" (none), one character, or "\0" followed by the scan code.
inline std::string extendedKey(std::uint8_t scanCode) {
  return std::string(1, '\0') + static_cast<char>(scanCode);
}

// Pause: the program thread passes the gate at every screen output and key
// read and waits there while the program is paused. The next key ends the
// pause and is used up by it; closing the program opens the gate for good.
class PauseGate {
 public:
  void pause();   // a second pause while paused changes nothing
  bool resume();  // true when it ended a pause
  void open();    // the program ends: never wait again
  bool paused() const { return paused_.load(std::memory_order_acquire); }
  void pass() const;
  int waiting() const;  // threads waiting at the gate now

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable cv_;
  std::atomic<bool> paused_{false};
  bool open_ = false;
  mutable int waiting_ = 0;
};

class Keyboard {
 public:
  static constexpr std::size_t kCapacity = 15;

  // From the window (or a test): queue a key; dropped when 15 are waiting.
  // While paused the key ends the pause instead and is not queued.
  bool push(std::string key);
  // Tests: keys fed one at a time into the buffer whenever the program asks
  // for a key and the buffer is empty, so long scripts keep FIFO rules.
  void pushScript(const std::vector<std::string>& keys);
  void pushScriptText(std::string_view text);  // one key per character
  // Called when the program waits and neither buffer nor script has a key.
  // Headless tests use it to stop a run that waits for input it never gets.
  void setStarvedHandler(std::function<void()> handler);

  // Both reads pass the pause gate first.
  // Read without waiting: "" when no key is there (after a pause of a few
  // milliseconds, so polling loops do not spin; with a starved handler set,
  // the handler is called instead).
  std::string inkey();
  std::string waitKey();  // blocks until a key is there
  void clear();
  void close();           // window closed: waits end the program, a pause ends
  bool closed() const;
  std::size_t waiting() const;
  bool readerWaiting() const;  // a read waits for a key to arrive

  void pause() { gate_.pause(); }  // the Pause key
  const PauseGate& pauseGate() const { return gate_; }

 private:
  std::unique_lock<std::mutex> lockForRead();
  std::string takeKey();  // the first waiting key; the lock is held

  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<std::string> buffer_;
  std::deque<std::string> script_;
  std::function<void()> starved_;
  bool closed_ = false;
  int readers_ = 0;
  PauseGate gate_;
};

}  // namespace wg::console
