/*
 * Tests the console file layer through a fresh Headless harness per case. The harness gives each
 * test its own folder, direct writeFile and readFile, and records error codes and dialog texts.
 * Input cases cover how fields split at commas, line ends, quotes and byte 26, how numbers parse,
 * and fields that straddle read chunks. They also check that overlong fields are cut and that
 * memory stays bounded. Output cases check that a file is replaced whole at close, that permission
 * bits carry over, that names are limited to the folder, and which error each misuse records.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <limits>

#include <sys/stat.h>

#include "console/console.h"
#include "support/file_modes.h"
#include "support/headless.h"

namespace wg::console {
namespace {

using test::modeOf;
using test::UmaskScope;

using test::Headless;

struct FieldCase {
  const char* name;
  std::string bytes;
  // Cases read until atEnd, so this lists every field including empty ones.
  std::vector<std::string> fields;  // every field up to the end of the file
};

TEST(FieldReader, TextFields) {
  // CR, LF, CR LF and LF CR each end one field, so "\r\n\r\n" yields one empty field. A quoted
  // field keeps blanks and commas, runs over line ends and drops the text after its closing quote.
  // Byte 26 ends the file wherever it stands.
  const FieldCase cases[] = {
      {"lines", "Alpha\r\nBeta\r\nGamma\r\n", {"Alpha", "Beta", "Gamma"}},
      {"blanks and tabs", "  \tA b  \t\r\n", {"A b"}},
      {"commas", "a,b\r\nc", {"a", "b", "c"}},
      {"empty between commas", "a,,b", {"a", "", "b"}},
      {"every line end counts once", "x\ry\nz\n\rw\r\n\r\nv", {"x", "y", "z", "w", "", "v"}},
      {"quoted with comma", "\"a, b\" tail,next\r\n", {"a, b", "next"}},
      {"quoted, blanks kept", "  \" q \"  \r\nnext", {" q ", "next"}},
      {"quoted over a line end", "\"multi\r\nline\"x\r\nz", {"multi\r\nline", "z"}},
      {"unterminated quote", "\"open, to the end", {"open, to the end"}},
      {"byte 26 ends the file", "one\r\ntwo\x1a three\r\n", {"one", "two"}},
      {"byte 26 inside a line", "one\x1atwo", {"one"}},
      {"quote inside a field", "ab\"c\r\n", {"ab\"c"}},
      {"no line end at the end", "last", {"last"}},
  };
  for (const auto& c : cases) {
    Headless h;
    h.writeFile("T.DAT", c.bytes);
    ASSERT_TRUE(h.io.files.openInput("T.DAT")) << c.name;
    // The loop stops at 20 fields, so a reader that never reaches the end fails the comparison
    // instead of hanging.
    std::vector<std::string> got;
    while (!h.io.files.atEnd() && got.size() < 20) got.push_back(h.io.files.readField());
    EXPECT_EQ(got, c.fields) << c.name;
    EXPECT_TRUE(h.errors.empty()) << c.name;
    h.io.files.close();
  }
}

TEST(FieldReader, NumericFields) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<Real> numbers;
  };
  // Blanks around a value and before a comma are dropped, and a field that is not a number reads
  // as 0.
  const Case cases[] = {
      {"count line", "  12\r\n", {12}},
      {"blank followed by text", "12 34\r\n", {12, 34}},
      {"commas and trailing blanks", "5,6\r\n 7 \r\n8", {5, 6, 7, 8}},
      {"blanks before a comma", "1  ,2", {1, 2}},
      {"exponent and fraction", "1.5E3,-.25\n", {1500, -0.25f}},
      {"not a number", "abc\r\n", {0}},
  };
  for (const auto& c : cases) {
    Headless h;
    h.writeFile("N.DAT", c.bytes);
    ASSERT_TRUE(h.io.files.openInput("N.DAT")) << c.name;
    std::vector<Real> got;
    while (!h.io.files.atEnd() && got.size() < 20) got.push_back(h.io.files.readNumber());
    EXPECT_EQ(got, c.numbers) << c.name;
    h.io.files.close();
  }
}

TEST(FieldReader, CountThenRecords) {
  Headless h;
  h.writeFile("S.DAT", " 2 \r\n  0101 Alpha   A788899-C\r\n0102 Beta\r\n0103 never read\r\n");
  ASSERT_TRUE(h.io.files.openInput("S.DAT"));
  // The count line's blanks are dropped; the next record loses its leading blanks but keeps its
  // inner ones.
  EXPECT_EQ(h.io.files.readNumber(), 2);
  EXPECT_EQ(h.io.files.readField(), "0101 Alpha   A788899-C");
  EXPECT_EQ(h.io.files.readField(), "0102 Beta");
  h.io.files.close();
  EXPECT_FALSE(h.io.files.isOpen());
}

// Fields of every length around the 16-byte steps of the scan, each stop
// character, trailing blanks; the copy-free read gives the same texts.
TEST(FieldReader, LongFieldsEndAtTheirStop) {
  Headless h;
  std::string bytes;
  std::vector<std::string> fields;
  for (std::size_t length = 0; length <= 40; ++length) {
    for (const char* stop : {",", "\r\n", "\n", "\r"}) {
      std::string field;
      for (std::size_t k = 0; k < length; ++k) field += static_cast<char>('a' + k % 26);
      fields.push_back(field);
      // There are 41 lengths and 4 stops, giving 164 fields. Every third length, starting at 0,
      // also carries blank, tab, blank before its stop, and the reader must drop these.
      bytes += field + (length % 3 == 0 ? " \t " : "") + stop;
    }
  }
  h.writeFile("L.DAT", bytes);
  // The same file is read twice, once copying each field and once through the view, which is
  // copied here before the next read.
  for (bool view : {false, true}) {
    ASSERT_TRUE(h.io.files.openInput("L.DAT"));
    std::vector<std::string> got;
    // One field beyond the expected count is allowed, so an extra field shows as a mismatch rather
    // than an endless loop.
    while (!h.io.files.atEnd() && got.size() < fields.size() + 1) {
      got.push_back(view ? std::string(h.io.files.readFieldView()) : h.io.files.readField());
    }
    EXPECT_EQ(got, fields) << (view ? "view" : "copy");
    h.io.files.close();
  }
  EXPECT_TRUE(h.errors.empty());
}

// A file read after a longer one holds its own bytes only.
TEST(FieldReader, AShorterFileAfterALongerOne) {
  Headless h;
  // 300-byte fields make the first file's buffer longer than all of SHORT.DAT, so any leftover x
  // or y would appear in its fields.
  h.writeFile("LONG.DAT", std::string(300, 'x') + "\r\n" + std::string(300, 'y') + "\r\n");
  h.writeFile("SHORT.DAT", "ab\r\n\"quoted\"");
  ASSERT_TRUE(h.io.files.openInput("LONG.DAT"));
  EXPECT_EQ(h.io.files.readField(), std::string(300, 'x'));
  h.io.files.close();
  ASSERT_TRUE(h.io.files.openInput("SHORT.DAT"));
  EXPECT_EQ(h.io.files.readField(), "ab");
  EXPECT_EQ(h.io.files.readFieldView(), "quoted");
  EXPECT_TRUE(h.io.files.atEnd());
  // Reading at the end gives an empty view and records one kInputPastEnd, the only error in this
  // test.
  EXPECT_EQ(h.io.files.readFieldView(), "");
  EXPECT_EQ(h.errors, std::vector<int>{kInputPastEnd});
  h.io.files.close();
}

TEST(Files, InputPastEndIsError62) {
  Headless h;
  h.writeFile("S.DAT", "3\r\nonly\r\n");
  ASSERT_TRUE(h.io.files.openInput("S.DAT"));
  EXPECT_EQ(h.io.files.readNumber(), 3);
  EXPECT_EQ(h.io.files.readField(), "only");
  EXPECT_TRUE(h.errors.empty());
  // Past the end a text field reads as empty and a number as 0. Each read adds one error but still
  // returns.
  EXPECT_EQ(h.io.files.readField(), "");
  EXPECT_EQ(h.io.files.readNumber(), 0);
  EXPECT_EQ(h.errors, (std::vector<int>{kInputPastEnd, kInputPastEnd}));
  EXPECT_EQ(h.dialogTexts[0], "Line: 0 (in main module)\nInput past end of file\nContinue?");
}

TEST(Files, MissingFileIsError53) {
  Headless h;
  EXPECT_FALSE(h.io.files.openInput("Nowhere.DAT"));
  EXPECT_FALSE(h.io.files.isOpen());
  EXPECT_EQ(h.errors, std::vector<int>{kFileNotFound});
  EXPECT_EQ(h.dialogTexts[0], "Line: 0 (in main module)\nFile not found\nContinue?");
}

TEST(Files, NoAnswerEndsTheProgram) {
  Headless h;
  // A false answer to the Continue? dialog turns the failed open into an EndProgram exception.
  h.dialogAnswers.push_back(false);
  EXPECT_THROW(h.io.files.openInput("Nowhere.DAT"), EndProgram);
}

TEST(Files, WriteCreatesAndTruncatesWithCrLf) {
  Headless h;
  h.writeFile("Out.rtf", "old content that is longer");
  ASSERT_TRUE(h.io.files.openOutput("Out.rtf"));
  h.io.files.write("A");
  // write adds no line end. writeLine adds CR LF and passes byte 0xB0 through unchanged. The
  // shorter new content replaces the longer old file completely.
  h.io.files.writeLine("B\xB0");
  h.io.files.writeLine();
  h.io.files.close();
  EXPECT_EQ(h.readFile("Out.rtf"), "AB\xB0\r\n\r\n");
  EXPECT_TRUE(h.errors.empty());
}

TEST(Files, AnOutputFileAppearsWholeWhenClosed) {
  Headless h;
  h.writeFile("Out.rtf", "the last report\r\n");
  ASSERT_TRUE(h.io.files.openOutput("Out.rtf"));
  h.io.files.writeLine("half of a new");
  // Until it is closed the file on disk is still the old one.
  EXPECT_EQ(h.readFile("Out.rtf"), "the last report\r\n");
  // The program ends while writing: the unfinished file is dropped.
  h.io.files.abandon();
  EXPECT_EQ(h.readFile("Out.rtf"), "the last report\r\n");
  // abandon leaves no unfinished file behind: the folder holds only Out.rtf.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(h.folder), std::filesystem::directory_iterator()), 1);

  ASSERT_TRUE(h.io.files.openOutput("Out.rtf"));
  h.io.files.writeLine("a whole new report");
  h.io.files.close();
  EXPECT_EQ(h.readFile("Out.rtf"), "a whole new report\r\n");
  EXPECT_TRUE(h.errors.empty());
}

// A file put in place of another keeps the permission bits of the one it
// replaces; a new one gets 0666 less the creation mask, even where an
// unfinished part file of an earlier run is left over.
TEST(Files, PermissionBitsOfTheWrittenFile) {
  struct Case {
    const char* name;
    const char* file;
    mode_t before;  // 0: no file yet
    mode_t mask;
    mode_t after;
    bool stalePart = false;
  };
  // A new file gets 0666 with the mask bits cleared, so mask 027 gives 0640. An existing file's
  // bits carry over whatever the mask, except the set-id and sticky bits, so 07644 becomes 0644.
  const Case cases[] = {
      {"new, mask 022", "Out.rtf", 0, 022, 0644},
      {"new, mask 027", "Out.rtf", 0, 027, 0640},
      {"new, mask 077", "Worldlist.txt", 0, 077, 0600},
      {"new, no mask", "Worldlist.txt", 0, 0, 0666},
      {"new over a stale part file", "Out.rtf", 0, 022, 0644, true},
      {"0640 kept", "Out.rtf", 0640, 022, 0640},
      {"0640 world list kept", "Worldlist.txt", 0640, 0, 0640},
      {"0600 kept under no mask", "Out.rtf", 0600, 0, 0600},
      {"0666 kept under mask 077", "Worldlist.txt", 0666, 077, 0666},
      {"0755 kept", "Out.rtf", 0755, 022, 0755},
      {"set-id and sticky bits not carried", "Out.rtf", 07644, 022, 0644},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Headless h;
    const auto path = h.folder / c.file;
    if (c.before != 0) {
      h.writeFile(c.file, "an earlier one\r\n");
      ASSERT_EQ(::chmod(path.c_str(), c.before), 0);
    }
    // A leftover ".Out.rtf.part" beside the target, owned 0600, must not lend its bits to the new
    // file and must be gone after close.
    const auto part = h.folder / ("." + std::string(c.file) + ".part");
    if (c.stalePart) {
      h.writeFile(part.filename().string(), "left over from a run that was killed");
      ASSERT_EQ(::chmod(part.c_str(), 0600), 0);
    }
    {
      // The mask is in force from the open through the close.
      UmaskScope mask(c.mask);
      ASSERT_TRUE(h.io.files.openOutput(c.file));
      h.io.files.writeLine("the new one");
      h.io.files.close();
    }
    EXPECT_EQ(h.readFile(c.file), "the new one\r\n");
    EXPECT_EQ(modeOf(path), c.after) << std::oct << modeOf(path) << " instead of " << c.after;
    EXPECT_FALSE(std::filesystem::exists(part));
    EXPECT_TRUE(h.errors.empty());
  }
}

TEST(Files, AFolderInTheWayIsError75AtTheOpen) {
  Headless h;
  // A folder with the output's name makes the open itself fail, before anything is written.
  std::filesystem::create_directory(h.folder / "Out.rtf");
  EXPECT_FALSE(h.io.files.openOutput("Out.rtf"));
  EXPECT_EQ(h.errors, std::vector<int>{kPathFileAccessError});
}

TEST(Files, NamesResolveInTheFolderOnly) {
  Headless h;
  // A parent step, a path separator or an empty name is refused with kBadFileNameError, and
  // nothing is created outside the folder.
  EXPECT_FALSE(h.io.files.openOutput("../escape.rtf"));
  EXPECT_FALSE(h.io.files.openOutput("sub/x.rtf"));
  EXPECT_FALSE(h.io.files.openInput(""));
  EXPECT_EQ(h.errors, (std::vector<int>{kBadFileNameError, kBadFileNameError, kBadFileNameError}));
  EXPECT_FALSE(std::filesystem::exists(h.folder.parent_path() / "escape.rtf"));
  // Blanks and dots inside a name are fine.
  EXPECT_TRUE(h.io.files.openOutput("0101 Alpha  A788899-C.rtf"));
  h.io.files.close();
  EXPECT_TRUE(h.fileExists("0101 Alpha  A788899-C.rtf"));
}

TEST(Files, WrongModeAndDoubleOpen) {
  Headless h;
  // Errors come in call order: a write and a read with no file open, a write to an input file,
  // then a second open while one is open. The input file stays readable afterwards.
  h.io.files.writeLine("x");  // nothing open
  h.io.files.readField();
  h.writeFile("A.DAT", "a\r\n");
  ASSERT_TRUE(h.io.files.openInput("A.DAT"));
  h.io.files.writeLine("x");               // open for input
  EXPECT_FALSE(h.io.files.openOutput("B"));  // file 1 already open
  EXPECT_EQ(h.io.files.readField(), "a");
  EXPECT_EQ(h.errors, (std::vector<int>{kBadFileNumber, kBadFileNumber, kBadFileMode, kFileAlreadyOpen}));
}

// Fields around the chunk boundaries of the reader: a line end pair split
// over two chunks still counts once.
TEST(FieldReader, FieldsAcrossChunkBoundaries) {
  const std::size_t chunk = Files::kReadChunk;
  struct Case {
    const char* name;
    std::size_t firstLength;  // the first field ends here, the stop follows
    const char* stop;
  };
  const Case cases[] = {
      {"CR LF split over the boundary", chunk - 1, "\r\n"},
      {"LF CR split over the boundary", chunk - 1, "\n\r"},
      {"CR LF just before it", chunk - 2, "\r\n"},
      {"CR LF just after it", chunk, "\r\n"},
      {"comma at its last byte", chunk - 1, ","},
      {"comma at the next chunk's first byte", chunk, ","},
  };
  // Lines of 100 bytes up to shortly before the boundary.
  const std::string line(98, 'x');
  // Each filler line is 100 bytes, 98 x's plus CR LF, and the lines end between 300 and 400 bytes
  // before the boundary. The first field is padded so that its stop starts at offset firstLength.
  // With chunk - 1, a two-byte stop straddles both chunks.
  const std::size_t lines = (chunk - 300) / 100;
  std::string filler;
  for (std::size_t k = 0; k < lines; ++k) filler += line + "\r\n";
  for (const auto& c : cases) {
    Headless h;
    const std::string first(c.firstLength - filler.size(), 'a');
    h.writeFile("B.DAT", filler + first + c.stop + "second field\r\nthird");
    ASSERT_TRUE(h.io.files.openInput("B.DAT")) << c.name;
    std::vector<std::string> got;
    while (!h.io.files.atEnd() && got.size() < lines + 5) got.push_back(h.io.files.readField());
    std::vector<std::string> expected(lines, line);
    expected.insert(expected.end(), {first, "second field", "third"});
    // The filler lines must come back intact, followed by the padded field and the two after it.
    EXPECT_TRUE(got == expected) << c.name;
    EXPECT_TRUE(h.errors.empty()) << c.name;
    h.io.files.close();
  }
}

// A text field keeps its first kFieldKeep characters (less trailing blanks
// when only blanks follow them); the rest is read past and the next field
// is read as usual.
TEST(FieldReader, LongTextFieldsKeepTheirFirstPart) {
  const std::size_t keep = Files::kFieldKeep;
  // The huge length spans more than three read chunks, so skipping the rest of a field crosses
  // several buffer refills.
  const std::size_t huge = 3 * Files::kReadChunk + 7;
  std::string pattern;
  for (std::size_t k = 0; pattern.size() < huge; ++k) pattern += static_cast<char>('a' + k % 26);
  struct Case {
    const char* name;
    std::string field;  // as written, followed by CR LF and "next"
    std::string kept;
  };
  // In "blanks then text" the blanks are not trailing because z follows them, so the kept part is
  // the ten letters padded with blanks up to kFieldKeep. The quoted case also drops the text after
  // its closing quote.
  const Case cases[] = {
      {"just the kept length", pattern.substr(0, keep), pattern.substr(0, keep)},
      {"one more than kept", pattern.substr(0, keep + 1), pattern.substr(0, keep)},
      {"longer than the buffer", pattern.substr(0, huge), pattern.substr(0, keep)},
      {"blanks after ten characters", pattern.substr(0, 10) + std::string(huge, ' '), pattern.substr(0, 10)},
      {"blanks then text", pattern.substr(0, 10) + std::string(huge, ' ') + "z",
       pattern.substr(0, 10) + std::string(keep - 10, ' ')},
      {"quoted", "\"" + pattern.substr(0, huge) + "\" dropped", pattern.substr(0, keep)},
  };
  for (const auto& c : cases) {
    Headless h;
    h.writeFile("L.DAT", c.field + "\r\nnext");
    ASSERT_TRUE(h.io.files.openInput("L.DAT")) << c.name;
    EXPECT_TRUE(h.io.files.readFieldView() == c.kept) << c.name;
    EXPECT_EQ(h.io.files.readField(), "next") << c.name;
    EXPECT_TRUE(h.io.files.atEnd()) << c.name;
    EXPECT_TRUE(h.errors.empty()) << c.name;
    h.io.files.close();
  }
}

// A numeric field of any length reads as the platform's conversion reads the
// whole field.
TEST(FieldReader, LongNumericFieldsReadAsTheWholeField) {
  struct Case {
    const char* name;
    std::string field;
    Real value;
  };
  const std::string zeros(30000, '0');
  const std::string threes(25000, '3');
  // One followed by 30000 zeros overflows to infinity, and with E-30000 it is exactly 1. An
  // exponent without digits is ignored, and text inside the digits ends the number.
  const Case cases[] = {
      {"thirty thousand digits", "1" + zeros, std::numeric_limits<Real>::infinity()},
      {"shifted back by the exponent", "1" + zeros + "E-30000", 1},
      {"small fraction shifted up", "." + zeros + "1E30005", 10000},
      {"repeating digits", threes + "E-24999", 3.3333333f},
      {"negative, fraction beyond the kept digits", "-" + threes + "." + threes + "E-24999", -3.3333333f},
      {"tie of two reals decided far out", "16777217." + zeros + "1", 16777216},
      {"zeros only", "-" + zeros, -0.0f},
      {"text after the number", "12" + zeros + "x" + zeros + "E5", std::numeric_limits<Real>::infinity()},
      {"exponent without digits", "25E+", 25},
      {"huge exponent", "1E" + zeros + "99999999999999999999", std::numeric_limits<Real>::infinity()},
      {"tiny", "1E-" + zeros + "99999999999999999999", 0},
  };
  for (const auto& c : cases) {
    Headless h;
    h.writeFile("N.DAT", c.field + ",7\r\n");
    ASSERT_TRUE(h.io.files.openInput("N.DAT")) << c.name;
    const Real got = h.io.files.readNumber();
    // Each result is checked against the stored textValue of the whole text and against the
    // literal. signbit tells -0 from 0 in the all-zeros case.
    EXPECT_EQ(got, store(textValue(c.field))) << c.name;
    EXPECT_EQ(got, c.value) << c.name;
    EXPECT_EQ(std::signbit(got), std::signbit(c.value)) << c.name;
    // Reading 7 next shows that the whole long field was read past.
    EXPECT_EQ(h.io.files.readNumber(), 7) << c.name;
    EXPECT_TRUE(h.io.files.atEnd()) << c.name;
    h.io.files.close();
  }
}

namespace {

// The peak resident memory of this process, in bytes.
long peakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // ru_maxrss is taken as kilobytes here, hence the factor of 1024.
  return usage.ru_maxrss * 1024L;
}

// A sparse file: head, then zero bytes up to tailAt, then tail.
void writeSparse(const std::filesystem::path& path, const std::string& head, off_t tailAt, const std::string& tail) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, head.data(), head.size()), static_cast<ssize_t>(head.size()));
  // ftruncate extends the file with zeros that are never written, and pwrite places the tail at
  // tailAt.
  ASSERT_EQ(::ftruncate(fd, tailAt), 0);
  ASSERT_EQ(::pwrite(fd, tail.data(), tail.size(), tailAt), static_cast<ssize_t>(tail.size()));
  ::close(fd);
}

}  // namespace

// Two gigabytes of zero bytes in one record and in one numeric field: memory
// does not grow with the file or the field.
TEST(FieldReader, MemoryStaysBoundedOnAHugeSparseFile) {
  Headless h;
  constexpr off_t kMiB = 1L << 20;
  // HUGE.DAT holds a count, then one record of about 1.5 GiB of zero bytes ending in CR LF, then a
  // last record. COUNT.DAT starts with 512 MiB of zeros as one numeric field before ",5".
  writeSparse(h.folder / "HUGE.DAT", "2\r\n", 1536 * kMiB, "\r\nlast record\r\n");
  writeSparse(h.folder / "COUNT.DAT", "", 512 * kMiB, ",5\r\n");
  const long before = peakResidentBytes();

  ASSERT_TRUE(h.io.files.openInput("HUGE.DAT"));
  EXPECT_EQ(h.io.files.readNumber(), 2);
  // Only the first kFieldKeep zero bytes of the giant record are kept.
  EXPECT_TRUE(h.io.files.readFieldView() == std::string(Files::kFieldKeep, '\0'));
  EXPECT_EQ(h.io.files.readField(), "last record");
  EXPECT_TRUE(h.io.files.atEnd());
  h.io.files.close();

  ASSERT_TRUE(h.io.files.openInput("COUNT.DAT"));
  // The long run of zero bytes reads as the number 0.
  EXPECT_EQ(h.io.files.readNumber(), 0);
  EXPECT_EQ(h.io.files.readNumber(), 5);
  EXPECT_TRUE(h.io.files.atEnd());
  h.io.files.close();

  EXPECT_TRUE(h.errors.empty());
  // Across both files, peak resident memory may grow by less than 4 MiB.
  EXPECT_LT(peakResidentBytes() - before, 4L << 20);
}

// Thirty-two million digits in one numeric field.
TEST(FieldReader, MemoryStaysBoundedOnAHugeNumericField) {
  Headless h;
  h.writeFile("DIGITS.DAT", std::string(32L << 20, '9') + "\r\n");
  const long before = peakResidentBytes();
  ASSERT_TRUE(h.io.files.openInput("DIGITS.DAT"));
  // 32 MiB of nines overflow to infinity, while memory again grows by under 4 MiB.
  EXPECT_EQ(h.io.files.readNumber(), std::numeric_limits<Real>::infinity());
  EXPECT_TRUE(h.io.files.atEnd());
  h.io.files.close();
  EXPECT_LT(peakResidentBytes() - before, 4L << 20);
}

}  // namespace
}  // namespace wg::console
