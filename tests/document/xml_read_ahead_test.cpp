#include "document/xml_read_ahead.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "support/fifo_wait.h"
#include "support/recording_host.h"
#include "support/scratch_folder.h"
#include "xml/xml_document.h"

namespace pellmark {
namespace {

using testing_files::ScratchFolder;

const char kQti[] = "<questestinterop><item ident='a' title='A'/></questestinterop>";

TEST(XmlReadAheadTest, TheDocumentTakesWhatWasReadForItsFile) {
  ScratchFolder folder;
  const std::string path = folder.Write("quiz.xml", kQti);
  StartXmlReadAhead(path);
  RecordingHost host;
  XmlDocument taken(&host);
  ASSERT_TRUE(TakeXmlReadAhead(path, &taken));
  XmlDocument parsed;
  parsed.Parse(std::string(kQti));
  EXPECT_EQ(taken.text(), parsed.text());
  EXPECT_EQ(taken.BlockCount(), parsed.BlockCount());
  EXPECT_EQ(taken.Attribute(taken.FindNext("item", -1), "title"), "A");
  // Taken once: a second open reads the file itself.
  EXPECT_FALSE(TakeXmlReadAhead(path, &taken));
}

TEST(XmlReadAheadTest, AnythingElseIsLeftToTheDocument) {
  ScratchFolder folder;
  const std::string quiz = folder.Write("quiz.qti", kQti);
  const std::string other = folder.Write("other.xml", kQti);
  // A text ending in "<" gets a message box from the reader: the document
  // must read it itself, so that the box is shown.
  const std::string truncated = folder.Write("truncated.xml", "<questestinterop><");
  const std::string zip = folder.Write("package.zip", kQti);
  struct Case {
    const char* name;
    std::string started;
    std::string taken;
  };
  const Case cases[] = {
      {"another file is opened first", quiz, other},
      {"the reader would show a message", truncated, truncated},
      {"the file cannot be read", folder.path() + "/missing.xml", folder.path() + "/missing.xml"},
      {"packages are not read ahead", zip, zip},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartXmlReadAhead(c.started);
    XmlDocument document;
    EXPECT_FALSE(TakeXmlReadAhead(c.taken, &document));
    EXPECT_EQ(document.BlockCount(), 0);
    // Whatever was read ahead is dropped, not kept for a later open.
    EXPECT_FALSE(TakeXmlReadAhead(c.started, &document));
  }
  // A text the reader had a message about spoils no later read-ahead.
  StartXmlReadAhead(quiz);
  XmlDocument document;
  EXPECT_TRUE(TakeXmlReadAhead(quiz, &document));
}

TEST(XmlReadAheadTest, APipeNamedOnTheCommandLineIsNotWaitedOn) {
  ScratchFolder folder;
  const std::string fifo = folder.path() + "/pipe.xml";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  bool taken = true;
  EXPECT_TRUE(testing_files::ReturnsWithoutAWriter(fifo, [&] {
    StartXmlReadAhead(fifo);
    XmlDocument document;
    taken = TakeXmlReadAhead(fifo, &document);
  }));
  EXPECT_FALSE(taken);
}

}  // namespace
}  // namespace pellmark
