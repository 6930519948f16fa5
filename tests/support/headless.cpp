/*
 * Builds the headless test harness around a console::Platform. Construction makes a fresh
 * temporary folder and points the platform's files at it. It fixes the clock at 12 * 3600 seconds,
 * answers error dialogs from dialogAnswers while recording their codes and texts, and installs the
 * platform as current; destruction undoes this. The file helpers all resolve names against that
 * folder, and crlfLines splits written bytes into lines.
 */
#include "support/headless.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <random>
#include <unistd.h>

namespace wg::test {

namespace {
// Retries until create_directory reports a newly made folder. The process id, a per-process
// counter and a random number keep names apart, and a name that already exists just loops.
std::filesystem::path makeTempFolder() {
  static std::atomic<unsigned> counter{0};
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  for (;;) {
    auto dir = base / ("wg-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                       std::to_string(rd() % 100000));
    if (std::filesystem::create_directory(dir)) return dir;
  }
}
}  // namespace

Headless::Headless() : folder(makeTempFolder()) {
  io.files.setFolder(folder);
  io.clock.setFixed(12 * 3600.0);
  io.setErrorDialog([this](int code, const std::string&, const std::string& text) {
    errors.push_back(code);
    dialogTexts.push_back(text);
    if (dialogAnswers.empty()) return true;
    bool answer = dialogAnswers.front();
    dialogAnswers.pop_front();
    return answer;
  });
  io.keyboard.setStarvedHandler([] { throw console::EndProgram{0}; });
  console::setCurrentPlatform(&io);
}

Headless::~Headless() {
  io.files.close();
  // Clears the current platform only if this harness still holds it, so a platform installed later
  // by someone else is left in place.
  if (&console::currentPlatform() == &io) console::setCurrentPlatform(nullptr);
  // The error_code overloads keep a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

std::string Headless::screenRow(int row) const { return io.screen.rowTextTrimmed(row); }

std::string Headless::readFile(const std::string& name) const {
  std::ifstream in(folder / name, std::ios::binary);
  if (!in) return {};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Headless::writeFile(const std::string& name, const std::string& bytes) const {
  std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool Headless::fileExists(const std::string& name) const { return std::filesystem::exists(folder / name); }

void Headless::copyDataFiles() const {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(WG_DATA_DIR, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".DAT") {
      std::filesystem::copy_file(entry.path(), folder / entry.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
}

// For example, a\r\nb gives "a" and "b<no line end>", a\r\n gives just "a", and an empty string
// gives no lines.
std::vector<std::string> crlfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start) + "<no line end>");
  return lines;
}

}  // namespace wg::test
