/*
 * Tests opening a package from a ZIP archive. Each test points the temporary folder at
 * scratch/tmp, so the imscp folder an open extracts into, and whatever is left of it after close,
 * failure or destruction, can be listed. The cases cover a clean extraction, large and broken
 * archives, write failures, size limits, hostile and colliding entry names, link and encrypted
 * entries, how the root manifest is picked, cancelling through the progress callback, and the rule
 * that a failed open leaves the earlier package whole. Broken archives are made by patching fields
 * of a real archive at their ZIP format offsets.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

#include "document/pellmark_doc.h"
#include "support/recording_host.h"
#include "support/scratch_folder.h"
#include "support/zip_writer.h"

namespace pellmark {
namespace {

using testing_files::IsFolder;
using testing_files::IsRegularFile;
using testing_files::ListFolder;
using testing_files::ReadFile;
using testing_files::ScopedTmpdir;
using testing_files::ScratchFolder;
using testing_files::WriteZip;
using testing_files::ZipEntry;
using Names = std::vector<std::string>;

// Identifier 'Z' is a search target other tests replace; the single webcontent resource points at
// pages/a.html, which ValidZip supplies.
constexpr const char* kManifest =
    "<manifest identifier='Z'>\r\n<organizations><organization "
    "identifier='O'/></organizations>\n<resources><resource identifier='R' "
    "type='webcontent' href='pages/a.html'/></resources></manifest>";

// Letters that do not repeat in a pattern, so that any damaged byte of
// their compressed form changes what inflates.
std::string Noise(size_t size) {
  // A fixed seed makes the text depend only on size, so a second Noise(300000) reproduces an
  // extracted file exactly; each step is a linear congruential update, and the bits from 16 up
  // pick one of 26 letters.
  std::string text(size, ' ');
  uint32_t state = 12345;
  for (char& c : text) {
    state = state * 1103515245u + 12345u;
    c = static_cast<char>('a' + (state >> 16) % 26);
  }
  return text;
}

// Every test extracts into a private temporary folder, so that what is
// left behind, or written beside it, can be seen.
class DocOpenZipTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so scratch exists before tmp and archives are made in
  // it, and before tmpdir takes tmp.
  DocOpenZipTest()
      : tmp(scratch.Folder("tmp")), archives(scratch.Folder("archives")),
        tmpdir(tmp) {}

  std::string Zip(const std::string& name, const std::vector<ZipEntry>& entries) {
    std::string path = archives + "/" + name;
    // EXPECT, not ASSERT, so the helper still returns the path when writing fails.
    EXPECT_TRUE(WriteZip(path, entries));
    return path;
  }
  std::string ValidZip() {
    // Each call rewrites archives/pack.zip; the folder entry pages/ is listed among the extracted
    // names but carries no bytes.
    return Zip("pack.zip", {{"imsmanifest.xml", kManifest},
                            {"pages/", "", ZipEntry::Folder},
                            {"pages/a.html", "<p>a</p>"},
                            {"pages/b.png", Noise(300000)}});
  }
  // Everything in the scratch folder but the archives and the private
  // temporary folder: what an escaping entry would have written.
  Names Beside() const { return ListFolder(scratch.path()); }

  ScratchFolder scratch;
  std::string tmp;
  std::string archives;
  ScopedTmpdir tmpdir;
  RecordingHost host;
  CPellmarkDoc doc{host};
};

TEST_F(DocOpenZipTest, ExtractsEveryEntryAndReadsTheManifest) {
  ASSERT_TRUE(doc.OnOpenDocument(ValidZip()));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(doc.GetDocumentKind(), PackageInZip);
  EXPECT_EQ(doc.GetPageMode(), NoPage);
  EXPECT_EQ(doc.GetTitle(), "pack.zip");
  EXPECT_EQ(doc.GetExtractedFiles(),
            (Names{"imsmanifest.xml", "pages/", "pages/a.html", "pages/b.png"}));
  EXPECT_EQ(doc.GetPackage().Identifier(), "Z");
  EXPECT_EQ(doc.GetPackage().ResourceCount(), 1);

  const std::string dir = doc.GetContentDirectory();
  // rfind at position 0 is a starts-with test: the folder is made directly in tmp with the imscp
  // prefix.
  EXPECT_EQ(dir.rfind(tmp + "/imscp", 0), 0u) << dir;
  struct stat info;
  ASSERT_EQ(stat(dir.c_str(), &info), 0);
  // Masking with 0777 compares only the permission bits: the folder is open to its owner alone.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(ReadFile(dir + "/pages/a.html"), "<p>a</p>");
  EXPECT_EQ(ReadFile(dir + "/pages/b.png"), Noise(300000));
  EXPECT_EQ(ReadFile(dir + "/imsmanifest.xml"), kManifest);

  // Close removes the extraction folder without any message.
  doc.OnCloseDocument();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(ListFolder(tmp), Names{});
  EXPECT_EQ(doc.GetDocumentKind(), NoContent);
}

// Entries larger than one read or write buffer, deflated and stored (the
// two take different ways through the extraction).
TEST_F(DocOpenZipTest, LargeEntriesComeOutWhole) {
  const std::string big = Noise(3 * 1000 * 1000);
  ZipEntry stored{"stored.txt", big};
  stored.stored = true;
  ASSERT_TRUE(doc.OnOpenDocument(Zip(
      "large.zip", {{"imsmanifest.xml", kManifest}, {"deflated.txt", big}, stored})));
  EXPECT_TRUE(host.messages.empty());
  // Comparing inside EXPECT_TRUE keeps a failure from printing two 3 MB strings.
  EXPECT_TRUE(ReadFile(doc.GetContentDirectory() + "/deflated.txt") == big);
  EXPECT_TRUE(ReadFile(doc.GetContentDirectory() + "/stored.txt") == big);
}

TEST_F(DocOpenZipTest, ArchivesWithoutARootManifestMakeNoDirectory) {
  struct Case {
    const char* name;
    std::vector<ZipEntry> entries;
  };
  const Case cases[] = {
      {"manifest in a subfolder", {{"pkg/imsmanifest.xml", kManifest}}},
      {"another name", {{"imsmanifest.xml.bak", kManifest}}},
  };
  // The ZIP library writes no file for an archive without entries: the
  // end-of-directory record alone.
  const std::string empty = scratch.Write(
      "archives/empty.zip", std::string("PK\x05\x06") + std::string(18, '\0'));
  std::vector<std::string> paths = {empty};
  for (const Case& c : cases)
    paths.push_back(Zip(std::string(c.name) + ".zip", c.entries));
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    RecordingHost caseHost;
    CPellmarkDoc fresh(caseHost);
    // Each archive opens without failing, yet gives one message, no content and nothing in tmp.
    EXPECT_TRUE(fresh.OnOpenDocument(path));
    ASSERT_EQ(caseHost.messages.size(), 1u);
    EXPECT_EQ(caseHost.messages[0].text, CPellmarkDoc::kManifestNotFound);
    EXPECT_EQ(fresh.GetDocumentKind(), NoContent);
    EXPECT_EQ(ListFolder(tmp), Names{});
  }
}

TEST_F(DocOpenZipTest, BrokenArchivesAreReportedAndLeaveNothingBehind) {
  std::string valid = ValidZip();
  std::string bytes = ReadFile(valid);
  std::string damaged = bytes;
  // A byte in the middle of the large entry's compressed data.
  size_t header = damaged.find("pages/b.png") - 30;
  // Reads a two-byte little-endian header field.
  auto field = [&](size_t at) {
    return static_cast<size_t>(static_cast<unsigned char>(damaged[at])) |
           static_cast<size_t>(static_cast<unsigned char>(damaged[at + 1])) << 8;
  };
  // Entry data follows the fixed header, the name (length at offset 26) and the extra field
  // (length at offset 28); offset 18 holds the compressed size, of which only the low two bytes
  // are read.
  size_t data = header + 30 + field(header + 26) + field(header + 28);
  size_t middle = data + field(header + 18) / 2;
  damaged[middle] = static_cast<char>(damaged[middle] ^ 0x55);

  // The checksum that the central directory records for pages/b.png.
  std::string wrongChecksum = bytes;
  // The last match of the name sits in the central directory after its 46-byte fixed part; offset
  // 16 there begins the CRC-32, and flipping its lowest bit leaves the data intact but the
  // checksum wrong.
  size_t central = wrongChecksum.rfind("pages/b.png") - 46;
  ASSERT_EQ(wrongChecksum.compare(central, 4, "PK\x01\x02"), 0);
  wrongChecksum[central + 16] = static_cast<char>(wrongChecksum[central + 16] ^ 1);

  struct Case {
    const char* name;
    std::string content;
  };
  const Case cases[] = {
      {"not a ZIP file", "this is plain text, not an archive"},
      {"empty file", ""},
      {"cut in half", bytes.substr(0, bytes.size() / 2)},
      {"damaged entry data", damaged},
      {"wrong checksum", wrongChecksum},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingHost caseHost;
    CPellmarkDoc fresh(caseHost);
    // One path is overwritten per case, so the message check finds that exact path.
    std::string path = scratch.Write("archives/broken.zip", c.content);
    EXPECT_FALSE(fresh.OnOpenDocument(path));
    ASSERT_EQ(caseHost.messages.size(), 1u);
    EXPECT_NE(caseHost.messages[0].text.find(path), std::string::npos)
        << caseHost.messages[0].text;
    EXPECT_EQ(fresh.GetDocumentKind(), NoContent);  // as it was before
    EXPECT_EQ(fresh.GetTitle(), "");
    EXPECT_EQ(ListFolder(tmp), Names{});
    // Close after a failed open adds no message and leaves tmp empty.
    fresh.OnCloseDocument();
    EXPECT_EQ(caseHost.messages.size(), 1u);
    EXPECT_EQ(ListFolder(tmp), Names{});
  }
}

// A file-size limit makes writes fail as a full disk does.
TEST_F(DocOpenZipTest, FailingWritesStopTheExtractionAndLeaveNothing) {
  std::string path = ValidZip();
  rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // 100000 bytes lets the small entries through but stops the 300000-byte pages/b.png; SIGXFSZ is
  // ignored so the oversized write returns an error instead of ending the process.
  small.rlim_cur = 100000;
  auto* previous = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool opened = doc.OnOpenDocument(path);
  // Limit and handler are restored before any check, so later writes in the test run unlimited.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);

  EXPECT_FALSE(opened);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.find("pages/b.png"), std::string::npos)
      << host.messages[0].text;
  EXPECT_EQ(ListFolder(tmp), Names{});
  // An empty content directory shows the half-extracted folder is not kept as the document's.
  EXPECT_EQ(doc.GetContentDirectory(), "");
  doc.OnCloseDocument();
  EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(DocOpenZipTest, EntryLongerThanDeclaredStopsTheExtraction) {
  std::string path = Zip("bomb.zip", {{"imsmanifest.xml", kManifest},
                                      {"big.txt", std::string(200000, 'x')}});
  std::string bytes = ReadFile(path);
  // Declare 100 bytes for big.txt in the central directory: the data
  // inflates to far more than the archive admits to.
  size_t central = bytes.find("PK\x01\x02", 0);
  central = bytes.find("PK\x01\x02", central + 4);
  ASSERT_NE(central, std::string::npos);
  bytes[central + 24] = 100;
  bytes[central + 25] = bytes[central + 26] = bytes[central + 27] = 0;
  // Written over the same path, so the open reads the patched bytes.
  scratch.Write("archives/bomb.zip", bytes);

  EXPECT_FALSE(doc.OnOpenDocument(path));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.find("big.txt"), std::string::npos);
  EXPECT_EQ(ListFolder(tmp), Names{});
}

TEST_F(DocOpenZipTest, HostileNamesAreListedButNeverWrittenOutside) {
  const std::vector<ZipEntry> entries = {
      {"imsmanifest.xml", kManifest},
      {"../escaped-parent.txt", "x"},
      {"a/../../escaped-nested.txt", "x"},
      {scratch.path() + "/escaped-absolute.txt", "x"},
      {"..\\escaped-backslash.txt", "x"},
      {"C:\\escaped-drive.txt", "x"},
      {"ok/inside.txt", "inside"},
      {"images\\logo.gif", "picture"},
  };
  ASSERT_TRUE(doc.OnOpenDocument(Zip("hostile.zip", entries)));
  ASSERT_EQ(doc.GetExtractedFiles().size(), entries.size());
  EXPECT_EQ(doc.GetExtractedFiles()[1], "../escaped-parent.txt");
  const std::string dir = doc.GetContentDirectory();
  EXPECT_EQ(ListFolder(dir), (Names{"images", "imsmanifest.xml", "ok"}));
  EXPECT_EQ(ReadFile(dir + "/ok/inside.txt"), "inside");
  EXPECT_EQ(ReadFile(dir + "/images/logo.gif"), "picture");
  // Only archives and tmp sit in scratch, and tmp holds just the one extraction folder.
  EXPECT_EQ(Beside(), (Names{"archives", "tmp"}));
  EXPECT_EQ(ListFolder(tmp).size(), 1u);
  doc.OnCloseDocument();
  EXPECT_EQ(ListFolder(tmp), Names{});
}

TEST_F(DocOpenZipTest, LinkEntriesBecomePlainFiles) {
  std::string outside = scratch.Folder("outside");
  ASSERT_TRUE(doc.OnOpenDocument(
      Zip("links.zip", {{"imsmanifest.xml", kManifest},
                        {"link", outside, ZipEntry::Symlink},
                        {"link/planted.txt", "x"},
                        {"up", "..", ZipEntry::Symlink}})));
  const std::string dir = doc.GetContentDirectory();
  // A link entry becomes a regular file holding its target text, so link/planted.txt cannot reach
  // outside through it.
  EXPECT_TRUE(IsRegularFile(dir + "/link"));
  EXPECT_EQ(ReadFile(dir + "/link"), outside);
  EXPECT_TRUE(IsRegularFile(dir + "/up"));
  EXPECT_EQ(ListFolder(outside), Names{});
  EXPECT_EQ(doc.GetExtractedFiles().size(), 4u);
}

TEST_F(DocOpenZipTest, CollidingNamesKeepTheLastEntry) {
  // The ZIP library refuses to write two entries of one name, so the
  // second manifest gets its name by patching the archive's bytes.
  std::string later = kManifest;
  later.replace(later.find("'Z'"), 3, "'later'");
  std::string path =
      Zip("dupes.zip", {{"imsmanifest.xml", kManifest},
                        {"imsmanifest.xm_", later},
                        {"a", "file"},
                        {"a/b.txt", "under a file"},
                        {"c/", "", ZipEntry::Folder},
                        {"c", "file over a folder"}});
  std::string bytes = ReadFile(path);
  // Both the local and the central copy of the name are patched: the 15th character, the
  // underscore, becomes l. The search goes on from at, which no longer matches.
  for (size_t at = bytes.find("imsmanifest.xm_"); at != std::string::npos;
       at = bytes.find("imsmanifest.xm_", at))
    bytes[at + 14] = 'l';
  scratch.Write("archives/dupes.zip", bytes);
  ASSERT_TRUE(doc.OnOpenDocument(path));
  EXPECT_TRUE(host.messages.empty());
  const std::string dir = doc.GetContentDirectory();
  EXPECT_EQ(doc.GetPackage().Identifier(), "later");
  // a stays the file written first and c the folder, so an entry whose path clashes with a
  // different kind already on disk is not written, and no message is given.
  EXPECT_EQ(ReadFile(dir + "/a"), "file");
  EXPECT_TRUE(IsFolder(dir + "/c"));
  EXPECT_EQ(doc.GetExtractedFiles().size(), 6u);
}

TEST_F(DocOpenZipTest, RootManifestIsTheFileTheExtractionLeaves) {
  auto manifest = [](const std::string& identifier) {
    std::string text = kManifest;
    return text.replace(text.find("'Z'"), 3, "'" + identifier + "'");
  };
  struct Case {
    const char* name;
    std::vector<ZipEntry> entries;
    const char* identifier;
  };
  // The cases show the rule: the manifest name matches in any letter case and with a leading ./,
  // and the later of two spellings wins, except that the exact name beats another capitalization.
  const Case cases[] = {
      {"capitals", {{"IMSMANIFEST.XML", manifest("upper")}}, "upper"},
      {"mixed case", {{"imsManifest.xml", manifest("mixed")}}, "mixed"},
      {"a dot step", {{"./imsmanifest.xml", manifest("dot")}}, "dot"},
      {"the later spelling wins",
       {{"./imsmanifest.xml", manifest("dot")}, {"imsmanifest.xml", manifest("plain")}},
       "plain"},
      {"whatever the order",
       {{"imsmanifest.xml", manifest("plain")}, {"./imsmanifest.xml", manifest("dot")}},
       "dot"},
      {"the exact name over other capitals",
       {{"imsmanifest.xml", manifest("exact")}, {"IMSMANIFEST.XML", manifest("upper")}},
       "exact"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingHost caseHost;
    CPellmarkDoc fresh(caseHost);
    ASSERT_TRUE(fresh.OnOpenDocument(Zip(std::string(c.name) + ".zip", c.entries)));
    EXPECT_TRUE(caseHost.messages.empty());
    EXPECT_EQ(fresh.GetDocumentKind(), PackageInZip);
    EXPECT_EQ(fresh.GetPackage().Identifier(), c.identifier);
  }
}

TEST_F(DocOpenZipTest, FailedOpenLeavesTheEarlierPackageWholeAndNothingOfItsOwn) {
  ASSERT_TRUE(doc.OnOpenDocument(ValidZip()));
  const std::string first = doc.GetContentDirectory();
  // ValidZip rewrites pack.zip with the same bytes, so whole is the archive already open; cutting
  // it at 4000 bytes gives a broken copy.
  const std::string whole = ReadFile(ValidZip());
  struct Case {
    const char* name;
    std::string path;
    const char* message;  // the start of the one message, "" for none
  };
  const Case cases[] = {
      {"a cut-off archive", scratch.Write("archives/cut.zip", whole.substr(0, 4000)),
       "Cannot read the ZIP archive"},
      {"a manifest that is a folder",
       Zip("folder.zip", {{"imsmanifest.xml/", "", ZipEntry::Folder},
                          {"imsmanifest.xml", kManifest},
                          {"big.bin", Noise(2000000)}}),
       "Cannot read the manifest of the package"},
      {"damaged data", Zip("damaged.zip", {{"imsmanifest.xml", kManifest},
                                           {"big.bin", Noise(2000000)}}),
       "Cannot extract the ZIP archive"},
  };
  // Damage the middle of the last archive's big entry.
  std::string damaged = ReadFile(cases[2].path);
  // big.bin fills most of the archive, so the middle byte falls in its compressed data.
  damaged[damaged.size() / 2] ^= 0x55;
  scratch.Write("archives/damaged.zip", damaged);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.messages.clear();
    EXPECT_FALSE(doc.OnOpenDocument(c.path));
    ASSERT_EQ(host.messages.size(), 1u);
    // rfind at 0 checks that the message starts with the expected prefix.
    EXPECT_EQ(host.messages[0].text.rfind(c.message, 0), 0u) << host.messages[0].text;
    EXPECT_EQ(doc.GetDocumentKind(), PackageInZip);
    EXPECT_EQ(doc.GetContentDirectory(), first);
    EXPECT_EQ(ReadFile(first + "/pages/a.html"), "<p>a</p>");
    // Still one folder in tmp: the first extraction, untouched, and nothing from the failed open.
    EXPECT_EQ(ListFolder(tmp).size(), 1u);
  }
}

TEST_F(DocOpenZipTest, CancelledExtractionLeavesTheEarlierPackageAndNothingElse) {
  ASSERT_TRUE(doc.OnOpenDocument(ValidZip()));
  const std::string first = doc.GetContentDirectory();
  int calls = 0;
  // ++calls < 2 is true on the first report and false on the second, which cancels the second
  // open.
  doc.SetExtractProgressCallback([&](const ExtractProgress&) { return ++calls < 2; });
  EXPECT_FALSE(doc.OnOpenDocument(ValidZip()));
  EXPECT_EQ(calls, 2);
  // A cancel reports nothing to the host, unlike the failures above.
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(doc.GetContentDirectory(), first);
  EXPECT_EQ(ListFolder(tmp).size(), 1u);
}

TEST_F(DocOpenZipTest, EntryInflatingFarBeyondItsSizeIsRefused) {
  // Zeros deflate about 1,030 to 1: past the limit once above 100 MiB.
  // (A header that claims less is held to its claim while inflating.)
  const std::string zeros(101u << 20, '\0');
  std::string path = Zip("bomb.zip", {{"imsmanifest.xml", kManifest}, {"zeros.bin", zeros}});
  EXPECT_FALSE(doc.OnOpenDocument(path));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.find("zeros.bin: it inflates to more than 1000 times"),
            std::string::npos)
      << host.messages[0].text;
  // The refused entry leaves no extraction folder behind.
  EXPECT_EQ(ListFolder(tmp), Names{});
}

TEST_F(DocOpenZipTest, EncryptedEntriesAreListedButNotExtracted) {
  if (!testing_files::CanEncrypt()) GTEST_SKIP() << "no AES in libzip";
  ASSERT_TRUE(doc.OnOpenDocument(
      Zip("secret.zip", {{"imsmanifest.xml", kManifest},
                         {"secret.html", "hidden", ZipEntry::File, true},
                         {"open.html", "shown"}})));
  EXPECT_TRUE(host.messages.empty());
  const std::string dir = doc.GetContentDirectory();
  EXPECT_EQ(ListFolder(dir), (Names{"imsmanifest.xml", "open.html"}));
  // Three names are listed, but the encrypted secret.html is not written and brings no message.
  EXPECT_EQ(doc.GetExtractedFiles().size(), 3u);
}

TEST_F(DocOpenZipTest, EncryptedManifestCannotBeRead) {
  if (!testing_files::CanEncrypt()) GTEST_SKIP() << "no AES in libzip";
  std::string path = Zip("secret.zip", {{"imsmanifest.xml", kManifest,
                                         ZipEntry::File, true}});
  EXPECT_FALSE(doc.OnOpenDocument(path));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.find("imsmanifest.xml"), std::string::npos);
  doc.OnCloseDocument();
  EXPECT_EQ(ListFolder(tmp), Names{});
}

TEST_F(DocOpenZipTest, NoTemporaryDirectoryMeansNoContent) {
  // This local ScopedTmpdir overrides the fixture's for the rest of the test, pointing at a folder
  // that does not exist.
  ScopedTmpdir missing(scratch.path() + "/no-such-folder");
  // The open still returns true, with one message and no content.
  EXPECT_TRUE(doc.OnOpenDocument(ValidZip()));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, CPellmarkDoc::kNoTemporaryDirectory);
  EXPECT_EQ(doc.GetDocumentKind(), NoContent);
  EXPECT_EQ(doc.GetContentDirectory(), "");
}

TEST_F(DocOpenZipTest, OpeningAnotherFileRemovesTheEarlierExtraction) {
  std::string zip = ValidZip();
  std::string qti = scratch.Write("quiz.xml", "<questestinterop><item ident='a'/></questestinterop>");
  ASSERT_TRUE(doc.OnOpenDocument(zip));
  std::string first = doc.GetContentDirectory();
  ASSERT_TRUE(doc.OnOpenDocument(zip));
  // Reopening the same archive extracts into a new folder and removes the old one, so tmp keeps
  // one.
  EXPECT_NE(doc.GetContentDirectory(), first);
  EXPECT_EQ(ListFolder(tmp).size(), 1u);

  // A file of another kind is refused and the package stays usable.
  ASSERT_TRUE(doc.OnOpenDocument(scratch.Write("notes.txt", "x")));
  EXPECT_EQ(ListFolder(tmp).size(), 1u);
  EXPECT_EQ(doc.GetDocumentKind(), PackageInZip);

  // A QTI file replaces the package but leaves its model in place.
  ASSERT_TRUE(doc.OnOpenDocument(qti));
  EXPECT_EQ(ListFolder(tmp), Names{});
  EXPECT_EQ(doc.GetDocumentKind(), QtiFile);
  EXPECT_FALSE(doc.IsPackage());
  // The QTI file removes the extraction but keeps the package model and its list of extracted
  // names.
  EXPECT_EQ(doc.GetPackage().ResourceCount(), 1);
  EXPECT_EQ(doc.GetExtractedFiles().size(), 4u);
  EXPECT_TRUE(host.messages.size() == 1u);  // only the refused file's
}

TEST_F(DocOpenZipTest, BrokenZipAfterAnXmlFileRemovesNothingOfItsFolder) {
  std::string qti = scratch.Write("xml/quiz.xml", "<questestinterop/>");
  ASSERT_TRUE(doc.OnOpenDocument(qti));
  EXPECT_FALSE(doc.OnOpenDocument(scratch.Write("archives/bad.zip", "junk")));
  // Neither the failed open nor close removes anything from the QTI file's own folder.
  doc.OnCloseDocument();
  EXPECT_EQ(ReadFile(qti), "<questestinterop/>");
  EXPECT_EQ(ListFolder(tmp), Names{});
}

TEST_F(DocOpenZipTest, DestroyingTheDocumentRemovesItsExtraction) {
  {
    CPellmarkDoc scoped(host);
    // Destruction at the end of this block must remove the extraction.
    ASSERT_TRUE(scoped.OnOpenDocument(ValidZip()));
    EXPECT_EQ(ListFolder(tmp).size(), 1u);
  }
  EXPECT_EQ(ListFolder(tmp), Names{});
}

TEST_F(DocOpenZipTest, ProgressReportsEntriesAndBytes) {
  std::vector<ExtractProgress> reports;
  doc.SetExtractProgressCallback([&](const ExtractProgress& p) {
    reports.push_back(p);
    return true;
  });
  ASSERT_TRUE(doc.OnOpenDocument(ValidZip()));
  ASSERT_FALSE(reports.empty());
  const ExtractProgress& last = reports.back();
  EXPECT_EQ(last.entriesDone, 4);
  EXPECT_EQ(last.entriesTotal, 4);
  // Progress counts content bytes: the manifest, 8 for <p>a</p> and 300000 for b.png, with the
  // folder entry adding none.
  const uint64_t total = std::string(kManifest).size() + 8 + 300000;
  EXPECT_EQ(last.bytesTotal, total);
  EXPECT_EQ(last.bytesDone, total);
  // Bytes done never go backward across reports.
  for (size_t i = 1; i < reports.size(); ++i)
    EXPECT_GE(reports[i].bytesDone, reports[i - 1].bytesDone);
}

}  // namespace
}  // namespace pellmark
