/*
 * A bounded key queue filled by the window thread and read by the program thread, with a pause
 * gate in front of every read. push either ends a pause or appends a key, while pushScript queues
 * test keys that lockForRead moves into the buffer one at a time, and only when the buffer is
 * empty. inkey and waitKey pass the gate, lock mutex_, and then take the front key, call the
 * starved handler, or wait on cv_. close makes every later read throw EndProgram and opens the
 * gate.
 */
#include "console/keyboard.h"

#include <chrono>

#include "console/errors.h"

namespace wg::console {

void PauseGate::pause() {
  std::lock_guard lock(mutex_);
  // Once open() has run, pause is ignored, so after close nothing can hold the program thread at
  // the gate again.
  if (!open_) paused_.store(true, std::memory_order_release);
}

bool PauseGate::resume() {
  {
    std::lock_guard lock(mutex_);
    // Returns false when not paused, and push then queues the key in the normal way.
    if (!paused_.load(std::memory_order_relaxed)) return false;
    paused_.store(false, std::memory_order_release);
  }
  cv_.notify_all();
  return true;
}

void PauseGate::open() {
  {
    std::lock_guard lock(mutex_);
    open_ = true;
    paused_.store(false, std::memory_order_release);
  }
  cv_.notify_all();
}

void PauseGate::pass() const {
  // Lock-free fast path: the atomic read alone settles the usual unpaused case.
  if (!paused()) return;
  std::unique_lock lock(mutex_);
  ++waiting_;
  // The predicate rechecks paused(), so a spurious wakeup keeps the thread waiting.
  cv_.wait(lock, [this] { return !paused(); });
  --waiting_;
}

int PauseGate::waiting() const {
  std::lock_guard lock(mutex_);
  return waiting_;
}

bool Keyboard::push(std::string key) {
  if (key.empty()) return false;
  if (gate_.resume()) return false;  // the key that ends a pause is used up
  {
    std::lock_guard lock(mutex_);
    // With 15 keys already waiting, the 16th is dropped and push returns false.
    if (buffer_.size() >= kCapacity) return false;
    buffer_.push_back(std::move(key));
  }
  cv_.notify_all();
  return true;
}

void Keyboard::pushScript(const std::vector<std::string>& keys) {
  {
    std::lock_guard lock(mutex_);
    for (const auto& k : keys) {
      if (!k.empty()) script_.push_back(k);
    }
  }
  cv_.notify_all();
}

void Keyboard::pushScriptText(std::string_view text) {
  std::vector<std::string> keys;
  for (char c : text) keys.emplace_back(1, c);
  pushScript(keys);
}

void Keyboard::setStarvedHandler(std::function<void()> handler) {
  std::lock_guard lock(mutex_);
  starved_ = std::move(handler);
}

// Past the pause gate and under the lock: ends the program once the window
// is closed, and feeds the next script key into an empty buffer.
std::unique_lock<std::mutex> Keyboard::lockForRead() {
  gate_.pass();
  std::unique_lock lock(mutex_);
  if (closed_) throw EndProgram{0};
  // Only one script key moves per read, so script keys always line up behind the keys already in
  // the buffer.
  if (buffer_.empty() && !script_.empty()) {
    buffer_.push_back(std::move(script_.front()));
    script_.pop_front();
  }
  return lock;
}

std::string Keyboard::takeKey() {
  std::string k = std::move(buffer_.front());
  buffer_.pop_front();
  return k;
}

std::string Keyboard::inkey() {
  for (;;) {
    std::unique_lock lock = lockForRead();
    if (buffer_.empty()) {
      if (starved_) {
        // The handler is copied and the lock released before the call, so the handler can call
        // push, close or other members that take mutex_.
        auto handler = starved_;
        lock.unlock();
        handler();
        return {};
      }
      // Polling loops should not spin: give a key a moment to arrive.
      ++readers_;
      // A push, pushScript or close ends this wait early through cv_.
      cv_.wait_for(lock, std::chrono::milliseconds(2));
      --readers_;
      if (closed_) throw EndProgram{0};
      if (buffer_.empty()) return {};
    }
    // The key stays queued, and the loop returns to lockForRead, which blocks at the gate until
    // the pause ends.
    if (gate_.paused()) continue;  // paused since the gate was passed
    return takeKey();
  }
}

std::string Keyboard::waitKey() {
  for (;;) {
    std::unique_lock lock = lockForRead();
    if (!buffer_.empty()) {
      if (gate_.paused()) continue;  // paused while waiting: back to the gate
      return takeKey();
    }
    if (starved_) {
      auto handler = starved_;
      lock.unlock();
      handler();
      lock.lock();
      // If the handler produced a key, a script key or a close, the loop reads again; otherwise it
      // falls through to the blocking wait.
      if (!buffer_.empty() || !script_.empty() || closed_) continue;
    }
    ++readers_;
    // There is no predicate here because the loop rechecks everything after each wakeup.
    cv_.wait(lock);
    --readers_;
  }
}

void Keyboard::clear() {
  std::lock_guard lock(mutex_);
  buffer_.clear();
}

void Keyboard::close() {
  {
    std::lock_guard lock(mutex_);
    // closed_ is set and readers are woken before the gate opens, so a thread freed from the gate
    // finds closed_ in lockForRead and throws.
    closed_ = true;
  }
  cv_.notify_all();
  gate_.open();
}

bool Keyboard::closed() const {
  std::lock_guard lock(mutex_);
  return closed_;
}

std::size_t Keyboard::waiting() const {
  std::lock_guard lock(mutex_);
  // Counts buffered keys only, not script keys.
  return buffer_.size();
}

bool Keyboard::readerWaiting() const {
  std::lock_guard lock(mutex_);
  return readers_ > 0;
}

}  // namespace wg::console
