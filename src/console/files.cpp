#include "console/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <bit>
#include <system_error>

#include "console/platform.h"

namespace wg::console {

std::filesystem::path programFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && exe.has_parent_path()) return exe.parent_path();
  auto cwd = std::filesystem::current_path(ec);
  return ec ? std::filesystem::path(".") : cwd;
}

namespace {
// Significant digits a numeric field keeps: more than any halfway point
// between two long reals has, so the rounding is that of the whole field.
constexpr std::size_t kNumberDigits = 20000;
}  // namespace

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

bool Files::openInput(std::string_view name) {
  if (!mayOpen(name)) return false;
  int fd = -1;
  try {
    if (!buf_) {
      auto buf = std::make_unique_for_overwrite<char[]>(kReadChunk);
      held_.reserve(kFieldKeep);
      digits_.reserve(kNumberDigits);
      buf_ = std::move(buf);
    }
    const auto path = folder_ / std::string(name);
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  } catch (const std::bad_alloc&) {
    platform_.raiseError(kOutOfMemory);
    return false;
  }
  if (fd < 0) {
    const bool missing = errno == ENOENT || errno == ENOTDIR || errno == ELOOP || errno == ENAMETOOLONG;
    platform_.raiseError(missing ? kFileNotFound : kPathFileAccessError);
    return false;
  }
  // Only a plain file is read: a folder, a pipe or a device is not found.
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    platform_.raiseError(kFileNotFound);
    return false;
  }
  fd_ = fd;
  ended_ = false;
  pos_ = 0;
  size_ = 0;
  pairedEnd_ = 0;
  mode_ = Mode::Input;
  return true;
}

bool Files::openOutput(std::string_view name) {
  if (!mayOpen(name)) return false;
  auto path = folder_ / std::string(name);
  auto part = folder_ / ("." + std::string(name) + ".part");
  std::error_code ec;
  // A folder in the way, or a file this user may not write, stays as it is.
  if (std::filesystem::is_directory(path, ec) ||
      (std::filesystem::exists(path, ec) && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)) {
    platform_.raiseError(kPathFileAccessError);
    return false;
  }
  // A part file left by an earlier run goes first: the new one is created
  // afresh, with the usual permissions.
  std::filesystem::remove(part, ec);
  auto out = std::make_unique<std::ofstream>(part, std::ios::binary | std::ios::trunc);
  if (!*out) {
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

// Reads on into buf_, after the bytes not yet taken, which move to its
// front. False when nothing more comes: the end of the file, a read error
// or a full buffer.
bool Files::fill() {
  if (ended_) return false;
  if (pos_ > 0) {
    std::memmove(buf_.get(), buf_.get() + pos_, size_ - pos_);
    size_ -= pos_;
    pos_ = 0;
  }
  if (size_ == kReadChunk) return false;
  ssize_t n;
  do {
    n = ::read(fd_, buf_.get() + size_, kReadChunk - size_);
  } while (n < 0 && errno == EINTR);
  if (n <= 0) {
    ended_ = true;
    return false;
  }
  size_ += static_cast<std::size_t>(n);
  return true;
}

// The next byte, -1 at the end of the file. Byte 26 ends the file.
int Files::peek() {
  if (pos_ >= size_ && !fill()) return -1;
  const auto c = static_cast<unsigned char>(buf_[pos_]);
  if (c == 26) {
    size_ = pos_;
    ended_ = true;
    return -1;
  }
  return c;
}

// Whether a byte is left, after the second half of a line end pair.
bool Files::moreSlow() {
  if (pairedEnd_ != 0) {
    if (peek() == pairedEnd_) ++pos_;
    pairedEnd_ = 0;
  }
  return peek() != -1;
}

bool Files::readyToRead() {
  if (mode_ != Mode::Input) {
    platform_.raiseError(mode_ == Mode::Closed ? kBadFileNumber : kBadFileMode);
    return false;
  }
  if (!more()) {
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

// The first byte in [p, end) that is one of Stops, or end.
template <char... Stops>
const char* findAny(const char* p, const char* end) {
#if defined(__SSE2__)
  while (end - p >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    __m128i hit = _mm_setzero_si128();
    ((hit = _mm_or_si128(hit, _mm_cmpeq_epi8(v, _mm_set1_epi8(Stops)))), ...);
    if (const int mask = _mm_movemask_epi8(hit)) return p + std::countr_zero(static_cast<unsigned>(mask));
    p += 16;
  }
#endif
  while (p < end && ((*p != Stops) && ...)) ++p;
  return p;
}

bool blank(char c) { return c == ' ' || c == '\t'; }

// The end of a record field: the first line end, comma or byte 26 in
// [p, end), or end. With AVX2 where the processor has it.
const char* fieldStopPlain(const char* p, const char* end) { return findAny<'\n', '\r', ',', '\x1a'>(p, end); }

#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target("avx2")]] const char* fieldStopAvx2(const char* p, const char* end) {
  const __m256i lf = _mm256_set1_epi8('\n');
  const __m256i cr = _mm256_set1_epi8('\r');
  const __m256i comma = _mm256_set1_epi8(',');
  const __m256i eof = _mm256_set1_epi8('\x1a');
  while (end - p >= 32) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i hit = _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(v, lf), _mm256_cmpeq_epi8(v, cr)),
                                        _mm256_or_si256(_mm256_cmpeq_epi8(v, comma), _mm256_cmpeq_epi8(v, eof)));
    if (const unsigned mask = static_cast<unsigned>(_mm256_movemask_epi8(hit))) return p + std::countr_zero(mask);
    p += 32;
  }
  return fieldStopPlain(p, end);
}

