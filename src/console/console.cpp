/*
 * Emulates a text-mode console for the program: a character-cell screen with colours, a key queue,
 * one file slot, a DATA list, a random seed, a clock and two forms of line entry. Screen and
 * Keyboard guard their state with a mutex so that another thread can read the screen or push keys
 * while the program runs. Every error from these parts goes through Platform::raiseError, whose
 * dialog answer may end the program by throwing EndProgram. Restart and end are also signalled by
 * exceptions. Free functions reach the active Platform through currentPlatform.
 */
#include "console/console.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <iterator>
#include <system_error>

namespace wg::console {

// ================================================================ screen

namespace {
// The sixteen palette entries that a new screen and resetMode start from; setPalette replaces
// single entries.
constexpr std::array<std::uint32_t, 16> kCgaPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// Reports through whichever platform is current, so its error dialog may end the program by
// throwing EndProgram.
void illegalCall() { currentPlatform().raiseError(kIllegalFunctionCall); }
}  // namespace

Screen::Screen() {
  palette_ = kCgaPalette;
  for (auto& c : cells_) c = Cell{' ', 0x07};
}

// Each change bumps the version so that a reader of version() can tell the cells changed; every
// caller holds mutex_.
void Screen::touch() { version_.fetch_add(1, std::memory_order_relaxed); }

// Callers hold mutex_. row_ only ever passes the last row by one, so one shift of every row up by
// a line is enough. The freed bottom row takes the current attribute, and scrolls_ counts the
// shift so that lineEntry can find characters it echoed earlier.
void Screen::scrollIfNeeded() {
  if (row_ < kRows) return;
  std::copy(cells_.begin() + kCols, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kCols, cells_.end(), Cell{' ', attr_});
  row_ = kRows - 1;
  ++scrolls_;
}

// The wrap is lazy: after the last column is written, col_ equals kCols and the move to the next
// line waits for the next character. A line filled exactly does not scroll early. row(), column()
// and snapshot treat col_ >= kCols as the start of the next line.
void Screen::putChar(std::uint8_t ch) {
  if (col_ >= kCols) {  // the line was filled: wrap before the next character
    col_ = 0;
    ++row_;
    scrollIfNeeded();
  }
  cells_[static_cast<std::size_t>(row_ * kCols + col_)] = Cell{ch, attr_};
  ++col_;
}

// An item that would run past the last column moves whole to a new line first, unless the cursor
// is already at the line start. An item longer than a line then simply wraps character by
// character.
void Screen::print(std::string_view item) {
  {
    std::lock_guard lock(mutex_);
    if (col_ > 0 && col_ + static_cast<int>(item.size()) > kCols) {
      col_ = 0;
      ++row_;
      scrollIfNeeded();
    }
    for (char c : item) putChar(static_cast<std::uint8_t>(c));
    touch();
  }
}

void Screen::printLine(std::string_view item) {
  print(item);
  newLine();
}

// The number is followed by one blank.
void Screen::printNumber(Real v) { print(numberText(v) + " "); }

// Skips print's whole-item wrap check; lineEntry and end use it to write single characters at
// exact spots.
void Screen::printRaw(std::string_view text) {
  std::lock_guard lock(mutex_);
  for (char c : text) putChar(static_cast<std::uint8_t>(c));
  touch();
}

void Screen::newLine() {
  std::lock_guard lock(mutex_);
  col_ = 0;
  ++row_;
  scrollIfNeeded();
  touch();
}

// Pads with blanks to the next zone column (1-based 15, 29, 43 or 57), or starts a new line from
// column 58 on. Example: the cursor at column 20 gets 9 blanks and stands at 29. At column 15 it
// stays where it is.
void Screen::zone() {
  std::lock_guard lock(mutex_);
  if (col_ >= kCols) {  // a full line: the cursor is at the next line's start
    col_ = 0;
    ++row_;
    scrollIfNeeded();
  }
  int c = col_ + 1;  // 1-based
  if (c >= 58) {
    col_ = 0;
    ++row_;
    scrollIfNeeded();
  } else {
    int target = c <= 15 ? 15 : c <= 29 ? 29 : c <= 43 ? 43 : 57;
    while (col_ + 1 < target) putChar(' ');
  }
  touch();
}

// col is taken modulo the line width. A cursor already past it goes to a new line first; a cursor
// exactly on it stays.
void Screen::tab(int col) {
  if (col < 1 || col > 255) {
    illegalCall();
    return;
  }
  std::lock_guard lock(mutex_);
  col = (col - 1) % kCols + 1;
  if (col_ + 1 > col) {
    col_ = 0;
    ++row_;
    scrollIfNeeded();
  }
  while (col_ + 1 < col) putChar(' ');
  touch();
}

// Both values are 1-based. On out-of-range input the cursor does not move, and the illegal call is
// raised.
void Screen::locate(int row, int col) {
  if (row < 1 || row > kRows || col < 1 || col > kCols) {
    illegalCall();
    return;
  }
  std::lock_guard lock(mutex_);
  row_ = row - 1;
  col_ = col - 1;
  touch();
}

// A pending wrap reports the next line, clamped to the last row because the scroll has not
// happened yet.
int Screen::row() const {
  std::lock_guard lock(mutex_);
  return (col_ >= kCols ? std::min(row_ + 1, kRows - 1) : row_) + 1;
}

int Screen::column() const {
  std::lock_guard lock(mutex_);
  return (col_ >= kCols ? 0 : col_) + 1;
}

void Screen::cls() {
  std::lock_guard lock(mutex_);
  std::fill(cells_.begin(), cells_.end(), Cell{' ', attr_});
  row_ = 0;
  col_ = 0;
  touch();
}

// The attribute packs fg & 15 into bits 0-3, bg & 7 into bits 4-6, and bit 7 for fg 16-31.
// Example: fg 18 and bg 9 give 2 | 0x10 | 0x80 = 0x92; bit 3 of bg is dropped.
void Screen::color(int fg, int bg) {
  if (fg < 0 || fg > 31 || bg < 0 || bg > 15) {
    illegalCall();
    return;
  }
  std::lock_guard lock(mutex_);
  attr_ = static_cast<std::uint8_t>((fg & 15) | ((bg & 7) << 4) | ((fg & 16) ? 0x80 : 0));
  touch();
}

void Screen::setPalette(int index, std::uint32_t rgb) {
  if (index < 0 || index > 15) {
    illegalCall();
    return;
  }
  std::lock_guard lock(mutex_);
  palette_[static_cast<std::size_t>(index)] = rgb & 0xFFFFFF;
  touch();
}

// scrolls_ is left as it is, so backspace spots saved before a reset stay comparable.
void Screen::resetMode() {
  std::lock_guard lock(mutex_);
  palette_ = kCgaPalette;
  attr_ = 0x07;
  std::fill(cells_.begin(), cells_.end(), Cell{' ', attr_});
  row_ = 0;
  col_ = 0;
  touch();
}

Cell Screen::cell(int row, int col) const {
  std::lock_guard lock(mutex_);
  // Coordinates outside the screen give a default Cell rather than an error.
  if (row < 1 || row > kRows || col < 1 || col > kCols) return Cell{};
  return cells_[static_cast<std::size_t>((row - 1) * kCols + col - 1)];
}

std::string Screen::rowText(int row) const {
  std::lock_guard lock(mutex_);
  std::string s;
  if (row < 1 || row > kRows) return s;
  for (int c = 0; c < kCols; ++c) {
    s += static_cast<char>(cells_[static_cast<std::size_t>((row - 1) * kCols + c)].ch);
  }
  return s;
}

// For an all-blank row, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
// erased and the result is empty.
std::string Screen::rowTextTrimmed(int row) const {
  std::string s = rowText(row);
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

std::uint64_t Screen::version() const { return version_.load(std::memory_order_relaxed); }

std::uint64_t Screen::scrolls() const {
  std::lock_guard lock(mutex_);
  return scrolls_;
}

// Copies everything under one lock so that cells, palette, version and cursor describe the same
// moment. The cursor is worked out inline, the same way row() and column() do it.
void Screen::snapshot(Cells& cells, std::array<std::uint32_t, 16>& palette, std::uint64_t& version,
                      int& cursorRow, int& cursorCol) const {
  std::lock_guard lock(mutex_);
  cells = cells_;
  palette = palette_;
  version = version_.load(std::memory_order_relaxed);
  cursorRow = (col_ >= kCols ? std::min(row_ + 1, kRows - 1) : row_) + 1;
  cursorCol = (col_ >= kCols ? 0 : col_) + 1;
}

// ================================================================ keyboard

bool Keyboard::push(std::string key) {
  // Empty keys are refused. A full buffer (kCapacity keys) drops the key and returns false. The
  // notify comes after the lock is released.
  if (key.empty()) return false;
  {
    std::lock_guard lock(mutex_);
    if (buffer_.size() >= kCapacity) return false;
    buffer_.push_back(std::move(key));
  }
  cv_.notify_all();
  return true;
}

// Script keys wait in their own queue. inkey and waitKey move one into buffer_ only when it is
// empty, so keys given to push come first. Empty strings are skipped.
void Keyboard::pushScript(const std::vector<std::string>& keys) {
  {
    std::lock_guard lock(mutex_);
    for (const auto& k : keys) {
      if (!k.empty()) script_.push_back(k);
    }
  }
  cv_.notify_all();
}

// Each byte becomes one single-character key.
void Keyboard::pushScriptText(std::string_view text) {
  std::vector<std::string> keys;
  for (char c : text) keys.emplace_back(1, c);
  pushScript(keys);
}

void Keyboard::setStarvedHandler(std::function<void()> handler) {
  std::lock_guard lock(mutex_);
  starved_ = std::move(handler);
}

// Polls without blocking for long. With a starved handler and no key, the handler runs with the
// lock released, which lets it call push, and the result is empty. Without one, the call waits at
// most 2 ms for a key.
std::string Keyboard::inkey() {
  std::unique_lock lock(mutex_);
  if (closed_) throw EndProgram{0};
  if (buffer_.empty() && !script_.empty()) {
    buffer_.push_back(std::move(script_.front()));
    script_.pop_front();
  }
  if (buffer_.empty()) {
    if (starved_) {
      auto handler = starved_;
      lock.unlock();
      handler();
      return {};
    }
    // Polling loops should not spin: give a key a moment to arrive.
    cv_.wait_for(lock, std::chrono::milliseconds(2));
    if (closed_) throw EndProgram{0};
    if (buffer_.empty()) return {};
  }
  std::string k = std::move(buffer_.front());
  buffer_.pop_front();
  return k;
}

// Blocks until a key comes. After the starved handler runs, the loop only tries again if the
// handler supplied keys or closed the keyboard. Otherwise it sleeps until push, pushScript or
// close notifies.
std::string Keyboard::waitKey() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (closed_) throw EndProgram{0};
    if (buffer_.empty() && !script_.empty()) {
      buffer_.push_back(std::move(script_.front()));
      script_.pop_front();
    }
    if (!buffer_.empty()) {
      std::string k = std::move(buffer_.front());
      buffer_.pop_front();
      return k;
    }
    if (starved_) {
      auto handler = starved_;
      lock.unlock();
      handler();
      lock.lock();
      if (!buffer_.empty() || !script_.empty() || closed_) continue;
    }
    cv_.wait(lock);
  }
}

