// The question paper as a person gets it: printed to PDF by pellmark-cli
// under the test's X server, read back as text (pdftotext) and as a
// picture (pdftoppm).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gui/gui_run.h"
#include "support/command_run.h"
#include "support/scratch_folder.h"

namespace pellmark {
namespace {

const std::string kPaperFixtures = std::string(PELLMARK_FIXTURES) + "/paper";

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class PaperPdfTest : public ::testing::Test {
 protected:
  CommandRun Print(const std::string& arguments) const {
    return RunCommand(std::string(PELLMARK_CLI) + " print " + arguments);
  }

  // The text of each page of the PDF, in order.
  std::vector<std::string> PagesOf(const std::string& pdf) const {
    const CommandRun text = RunCommand("pdftotext -layout " + ShellQuote(pdf) + " -");
    EXPECT_EQ(text.status, 0) << text.err;
    std::vector<std::string> pages;
    std::istringstream in(text.out);
    std::string page;
    // pdftotext ends every page with a form feed.
    while (std::getline(in, page, '\f')) pages.push_back(page);
    if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos)
      pages.pop_back();
    return pages;
  }

  testing_files::ScratchFolder scratch_;
  const std::string pdf_ = scratch_.path() + "/paper.pdf";
};

// A page of the PDF drawn at 36 dots an inch, as an RGB picture.
struct Picture {
  int width = 0;
  int height = 0;
  std::string rgb;

  // Pixels near `r, g, b`.
  int CountNear(int r, int g, int b) const {
    int count = 0;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
      const auto near = [](unsigned char value, int wanted) { return std::abs(value - wanted) < 40; };
      if (near(rgb[i], r) && near(rgb[i + 1], g) && near(rgb[i + 2], b)) ++count;
    }
    return count;
  }
};

Picture DrawPage(const std::string& pdf, int page, const std::string& folder) {
  const std::string prefix = folder + "/page";
  const std::string number = std::to_string(page);
  const CommandRun run = RunCommand("pdftoppm -r 36 -singlefile -f " + number + " -l " + number +
                                    " " + ShellQuote(pdf) + " " + ShellQuote(prefix));
  EXPECT_EQ(run.status, 0) << run.err;
  std::ifstream in(prefix + ".ppm", std::ios::binary);
  Picture picture;
  std::string magic;
  int depth = 0;
  in >> magic >> picture.width >> picture.height >> depth;
  in.get();
  EXPECT_EQ(magic, "P6");
  picture.rgb.assign(std::istreambuf_iterator<char>(in), {});
  EXPECT_EQ(picture.rgb.size(), static_cast<size_t>(picture.width) * picture.height * 3);
  return picture;
}

TEST_F(PaperPdfTest, EachItemOnAPageOfItsOwnWholeWithItsPicture) {
  const CommandRun run = Print(ShellQuote(kPaperFixtures + "/three-questions.xml") + " " +
                               ShellQuote(pdf_));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> pages = PagesOf(pdf_);
  ASSERT_EQ(pages.size(), 3u);
  struct Expected {
    const char* heading;
    const char* first;
    const char* last;
  };
  const Expected items[] = {
      {"1. Capitals", "Which city is the capital of France?", "End of the capitals question."},
      {"2. Oceans", "Name the largest ocean.", "End of the oceans question."},
      {"3. Rivers", "Which of these rivers", "End of the rivers question."},
  };
  for (size_t page = 0; page < pages.size(); ++page) {
    for (size_t item = 0; item < 3; ++item) {
      // An item's beginning and end on the same page, and on no other.
      for (const char* part : {items[item].heading, items[item].first, items[item].last}) {
        EXPECT_EQ(Has(pages[page], part), page == item) << "page " << page + 1 << ": " << part;
      }
    }
    for (const char* answer : {"Feedback", "Solution", "Submit"}) {
      EXPECT_FALSE(Has(pages[page], answer)) << "page " << page + 1 << ": " << answer;
    }
  }
  EXPECT_TRUE(Has(pages[0], "Geography paper"));
  for (const char* choice : {"Paris", "Lyon", "Nice"}) EXPECT_TRUE(Has(pages[0], choice));
  for (const char* choice : {"Rhine", "Danube", "Loire"}) EXPECT_TRUE(Has(pages[2], choice));

  // The blue square of the first question is drawn, about an inch wide;
  // the second page has none.
  const Picture first = DrawPage(pdf_, 1, scratch_.path());
  EXPECT_GT(first.CountNear(20, 60, 220), 36 * 36 / 2);
  EXPECT_GT(first.CountNear(0, 0, 0) + first.CountNear(75, 0, 130), 50) << "no text drawn";
  EXPECT_EQ(DrawPage(pdf_, 2, scratch_.path()).CountNear(20, 60, 220), 0);
}