using FieldStop = const char* (*)(const char*, const char*);
const FieldStop fieldStop = __builtin_cpu_supports("avx2") ? fieldStopAvx2 : fieldStopPlain;
#else
const auto fieldStop = fieldStopPlain;
#endif

// The numeric value of a field as textValue() reads it, taken one byte at a
// time and keeping only what the conversion needs: the sign, up to
// kNumberDigits significant digits with a mark for any other digit that is
// not zero, and the decimal exponent. The digits kept decide the rounding:
// no halfway point between two long reals has as many.
class NumberScan {
 public:
  explicit NumberScan(std::string& digits) : digits_(digits) { digits_.clear(); }

  // Takes the next byte of the field; false once the number has ended.
  bool take(char c) {
    const bool digit = c >= '0' && c <= '9';
    switch (state_) {
      case State::Start:
        if (c == '+' || c == '-') {
          negative_ = c == '-';
          state_ = State::Whole;
          return true;
        }
        [[fallthrough]];
      case State::Whole:
        if (digit) {
          wholeDigit(c);
          return true;
        }
        if (c == '.') {
          state_ = State::Fraction;
          return true;
        }
        return exponentLetter(c);
      case State::Fraction:
        if (digit) {
          fractionDigit(c);
          return true;
        }
        return exponentLetter(c);
      case State::ExponentSign:
        if (c == '+' || c == '-') {
          exponentNegative_ = c == '-';
          state_ = State::ExponentStart;
          return true;
        }
        [[fallthrough]];
      case State::ExponentStart:
      case State::Exponent:
        if (digit) {
          if (exponent_ < kExponentCap) exponent_ = exponent_ * 10 + (c - '0');
          exponentDigits_ = true;
          state_ = State::Exponent;
          return true;
        }
        break;
      case State::Done:
        break;
    }
    state_ = State::Done;
    return false;
  }

  Real value() const {
    if (!anyDigit_) return 0;
    if (digits_.empty()) return negative_ ? -0.0f : 0.0f;
    long long power = scale_;
    // An exponent letter without digits is no exponent.
    if (exponentDigits_) power += exponentNegative_ ? -exponent_ : exponent_;
    std::string text = negative_ ? "-" : "";
    text += digits_;
    if (inexact_) {
      text += '1';
      power -= 1;
    }
    text += 'e';
    text += std::to_string(power);
    return store(textValue(text));
  }

 private:
  enum class State { Start, Whole, Fraction, ExponentSign, ExponentStart, Exponent, Done };
  static constexpr long long kExponentCap = 100'000'000'000'000'000LL;

