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
  std::string readField();  // one text field (error 62 past the end)
  void readFieldInto(std::string& field);  // the same, into an existing text
  // The same without a copy: valid until the next read or close.
  std::string_view readFieldView();
  Real readNumber();        // one numeric field (error 62 past the end)
  bool atEnd();
  // Closing an output file puts it in place of any file of its name, with
  // that file's permission bits; one never closed (the program ended while
  // writing it) is dropped, so a file on disk is always complete.
  void close();
  void abandon();
  ~Files();

 private:
  int get();
  int peek();
  bool mayOpen(std::string_view name);
  bool readyToRead();
  void skipLineEnd();
  class Platform& platform_;
  std::filesystem::path folder_;
  std::string data_;      // input file contents, then spare room
  std::size_t size_ = 0;  // length of the contents
  std::string quoted_;    // the last quoted field
  std::size_t pos_ = 0;
  std::unique_ptr<std::ofstream> out_;
  std::filesystem::path outPath_;   // where the output file goes when it is closed
  std::filesystem::path partPath_;  // where it is written until then
  enum class Mode { Closed, Input, Output } mode_ = Mode::Closed;
};

}  // namespace wg::console