// Only typed keys are dropped; the script queue stays.
void Keyboard::clear() {
  std::lock_guard lock(mutex_);
  buffer_.clear();
}

// Waiting readers wake, see closed_ and throw EndProgram.
void Keyboard::close() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
  }
  cv_.notify_all();
}

bool Keyboard::closed() const {
  std::lock_guard lock(mutex_);
  return closed_;
}

std::size_t Keyboard::waiting() const {
  std::lock_guard lock(mutex_);
  return buffer_.size();
}

// ================================================================ errors

std::string errorMessage(int code) {
  switch (code) {
    case 4: return "Out of DATA";
    case 5: return "Illegal function call";
    case 6: return "Overflow";
    case 9: return "Subscript out of range";
    case 11: return "Division by zero";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 54: return "Bad file mode";
    case 55: return "File already open";
    case 62: return "Input past end of file";
    case 64: return "Bad file name";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    // Any code not listed gets the generic text.
    default: return "Unprintable error";
  }
}

std::string errorDialogText(int code, unsigned line) {
  char buf[512];
  std::snprintf(buf, sizeof buf, "Line: %u (in %s)\n%s%s", line, "main module", errorMessage(code).c_str(),
                "\nContinue?");
  return buf;
}

// ================================================================ files

std::filesystem::path programFolder() {
  // Uses the running executable's folder through the Linux /proc/self/exe link. Failing that it
  // takes the working directory, and failing both it takes ".".
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && exe.has_parent_path()) return exe.parent_path();
  auto cwd = std::filesystem::current_path(ec);
  return ec ? std::filesystem::path(".") : cwd;
}

