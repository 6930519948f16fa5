// File permission helpers for tests of output files.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "support/headless.h"

namespace wg::test {

// Sets the file creation mask for one scope.
class UmaskScope {
 public:
  explicit UmaskScope(mode_t mask) : old_(::umask(mask)) {}
  ~UmaskScope() { ::umask(old_); }
  UmaskScope(const UmaskScope&) = delete;
  UmaskScope& operator=(const UmaskScope&) = delete;

 private:
  mode_t old_;
};

// The permission bits of a file, 0 when it is missing.
inline mode_t modeOf(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

// Tests of read-only files mean nothing where such a file can be opened for
// writing (as root).
inline void requirePermissions(const Headless& h) {
  const auto probe = h.folder / "probe";
  h.writeFile("probe", "x");
  ASSERT_EQ(::chmod(probe.c_str(), 0444), 0);
  const int fd = ::open(probe.c_str(), O_WRONLY);
  if (fd >= 0) ::close(fd);
  std::filesystem::remove(probe);
  ASSERT_LT(fd, 0) << "a read-only file opens for writing here (run as root?): "
                      "run this test through tests/program/run_unprivileged.sh";
}

}  // namespace wg::test
