#include "console/files.h"

#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <bit>
#include <iterator>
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
  if (size > 0) {
    // The buffer only grows: it is reused from file to file.
    const auto want = static_cast<std::size_t>(size);
    if (data_.size() < want) data_.resize(want);
    in.read(data_.data(), static_cast<std::streamsize>(want));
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

int Files::get() { return pos_ < size_ ? static_cast<unsigned char>(data_[pos_++]) : -1; }

int Files::peek() { return pos_ < size_ ? static_cast<unsigned char>(data_[pos_]) : -1; }

// CR, LF, CR LF and LF CR each count as one line end.
void Files::skipLineEnd() {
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

std::string_view Files::readFieldView() {
  if (!readyToRead()) return {};
  const char* const data = data_.data();
  const char* const end = data + size_;
  const char* p = data + pos_;
  while (p < end && (*p == ' ' || *p == '\t')) ++p;
  pos_ = static_cast<std::size_t>(p - data);
  std::string_view text;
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
  if (peek() == ',') {
    get();
  } else if (peek() == '\r' || peek() == '\n') {
    skipLineEnd();
  }
  return text;
}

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

bool Files::atEnd() {
  if (mode_ != Mode::Input) {
    if (mode_ == Mode::Closed) platform_.raiseError(kBadFileNumber);
    return true;
  }
  return pos_ >= size_;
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
  size_ = 0;
  pos_ = 0;
  mode_ = Mode::Closed;
}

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

}  // namespace wg::console