Files::Files(Platform& platform) : platform_(platform), folder_(programFolder()) {}

void Files::setFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

const std::filesystem::path& Files::folder() const { return folder_; }

namespace {
// A plain file name of the folder: no folder parts, nothing that leaves it.
bool plainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}
}  // namespace

// File number 1 must be free and the name a plain name in the folder.
bool Files::mayOpen(std::string_view name) {
  // There is one file slot: any file open in either mode makes a second open fail.
  if (mode_ != Mode::Closed) {
    platform_.raiseError(kFileAlreadyOpen);
    return false;
  }
  if (!plainName(name)) {
    platform_.raiseError(kBadFileNameError);
    return false;
  }
  return true;
}

// The whole file is read into data_ at once, and every later read walks pos_ over that buffer.
bool Files::openInput(std::string_view name) {
  if (!mayOpen(name)) return false;
  auto path = folder_ / std::string(name);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    platform_.raiseError(kFileNotFound);
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    platform_.raiseError(kPathFileAccessError);
    return false;
  }
  in.seekg(0, std::ios::end);
  const auto size = in.tellg();
  in.seekg(0, std::ios::beg);
  // A size of 0, or a failed tellg giving -1, falls back to reading by iterator up to the end.
  // data_ may be longer than the file; size_ marks where its contents end.
  if (size > 0) {
    // The buffer only grows: it is reused from file to file.
    const auto want = static_cast<std::size_t>(size);
    if (data_.size() < want) data_.resize(want);
    in.read(data_.data(), static_cast<std::streamsize>(want));
    // gcount counts the bytes really read, which can be fewer than the size if the file shrank.
    size_ = static_cast<std::size_t>(in.gcount());
  } else {
    data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    size_ = data_.size();
  }
  // Byte 26 ends the file.
  if (const void* eof = std::memchr(data_.data(), '\x1a', size_)) {
    size_ = static_cast<std::size_t>(static_cast<const char*>(eof) - data_.data());
  }
  pos_ = 0;
  mode_ = Mode::Input;
  return true;
}

