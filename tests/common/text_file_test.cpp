#include "common/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "support/fifo_wait.h"

namespace pellmark {
namespace {

class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/pellmark-text-file-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    for (const std::string& path : written_) std::remove(path.c_str());
    rmdir(dir_.c_str());
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    written_.push_back(path);
    return path;
  }

  std::string dir_;
  std::vector<std::string> written_;
};

TEST_F(TextFileTest, DropsEveryKindOfLineBreak) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string expected;
  };
  const Case cases[] = {
      {"lf", "<r>\n  <b/>\n</r>\n", "<r>  <b/></r>"},
      {"crlf", "<r>\r\n  <b/>\r\n</r>\r\n", "<r>  <b/></r>"},
      {"lone cr", "<r>\r  <b/>\r</r>", "<r>  <b/></r>"},
      {"mixed and doubled", "a\r\n\r\nb\n\rc\r\r\nd", "abcd"},
      {"only breaks", "\r\n\n\r", ""},
      {"empty", "", ""},
      {"no final break", "x\ny", "xy"},
      {"other bytes pass unchanged",
       std::string("\t\v\f\0\xc3\xa9 \x7f", 9), std::string("\t\v\f\0\xc3\xa9 \x7f", 9)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = "stale";
    std::string error;
    EXPECT_TRUE(ReadTextFile(Write("case.txt", c.bytes), &text, &error));
    EXPECT_EQ(text, c.expected);
    EXPECT_EQ(error, "");
  }
}

// A UTF-16 file reads as its UTF-8 text. U+0D0A is written 0A 0D in
// little-endian UTF-16: dropping break bytes before converting would cut it.
TEST_F(TextFileTest, ReadsUtf16WithMarkAsUtf8) {
  const std::string bytes("\xFF\xFE<\0r\0>\0\x0A\x0D\r\0\n\0<\0/\0r\0>\0", 22);
  std::string text, error;
  EXPECT_TRUE(ReadTextFile(Write("wide.xml", bytes), &text, &error));
  EXPECT_EQ(text, "<r>\xE0\xB4\x8A</r>");
}

// Breaks are found sixteen bytes at a time; they must vanish wherever they
// fall in such a group, alone, doubled or next to each other.
TEST(DropLineBreaksTest, DropsBreaksAtEveryOffset) {
  const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN";
  for (const std::string breaks : {"\n", "\r\n", "\r", "\n\n\r\r"}) {
    for (size_t first = 0; first <= letters.size(); ++first) {
      for (size_t second : {first, first + 1, first + 15, first + 16, first + 17}) {
        if (second > letters.size()) continue;
        std::string text = letters.substr(0, first) + breaks +
                           letters.substr(first, second - first) + breaks +
                           letters.substr(second);
        SCOPED_TRACE(testing::Message() << "first " << first << " second "
                                        << second << " breaks " << breaks.size());
        DropLineBreaks(&text);
        ASSERT_EQ(text, letters);
      }
    }
  }
}

TEST_F(TextFileTest, ReadsAFileLargerThanOneReadBuffer) {
  std::string line(1000, 'x');
  std::string bytes;
  for (int i = 0; i < 300; ++i) bytes += line + "\r\n";
  std::string text, error;
  ASSERT_TRUE(ReadTextFile(Write("big.txt", bytes), &text, &error));
  EXPECT_EQ(text, std::string(300000, 'x'));
}

// The file is read in pieces; a CR LF pair may be split between two, and a
// piece may end or start with a break.
TEST_F(TextFileTest, BreaksAtThePieceBoundariesOfALargeFile) {
  constexpr size_t kPiece = 256 * 1024;
  for (size_t before : {kPiece - 2, kPiece - 1, kPiece, kPiece + 1}) {
    SCOPED_TRACE(before);
    std::string bytes = std::string(before, 'x') + "\r\n" + "yz\r" +
                        std::string(kPiece, 'w') + "\n";
    std::string text, error;
    ASSERT_TRUE(ReadTextFile(Write("pieces.txt", bytes), &text, &error));
    EXPECT_EQ(text, std::string(before, 'x') + "yz" + std::string(kPiece, 'w'));
  }
}

TEST_F(TextFileTest, FailureNamesThePathAndTheReason) {
  struct Case {
    const char* name;
    std::string path;
    std::string expected_error;
  };
  const Case cases[] = {
      {"missing", dir_ + "/absent.xml",
       "cannot read '" + dir_ + "/absent.xml': No such file or directory"},
      {"directory", dir_, "cannot read '" + dir_ + "': Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = "stale";
    std::string error;
    EXPECT_FALSE(ReadTextFile(c.path, &text, &error));
    EXPECT_EQ(text, "");
    EXPECT_EQ(error, c.expected_error);
  }
}

TEST_F(TextFileTest, APipeIsRefusedWithoutWaitingForAWriter) {
  const std::string fifo = dir_ + "/pipe.xml";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  written_.push_back(fifo);
  bool read = true;
  std::string text = "stale";
  std::string error;
  EXPECT_TRUE(testing_files::ReturnsWithoutAWriter(
      fifo, [&] { read = ReadTextFile(fifo, &text, &error); }));
  EXPECT_FALSE(read);
  EXPECT_EQ(text, "");
  EXPECT_EQ(error, "cannot read '" + fifo + "': not a regular file");
}

}  // namespace
}  // namespace pellmark