TEST_F(PaperPdfTest, AQuizOfAPackageByIdentifierOrHref) {
  const std::string manifest = ShellQuote(kPaperFixtures + "/package/imsmanifest.xml");
  for (const char* address : {"BANK", "bank/bank.xml"}) {
    const CommandRun run = Print(manifest + " " + address + " " + ShellQuote(pdf_));
    ASSERT_EQ(run.status, 0) << address << ": " << run.err;
    const std::vector<std::string> pages = PagesOf(pdf_);
    ASSERT_EQ(pages.size(), 1u) << address;
    EXPECT_TRUE(Has(pages[0], "Bank of banners")) << address;
    EXPECT_TRUE(Has(pages[0], "1. Banners")) << address;
    // The package's picture, served from inside the package.
    EXPECT_GT(DrawPage(pdf_, 1, scratch_.path()).CountNear(20, 60, 220), 36 * 36 / 2) << address;
    std::remove(pdf_.c_str());
  }
}

TEST_F(PaperPdfTest, OneItemByItsAddress) {
  const CommandRun run = Print(ShellQuote(kPaperFixtures + "/three-questions.xml") +
                               " Q-OCEAN " + ShellQuote(pdf_));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> pages = PagesOf(pdf_);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(Has(pages[0], "1. Oceans"));
  EXPECT_FALSE(Has(pages[0], "Capitals"));
}

TEST_F(PaperPdfTest, WithTheKeyEachItemsAnswerStandsOnItsPage) {
  const std::string qti = ShellQuote(kPaperFixtures + "/three-questions.xml");
  for (const bool withKey : {false, true}) {
    const CommandRun run =
        Print((withKey ? "--key " : "") + qti + " " + ShellQuote(pdf_));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> pages = PagesOf(pdf_);
    ASSERT_EQ(pages.size(), 3u) << withKey;
    // pdftotext writes the "fi" of "Pacific" as its ligature.
    EXPECT_EQ(Has(pages[0], "Feedback: Paris is right."), withKey);
    EXPECT_EQ(Has(pages[1], "type Paci"), withKey);
    EXPECT_EQ(Has(pages[2], "can not be derived"), withKey);
    EXPECT_TRUE(Has(pages[1], "2. Oceans"));
    EXPECT_FALSE(Has(pages[0], "type Paci"));
    std::remove(pdf_.c_str());
  }
}

TEST_F(PaperPdfTest, RefusedWithAReasonAndNothingWritten) {
  const std::string qti = ShellQuote(kPaperFixtures + "/three-questions.xml");
  const std::string manifest = ShellQuote(kPaperFixtures + "/package/imsmanifest.xml");
  struct Case {
    std::string command;
    const char* reason;
  };
  const Case cases[] = {
      {std::string(PELLMARK_CLI) + " print " + qti + " NO-SUCH-ITEM " + ShellQuote(pdf_),
       "has no item NO-SUCH-ITEM"},
      {std::string(PELLMARK_CLI) + " print " + manifest + " " + ShellQuote(pdf_),
       "name the QTI resource"},
      {std::string(PELLMARK_CLI) + " print " + manifest + " NOTES " + ShellQuote(pdf_),
       "not a QTI resource"},
      {"env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(PELLMARK_CLI) + " print " + qti + " " +
           ShellQuote(pdf_),
       "needs a display"},
  };
  for (const Case& c : cases) {
    const CommandRun run = RunCommand(c.command);
    EXPECT_NE(run.status, 0) << c.command;
    EXPECT_TRUE(Has(run.err, c.reason)) << c.command << "\n" << run.err;
    EXPECT_FALSE(std::ifstream(pdf_).good()) << c.command;
  }
}

// The window's File, Export as PDF writes the paper of the file shown; its
// Print shows the print dialog for it.
class PaperFromTheWindowTest : public pellmark_gui::GuiTest {};

TEST_F(PaperFromTheWindowTest, ExportAsPdfWritesThePaperOfTheFileShown) {
  const std::string pdf = folder_ + "/exported.pdf";
  const pellmark_gui::ProgramRun run =
      RunPellmark(kPaperFixtures + "/three-questions.xml", "wait Capitals\n"
                  "answer-dialog " + pdf + "\n"
                  "command export-pdf\n"
                  "wait-status Wrote\n"
                  "answer-dialog\n"
                  "command print\n"
                  "sleep 500\n"
                  "quit\n");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(pellmark_gui::Contains(run.out, "dialog: Export as PDF | folder: ")) << run.out;
  EXPECT_TRUE(pellmark_gui::Contains(run.out, "filters: PDF files (*.pdf)\n")) << run.out;
  EXPECT_TRUE(pellmark_gui::Contains(run.out, "dialog: Print\n")) << run.out;
  EXPECT_FALSE(pellmark_gui::Contains(run.out, "timeout:")) << run.out;
  const CommandRun text = RunCommand("pdftotext " + ShellQuote(pdf) + " -");
  ASSERT_EQ(text.status, 0) << text.err << run.out;
  for (const char* part : {"Geography paper", "1. Capitals", "\f2. Oceans", "\f3. Rivers"}) {
    EXPECT_TRUE(Has(text.out, part)) << part << "\n" << text.out;
  }
}

}  // namespace
}  // namespace pellmark