// Writes go to a hidden ".NAME.part" file beside the target. close renames it over the target, so
// an existing file is replaced only after a write that succeeded.
bool Files::openOutput(std::string_view name) {
  if (!mayOpen(name)) return false;
  auto path = folder_ / std::string(name);
  auto part = folder_ / ("." + std::string(name) + ".part");
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    platform_.raiseError(kPathFileAccessError);
    return false;
  }
  auto out = std::make_unique<std::ofstream>(part, std::ios::binary | std::ios::trunc);
  if (!*out) {
    // If the folder exists, the failure is an access error; otherwise the path was not found.
    platform_.raiseError(std::filesystem::is_directory(folder_, ec) ? kPathFileAccessError : kPathNotFound);
    return false;
  }
  out_ = std::move(out);
  outPath_ = path;
  partPath_ = part;
  mode_ = Mode::Output;
  return true;
}

bool Files::isOpen() const { return mode_ != Mode::Closed; }

// No line end is added. With no file open the error is a bad file number; with an input file open
// it is a bad file mode.
void Files::write(std::string_view text) {
  if (mode_ != Mode::Output) {
    platform_.raiseError(mode_ == Mode::Closed ? kBadFileNumber : kBadFileMode);
    return;
  }
  out_->write(text.data(), static_cast<std::streamsize>(text.size()));
}