  bool exponentLetter(char c) {
    if (anyDigit_ && (c == 'E' || c == 'e' || c == 'D' || c == 'd')) {
      state_ = State::ExponentSign;
      return true;
    }
    state_ = State::Done;
    return false;
  }
  void wholeDigit(char c) {
    anyDigit_ = true;
    if (digits_.empty() && c == '0') return;
    if (digits_.size() < kNumberDigits) {
      digits_ += c;
    } else {
      ++scale_;
      inexact_ = inexact_ || c != '0';
    }
  }
  void fractionDigit(char c) {
    anyDigit_ = true;
    if (digits_.empty() && c == '0') {
      --scale_;
    } else if (digits_.size() < kNumberDigits) {
      digits_ += c;
      --scale_;
    } else {
      inexact_ = inexact_ || c != '0';
    }
  }

  std::string& digits_;
  State state_ = State::Start;
  bool negative_ = false;
  bool anyDigit_ = false;
  bool inexact_ = false;          // a digit past those kept was not zero
  long long scale_ = 0;           // value = digits x 10^scale_ x 10^exponent
  bool exponentNegative_ = false;
  long long exponent_ = 0;
  bool exponentDigits_ = false;
};

}  // namespace

// Moves on to the first byte that is one of Stops (byte 26 included), across
// chunks; seen(p, n) gets the bytes passed over. Returns that byte, or -1 at
// the end of the file.
template <char... Stops, typename Seen>
int Files::skipUntil(Seen seen) {
  for (;;) {
    const char* from = buf_.get() + pos_;
    const char* stop = findAny<Stops..., '\x1a'>(from, buf_.get() + size_);
    seen(from, static_cast<std::size_t>(stop - from));
    pos_ = static_cast<std::size_t>(stop - buf_.get());
    if (pos_ < size_) return peek();  // -1 for byte 26
    if (!fill()) return -1;
  }
}

// After a field: a comma is taken, a line end with its other half.
void Files::endField(int stop) {
  if (stop == ',') {
    ++pos_;
  } else if (stop == '\r' || stop == '\n') {
    ++pos_;
    const char pair = stop == '\r' ? '\n' : '\r';
    if (pos_ < size_) {
      if (buf_[pos_] == pair) ++pos_;
    } else {
      // Looked at by the next read: reading on now would move buf_.
      pairedEnd_ = pair;
    }
  }
}

void Files::readFieldInto(std::string& field) {
  if (mode_ != Mode::Input || !more()) {
    field.clear();
    readyToRead();
    return;
  }
  const std::string_view text = readFieldView();
  try {
    if (field.size() == text.size()) {
      std::memcpy(field.data(), text.data(), text.size());
    } else {
      field.assign(text);
    }
  } catch (const std::bad_alloc&) {
    field.clear();
    platform_.raiseError(kOutOfMemory);
  }
}

std::string_view Files::readFieldView() {
  // The usual field: no quote, no leading blank, held whole in buf_.
  if (mode_ == Mode::Input && pairedEnd_ == 0 && pos_ < size_) {
    const char* const data = buf_.get();
    const char* const first = data + pos_;
    if (!blank(*first) && *first != '"' && *first != '\x1a') {
      const char* const stop = fieldStop(first, data + size_);
      if (stop != data + size_ && *stop != '\x1a') {
        const char* last = stop;
        while (last > first && blank(last[-1])) --last;
        pos_ = static_cast<std::size_t>(stop - data);
        endField(*stop);
        return {first, std::min<std::size_t>(static_cast<std::size_t>(last - first), kFieldKeep)};
      }
    }
  }
  if (!readyToRead()) return {};
  int c = peek();
  while (blank(static_cast<char>(c))) {
    ++pos_;
    c = peek();
  }
  if (c == '"') return readQuotedField();
  // The field runs to the next comma or line end, less trailing blanks.
  std::size_t scanned = pos_;
  for (;;) {
    const char* data = buf_.get();
    const char* stop = fieldStop(data + scanned, data + size_);
    if (stop == data + size_) {
      // No stop in what is held: read on, unless the field fills the buffer.
      if (size_ - pos_ == kReadChunk) return readLongField();
      const std::size_t held = size_ - pos_;
      const bool grown = fill();  // moves the held bytes to the front
      scanned = pos_ + held;
      if (grown) continue;
      stop = data + size_;
    }
    const char* first = data + pos_;
    const char* last = stop;
    while (last > first && blank(last[-1])) --last;
    const std::string_view text(first, std::min<std::size_t>(static_cast<std::size_t>(last - first), kFieldKeep));
    pos_ = static_cast<std::size_t>(stop - data);
    endField(peek());
    return text;
  }
}

