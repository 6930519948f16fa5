// Sequential text files on file number 1, in the program's folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "console/numbers.h"

namespace wg::console {

class Platform;

// The folder of the running executable (the current folder when unknown).
std::filesystem::path programFolder();

// Sequential text files, file number 1, in the program's folder.
class Files {
 public:
  explicit Files(class Platform& platform);
  void setFolder(std::filesystem::path folder);
  const std::filesystem::path& folder() const;

  bool openInput(std::string_view name);   // error 53 when missing; false then
  // Created or truncated; a file there that this user may not write is
  // error 75 and stays as it is.
  bool openOutput(std::string_view name);
  bool isOpen() const;
  void write(std::string_view text);       // without line end
  void writeLine(std::string_view text = {});  // with CR LF
  // One text field (error 62 past the end). A field keeps at most
  // kFieldKeep characters; the rest of a longer one is read past.
  std::string readField();
  void readFieldInto(std::string& field);  // the same, into an existing text
  // The same without a copy: valid until the next read or close.
  std::string_view readFieldView();
  Real readNumber();        // one numeric field (error 62 past the end)
  bool atEnd() { return !(mode_ == Mode::Input && held()) && atEndSlow(); }

  // An input file is read in chunks of kReadChunk bytes through one buffer
  // kept from file to file.
  static constexpr std::size_t kReadChunk = 128 * 1024;
  static constexpr std::size_t kFieldKeep = 16 * 1024;
  static_assert(kFieldKeep < kReadChunk);
  // Closing an output file puts it in place of any file of its name, with
  // that file's permission bits; one never closed (the program ended while
  // writing it) is dropped, so a file on disk is always complete.
  void close();
  void abandon();
  ~Files();

 private:
  bool mayOpen(std::string_view name);
  // Input side.
  bool fill();
  int peek();
  // A byte ready in buf_ that is not byte 26.
  bool held() const { return pairedEnd_ == 0 && pos_ < size_ && buf_[pos_] != '\x1a'; }
  bool more() { return held() || moreSlow(); }
  bool moreSlow();
  bool atEndSlow();
  bool readyToRead();
  template <char... Stops, typename Seen>
  int skipUntil(Seen seen);
  void endField(int stop);
  std::string_view readLongField();
  std::string_view readQuotedField();
  Real readNumberField();
  void closeInput();
  class Platform& platform_;
  std::filesystem::path folder_;
  int fd_ = -1;                  // the input file
  bool ended_ = true;            // nothing more to read from it
  std::unique_ptr<char[]> buf_;  // kReadChunk bytes, read ahead
  std::size_t pos_ = 0;          // next byte of buf_
  std::size_t size_ = 0;         // bytes held in buf_
  char pairedEnd_ = 0;           // a line end whose other half may follow
  std::string held_;             // a field that is not in buf_ as it stands
  std::string digits_;           // significant digits of a numeric field
  std::unique_ptr<std::ofstream> out_;
  std::filesystem::path outPath_;   // where the output file goes when it is closed
  std::filesystem::path partPath_;  // where it is written until then
  enum class Mode { Closed, Input, Output } mode_ = Mode::Closed;
};

}  // namespace wg::console