void Files::writeLine(std::string_view text) {
  if (mode_ != Mode::Output) {
    platform_.raiseError(mode_ == Mode::Closed ? kBadFileNumber : kBadFileMode);
    return;
  }
  out_->write(text.data(), static_cast<std::streamsize>(text.size()));
  out_->write("\r\n", 2);
}

// Returns 0-255, or -1 past the end; the unsigned char cast keeps byte 0xFF from reading as -1.
int Files::get() { return pos_ < size_ ? static_cast<unsigned char>(data_[pos_++]) : -1; }

int Files::peek() { return pos_ < size_ ? static_cast<unsigned char>(data_[pos_]) : -1; }

// CR, LF, CR LF and LF CR each count as one line end.
void Files::skipLineEnd() {
  // Example: "\n\r\n" is two line ends. LF CR is taken as one, then LF is taken alone.
  int c = get();
  int n = peek();
  if ((c == '\r' && n == '\n') || (c == '\n' && n == '\r')) get();
}

bool Files::readyToRead() {
  if (mode_ != Mode::Input) {
    platform_.raiseError(mode_ == Mode::Closed ? kBadFileNumber : kBadFileMode);
    return false;
  }
  if (pos_ >= size_) {
    platform_.raiseError(kInputPastEnd);
    return false;
  }
  return true;
}

std::string Files::readField() {
  std::string field;
  readFieldInto(field);
  return field;
}

namespace {
// The first line end or comma in [p, end), or end.
const char* fieldStop(const char* p, const char* end) {
#if defined(__SSE2__)
  // Compares 16 bytes at a time with LF, CR and comma. movemask sets one bit per matching byte, so
  // the lowest set bit is the first stop: mask 0b100100 returns p + 2. A tail shorter than 16
  // bytes goes through the plain loop below.
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i comma = _mm_set1_epi8(',');
  while (end - p >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hit =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)), _mm_cmpeq_epi8(v, comma));
    if (const int mask = _mm_movemask_epi8(hit)) return p + std::countr_zero(static_cast<unsigned>(mask));
    p += 16;
  }
#endif
  while (p < end && *p != '\n' && *p != '\r' && *p != ',') ++p;
  return p;
}
}  // namespace

// Reuses the caller's string. When the size already matches, memcpy overwrites it in place without
// reallocating. If reading is not possible, the field is cleared and readyToRead raises the error.
void Files::readFieldInto(std::string& field) {
  if (mode_ != Mode::Input || pos_ >= size_) {
    field.clear();
    readyToRead();
    return;
  }
  const std::string_view text = readFieldView();
  if (field.size() == text.size()) {
    std::memcpy(field.data(), text.data(), text.size());
  } else {
    field.assign(text);
  }
}