// A field longer than the buffer: its first kFieldKeep characters are kept
// (less trailing blanks when nothing but blanks follows them), the rest is
// read past.
std::string_view Files::readLongField() {
  held_.assign(buf_.get() + pos_, kFieldKeep);
  bool textAfter = false;
  const auto look = [&](const char* p, std::size_t n) {
    if (!textAfter) textAfter = std::find_if_not(p, p + n, blank) != p + n;
  };
  look(buf_.get() + pos_ + kFieldKeep, size_ - pos_ - kFieldKeep);
  pos_ = size_;
  const int stop = skipUntil<'\n', '\r', ','>(look);
  if (!textAfter) {
    while (!held_.empty() && blank(held_.back())) held_.pop_back();
  }
  endField(stop);
  return held_;
}

// A field in double quotes runs to the closing one; the rest up to the next
// comma or line end is dropped.
std::string_view Files::readQuotedField() {
  ++pos_;
  held_.clear();
  const int close = skipUntil<'"'>([&](const char* p, std::size_t n) {
    held_.append(p, std::min(n, kFieldKeep - held_.size()));
  });
  if (close == '"') {
    ++pos_;
    endField(skipUntil<',', '\r', '\n'>([](const char*, std::size_t) {}));
  }
  return held_;
}

Real Files::readNumber() {
  if (!readyToRead()) return 0;
  try {
    return readNumberField();
  } catch (const std::bad_alloc&) {
    platform_.raiseError(kOutOfMemory);
    return 0;
  }
}

// The field ends at a comma, a line end or a blank; blanks after it are
// read past up to a comma or line end, which is taken too.
Real Files::readNumberField() {
  int c = peek();
  while (blank(static_cast<char>(c))) {
    ++pos_;
    c = peek();
  }
  NumberScan number(digits_);
  while (c != -1 && c != ',' && c != '\r' && c != '\n' && !blank(static_cast<char>(c)) &&
         number.take(static_cast<char>(c))) {
    ++pos_;
    c = peek();
  }
  c = skipUntil<',', '\r', '\n', ' ', '\t'>([](const char*, std::size_t) {});
  if (blank(static_cast<char>(c))) {
    do {
      ++pos_;
      c = peek();
    } while (blank(static_cast<char>(c)));
    if (c != ',' && c != '\r' && c != '\n') c = -1;
  }
  endField(c);
  return number.value();
}

bool Files::atEndSlow() {
  if (mode_ != Mode::Input) {
    if (mode_ == Mode::Closed) platform_.raiseError(kBadFileNumber);
    return true;
  }
  return !more();
}

void Files::close() {
  if (out_) {
    out_->close();
    const bool written = !out_->fail();
    out_.reset();
    std::error_code ec;
    if (written) {
      // A file put in place of another keeps its permission bits.
      std::error_code missing;
      const auto replaced = std::filesystem::status(outPath_, missing);
      if (std::filesystem::exists(replaced)) {
        std::filesystem::permissions(partPath_, replaced.permissions() & std::filesystem::perms::all,
                                     std::filesystem::perm_options::replace, ec);
      }
      if (!ec) std::filesystem::rename(partPath_, outPath_, ec);
    }
    if (!written || ec) {
      std::filesystem::remove(partPath_, ec);
      mode_ = Mode::Closed;
      platform_.raiseError(kPathFileAccessError);
    }
  }
  closeInput();
  mode_ = Mode::Closed;
}

void Files::abandon() {
  if (out_) {
    out_.reset();
    std::error_code ec;
    std::filesystem::remove(partPath_, ec);
  }
  closeInput();
  mode_ = Mode::Closed;
}

void Files::closeInput() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  ended_ = true;
  pos_ = 0;
  size_ = 0;
  pairedEnd_ = 0;
}

Files::~Files() { abandon(); }

}  // namespace wg::console