// The view points into data_, or into quoted_ for a quoted field. It stays valid until the next
// quoted field is read or another file is opened.
std::string_view Files::readFieldView() {
  if (!readyToRead()) return {};
  const char* const data = data_.data();
  const char* const end = data + size_;
  const char* p = data + pos_;
  while (p < end && (*p == ' ' || *p == '\t')) ++p;
  pos_ = static_cast<std::size_t>(p - data);
  std::string_view text;
  // There is no escape for a quote inside a field, and a missing closing quote runs to the end of
  // the file. Example: "a,b" x,c gives a,b and drops x.
  if (p < end && *p == '"') {
    quoted_.clear();
    get();
    for (int c = get(); c != -1 && c != '"'; c = get()) quoted_ += static_cast<char>(c);
    // The rest up to the next comma or line end is dropped.
    for (int c = peek(); c != -1 && c != ',' && c != '\r' && c != '\n'; c = peek()) get();
    text = quoted_;
  } else {
    // The field runs to the next comma or line end, less trailing blanks.
    const char* stop = fieldStop(p, end);
    const char* last = stop;
    while (last > p && (last[-1] == ' ' || last[-1] == '\t')) --last;
    text = std::string_view(p, static_cast<std::size_t>(last - p));
    pos_ = static_cast<std::size_t>(stop - data);
  }
  // One separator is consumed after the field: a comma or one line end.
  if (peek() == ',') {
    get();
  } else if (peek() == '\r' || peek() == '\n') {
    skipLineEnd();
  }
  return text;
}

// The field ends at a comma, a line end or a blank. Example: "12 34" gives 12, and the next read
// starts at "34".
Real Files::readNumber() {
  if (!readyToRead()) return 0;
  while (peek() == ' ' || peek() == '\t') get();
  std::string field;
  for (;;) {
    int c = peek();
    if (c == -1) break;
    if (c == ',') {
      get();
      break;
    }
    if (c == '\r' || c == '\n') {
      skipLineEnd();
      break;
    }
    if (c == ' ' || c == '\t') {
      while (peek() == ' ' || peek() == '\t') get();
      int n = peek();
      if (n == ',') {
        get();
      } else if (n == '\r' || n == '\n') {
        skipLineEnd();
      }
      break;  // a blank followed by more text also ends the field
    }
    field += static_cast<char>(c);
    get();
  }
  return store(textValue(field));
}

// With an output file open it returns true without an error. With no file open it raises a bad
// file number and also returns true.
bool Files::atEnd() {
  if (mode_ != Mode::Input) {
    if (mode_ == Mode::Closed) platform_.raiseError(kBadFileNumber);
    return true;
  }
  return pos_ >= size_;
}

// mode_ is set to Closed before the error is raised, so the slot is free even if the dialog throws
// EndProgram. For input files only size_ and pos_ are reset; data_ is kept for reuse.
void Files::close() {
  if (out_) {
    out_->close();
    const bool written = !out_->fail();
    out_.reset();
    std::error_code ec;
    if (written) std::filesystem::rename(partPath_, outPath_, ec);
    if (!written || ec) {
      std::filesystem::remove(partPath_, ec);
      mode_ = Mode::Closed;
      platform_.raiseError(kPathFileAccessError);
    }
  }
  size_ = 0;
  pos_ = 0;
  mode_ = Mode::Closed;
}

// Drops an output file without renaming it and raises no error. The destructor relies on this, so
// an output never closed never replaces the real file.
void Files::abandon() {
  if (out_) {
    out_.reset();
    std::error_code ec;
    std::filesystem::remove(partPath_, ec);
  }
  size_ = 0;
  pos_ = 0;
  mode_ = Mode::Closed;
}

Files::~Files() { abandon(); }

// ================================================================ data list

void DataList::setItems(std::vector<std::string> items) {
  items_ = std::move(items);
  pos_ = 0;
}

std::string DataList::readText() {
  if (pos_ >= items_.size()) {
    currentPlatform().raiseError(kOutOfData);
    return {};
  }
  return items_[pos_++];
}

Real DataList::readNumber() {
  if (pos_ >= items_.size()) {
    currentPlatform().raiseError(kOutOfData);
    return 0;
  }
  return store(textValue(items_[pos_++]));
}

// item may equal size(); the next read then raises out of DATA.
void DataList::restore(std::size_t item) {
  if (item > items_.size()) {
    currentPlatform().raiseError(kIllegalFunctionCall);
    return;
  }
  pos_ = item;
}

std::size_t DataList::position() const { return pos_; }

std::size_t DataList::size() const { return items_.size(); }

// ================================================================ random

void Random::randomize(double seed) {
  // Takes the double's bit pattern and XORs the two halves of its top 32 bits into 16 bits, placed
  // at bits 8-23. The old seed's low 8 bits are kept. Example: 1.0 has top bits 0x3FF00000, fold
  // 0x3FF0, giving seed (old & 0xFF) | 0x3FF000.
  std::uint64_t bits = std::bit_cast<std::uint64_t>(seed);
  auto upper = static_cast<std::uint32_t>(bits >> 32);
  std::uint32_t fold = (upper >> 16) ^ (upper & 0xFFFFu);
  seed_ = (seed_ & 0xFFu) | (fold << 8);
  draws_ = 0;
}

void Random::setSeed(std::uint32_t seed) {
  // Only the low 24 bits are kept.
  seed_ = seed & 0xFFFFFFu;
  draws_ = 0;
}

std::uint32_t Random::seed() const { return seed_; }

std::uint64_t Random::draws() const { return draws_; }

void Random::reset() {
  seed_ = kInitialSeed;
  draws_ = 0;
}

// ================================================================ clock

double Clock::timer() const {
  double seconds;
  if (fixed_) {
    seconds = *fixed_;
  } else {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto sinceEpoch = now.time_since_epoch();
    double frac = std::chrono::duration<double>(sinceEpoch - std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch)).count();
    seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + frac;
  }
  // Example: 3600.5 s is 65529.1 ticks, which floors to 65529 and returns about 3600.4945 s.
  double ticks = std::floor(seconds * 18.2);
  return static_cast<double>(static_cast<float>(ticks / 18.2));
}

void Clock::setFixed(std::optional<double> seconds) { fixed_ = seconds; }

// ================================================================ platform

Platform::Platform() = default;

void Platform::setErrorDialog(ErrorDialog dialog) { dialog_ = std::move(dialog); }

// When a dialog is set, its answer decides whether the program goes on. Without one, the message
// goes to stderr and the program continues. The line shown is currentLine.
void Platform::raiseError(int code) {
  lastError_ = code;
  std::string title = "Unhandled Error #" + std::to_string(code);
  std::string text = errorDialogText(code, currentLine);
  bool goOn = true;
  if (dialog_) {
    goOn = dialog_(code, title, text);
  } else {
    std::cerr << title << "\n" << text << "\n";
  }
  if (!goOn) throw EndProgram{0};
}

int Platform::lastError() const { return lastError_; }

// Never returns: the RestartProgram exception unwinds to whoever catches it.
void Platform::restart() { throw RestartProgram{}; }

// close may itself raise an error. The bottom row is blanked before the prompt, and a closed
// keyboard makes waitKey throw EndProgram without a key.
void Platform::end() {
  files.close();
  screen.locate(Screen::kRows, 1);
  screen.printRaw(std::string(Screen::kCols, ' '));
  screen.locate(Screen::kRows, 1);
  screen.printRaw("Press any key to continue");
  keyboard.waitKey();
  throw EndProgram{0};
}

// Clears the screen and palette, rewinds DATA, frees the file slot and clears the last error and
// line.
void Platform::resetForRestart() {
  screen.resetMode();
  data.restore(0);
  files.close();
  lastError_ = 0;
  currentLine = 0;
}

namespace {

// Whether text is the start of a number as line entry takes it: sign, digits,
// point, digits, exponent letter, sign, digits.
bool numberPrefix(const std::string& t) {
  // Accepts any text that can still grow into a number. Examples: "", "-", ".", "1.5E" and "1e+"
  // pass, but "E5" and "1x" fail.
  std::size_t i = 0;
  auto digit = [&](std::size_t k) { return k < t.size() && t[k] >= '0' && t[k] <= '9'; };
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  bool digits = false;
  while (digit(i)) { ++i; digits = true; }
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (digit(i)) { ++i; digits = true; }
  }
  if (i == t.size()) return true;
  if (!digits) return false;
  if (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd') {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    while (digit(i)) ++i;
  }
  return i == t.size();
}

// Characters beyond this length are ignored.
constexpr std::size_t kMaxEntry = 255;

}  // namespace

namespace {
// Keys are read until Enter (13). Multi-byte keys and control characters are ignored. Text entry
// refuses comma and quote, and number entry refuses any character that breaks the number prefix.
// Each echoed character's spot is kept with the scroll count at that moment, so backspace can
// blank it later.
std::string lineEntry(Platform& p, std::string_view prompt, bool number) {
  p.screen.print(prompt);
  std::string entry;
  struct Spot {
    int row;
    int col;
    std::uint64_t scrolls;
  };
  std::vector<Spot> cursorBefore;  // where each echoed character stands
  for (;;) {
    std::string key = p.keyboard.waitKey();
    if (key.size() != 1) continue;  // extended keys
    auto ch = static_cast<unsigned char>(key[0]);
    if (ch == 13) break;
    if (ch == 8) {
      if (!entry.empty()) {
        entry.pop_back();
        Spot at = cursorBefore.back();
        cursorBefore.pop_back();
        // Rows scrolled since the character was echoed moved it up.
        int r = at.row - static_cast<int>(p.screen.scrolls() - at.scrolls);
        if (r >= 1) {
          p.screen.locate(r, at.col);
          p.screen.printRaw(" ");
          p.screen.locate(r, at.col);
        }
      }
      continue;
    }
    if (ch < 32 || ch == 127) continue;
    if (entry.size() >= kMaxEntry) continue;
    std::string candidate = entry + static_cast<char>(ch);
    // Number entry also refuses a magnitude above the float maximum: "1e39" is refused, while
    // "1e3" is accepted.
    if (number ? !numberPrefix(candidate) || std::fabs(textValue(candidate)) > 3.4028234663852886e38L
               : (ch == ',' || ch == '"')) {
      continue;
    }
    // Where the character lands; a scroll that its own line wrap makes is
    // counted in (row() already names the new bottom row then).
    int r = p.screen.row();
    int c = p.screen.column();
    entry = std::move(candidate);
    p.screen.printRaw(key);
    cursorBefore.push_back({r, c, p.screen.scrolls()});
  }
  p.screen.newLine();
  return entry;
}
}  // namespace

std::string Platform::inputText(std::string_view prompt) {
  std::string entry = lineEntry(*this, prompt, false);
  auto first = entry.find_first_not_of(' ');
  // An entry of blanks only gives an empty string; otherwise blanks are trimmed from both ends.
  if (first == std::string::npos) return {};
  auto last = entry.find_last_not_of(' ');
  return entry.substr(first, last - first + 1);
}

Real Platform::inputNumber(std::string_view prompt) {
  return store(textValue(lineEntry(*this, prompt, true)));
}

// ================================================================ current platform

namespace {
// Held atomically so that a platform can be switched while another thread calls currentPlatform.
std::atomic<Platform*> gCurrent{nullptr};
}

Platform& currentPlatform() {
  Platform* p = gCurrent.load();
  // With no platform set, a static fallback Platform is built on first use and is returned from
  // then on.
  if (p == nullptr) {
    static Platform fallback;
    return fallback;
  }
  return *p;
}

void setCurrentPlatform(Platform* platform) { gCurrent.store(platform); }

}  // namespace wg::console
