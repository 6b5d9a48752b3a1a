// Archives that try to harm or fool the extraction: names that are not
// UTF-8 or hide a NUL, an entry that declares ten gigabytes, and archives
// that need more room than the temporary folder has. Every one must end in
// a clear message or a skipped entry, never a write outside the temporary
// directory, and leave nothing behind.

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "document/pellmark_doc.h"
#include "archive/zip_extraction.h"
#include "support/recording_host.h"
#include "support/scratch_folder.h"
#include "support/zip_writer.h"

namespace pellmark {
namespace {

namespace fs = std::filesystem;

constexpr const char* kManifest =
    "<manifest identifier='M'><organizations/><resources/></manifest>";

uint32_t Crc32(const std::string& data) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : data) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void Put16(std::string* out, uint32_t value) {
  out->push_back(static_cast<char>(value & 0xFF));
  out->push_back(static_cast<char>((value >> 8) & 0xFF));
}
void Put32(std::string* out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}
void Put64(std::string* out, uint64_t value) {
  Put32(out, static_cast<uint32_t>(value & 0xFFFFFFFFu));
  Put32(out, static_cast<uint32_t>(value >> 32));
}

// One entry of an archive written byte by byte, so that names and sizes
// can say what no well-behaved writer would.
struct RawEntry {
  std::string name;  // any bytes, NUL included
  std::string data;  // stored inside a deflate stream as written
  bool utf8Flag = false;
  uint64_t declaredSize = UINT64_MAX;  // UINT64_MAX: the data's own size
  bool legacyEncrypted = false;  // the old PKWARE cipher's flag bit
};

// A ZIP archive whose entries are deflated as one stored block each; sizes
// of 4 GiB and more are declared through ZIP64 fields.
std::string RawZip(const std::vector<RawEntry>& entries) {
  std::string archive, central;
  for (const RawEntry& e : entries) {
    std::string deflated = "\x01";  // final block, stored
    Put16(&deflated, static_cast<uint32_t>(e.data.size()));
    Put16(&deflated, static_cast<uint32_t>(~e.data.size() & 0xFFFF));
    deflated += e.data;
    uint64_t size = e.declaredSize == UINT64_MAX ? e.data.size() : e.declaredSize;
    bool zip64 = size >= 0xFFFFFFFFu;
    std::string extra;
    if (zip64) {
      Put16(&extra, 0x0001);
      Put16(&extra, 16);
      Put64(&extra, size);
      Put64(&extra, deflated.size());
    }
    auto header = [&](std::string* out, bool inCentral) {
      Put32(out, inCentral ? 0x02014b50 : 0x04034b50);
      if (inCentral) Put16(out, 45);  // made by
      Put16(out, zip64 ? 45 : 20);    // needed
      Put16(out, (e.utf8Flag ? 0x0800 : 0) | (e.legacyEncrypted ? 0x0001 : 0));
      Put16(out, 8);  // deflate
      Put16(out, 0);  // time
      Put16(out, 0x21);  // date: 1980-01-01
      Put32(out, Crc32(e.data));
      Put32(out, zip64 ? 0xFFFFFFFFu : static_cast<uint32_t>(deflated.size()));
      Put32(out, zip64 ? 0xFFFFFFFFu : static_cast<uint32_t>(size));
      Put16(out, static_cast<uint32_t>(e.name.size()));
      Put16(out, static_cast<uint32_t>(extra.size()));
    };
    uint32_t offset = static_cast<uint32_t>(archive.size());
    header(&archive, false);
    archive += e.name + extra + deflated;
    header(&central, true);
    Put16(&central, 0);  // comment
    Put16(&central, 0);  // disk
    Put16(&central, 0);  // internal attributes
    Put32(&central, 0);  // external attributes
    Put32(&central, offset);
    central += e.name + extra;
  }
  uint32_t centralOffset = static_cast<uint32_t>(archive.size());
  archive += central;
  Put32(&archive, 0x06054b50);
  Put16(&archive, 0);
  Put16(&archive, 0);
  Put16(&archive, static_cast<uint32_t>(entries.size()));
  Put16(&archive, static_cast<uint32_t>(entries.size()));
  Put32(&archive, static_cast<uint32_t>(central.size()));
  Put32(&archive, centralOffset);
  Put16(&archive, 0);
  return archive;
}

// A private folder with the archives in "in" and $TMPDIR pointed at "tmp",
// which the test may make a small file system of its own.
class HostileZipTest : public testing::Test {
 protected:
  void TearDown() override {
    if (mounted_) umount2(tmp().c_str(), MNT_DETACH);
  }

  fs::path tmp() const { return root_ / "tmp"; }

  // Makes the temporary folder a 1 MiB file system; false when this
  // process may not mount one.
  bool SmallTemporaryFolder() {
    mounted_ = mount("tmpfs", tmp().c_str(), "tmpfs", 0, "size=1m") == 0;
    return mounted_;
  }

  std::string Write(const std::string& name, const std::string& bytes) {
    std::string path = (in_ / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // An archive made by the ZIP library, with real compression.
  std::string LibZip(const std::string& name,
                     const std::vector<std::pair<std::string, std::string>>& files) {
    std::string path = (in_ / name).string();
    std::vector<testing_files::ZipEntry> entries;
    for (const auto& [entry, data] : files) entries.push_back({entry, data});
    EXPECT_TRUE(testing_files::WriteZip(path, entries));
    return path;
  }

  // Everything below the private folder except the archives, recursively.
  std::vector<std::string> WrittenOutsideTmp() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
      fs::path relative = fs::relative(entry.path(), root_);
      std::string first = relative.begin()->string();
      if (first != "in" && first != "tmp") found.push_back(relative.string());
    }
    return found;
  }

  RecordingHost host_;
  testing_files::ScratchFolder folder_;
  fs::path root_ = folder_.path();
  fs::path in_ = folder_.Folder("in");
  testing_files::ScopedTmpdir tmpdir_{folder_.Folder("tmp")};
  bool mounted_ = false;
};

TEST_F(HostileZipTest, NamesThatAreNotUtf8OrHideANulStayInside) {
  const std::vector<RawEntry> entries = {
      {"imsmanifest.xml", kManifest},
      {"caf\xE9.html", "latin-1 name, no UTF-8 flag"},
      {"\xFF\xFE/../../escaped-bytes.txt", "x"},
      {std::string("ok.txt\0/../../escaped-nul.txt", 29), "x"},
      {"sub\x80/deeper\xC0\xAF/file.txt", "x"},
  };
  std::string path = Write("names.zip", RawZip(entries));
  {
    CPellmarkDoc doc(host_);
    ASSERT_TRUE(doc.OnOpenDocument(path))
        << (host_.messages.empty() ? "" : host_.messages[0].text);
    EXPECT_EQ(doc.GetDocumentKind(), PackageInZip);
    EXPECT_EQ(doc.GetPackage().Identifier(), "M");
    EXPECT_EQ(doc.GetExtractedFiles().size(), entries.size());
    const fs::path dir = doc.GetContentDirectory();
    EXPECT_TRUE(fs::is_regular_file(dir / "imsmanifest.xml"));
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      std::string name = entry.path().filename().string();
      EXPECT_EQ(name.find("escaped"), std::string::npos) << entry.path();
    }
    EXPECT_EQ(WrittenOutsideTmp(), std::vector<std::string>{});
  }
  EXPECT_TRUE(fs::is_empty(tmp()));
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(HostileZipTest, InvalidUtf8UnderTheUtf8FlagRefusesTheArchive) {
  std::string path = Write(
      "flagged.zip", RawZip({{"imsmanifest.xml", kManifest},
                             {"bad\xC3(.html", "x", true}}));
  {
    CPellmarkDoc doc(host_);
    EXPECT_FALSE(doc.OnOpenDocument(path));
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_EQ(host_.messages[0].text.rfind("Cannot read the ZIP archive " + path, 0),
              0u)
        << host_.messages[0].text;
  }
  EXPECT_TRUE(fs::is_empty(tmp()));
  EXPECT_EQ(WrittenOutsideTmp(), std::vector<std::string>{});
}

TEST_F(HostileZipTest, EntryUnderTheOldPkwareCipherIsListedNotExtracted) {
  RawEntry secret{"secret.html", std::string(12, '\x5A') + "cipher text"};
  secret.legacyEncrypted = true;
  std::string path = Write(
      "legacy.zip", RawZip({{"imsmanifest.xml", kManifest}, secret,
                            {"open.html", "shown"}}));
  {
    CPellmarkDoc doc(host_);
    ASSERT_TRUE(doc.OnOpenDocument(path))
        << (host_.messages.empty() ? "" : host_.messages[0].text);
    EXPECT_EQ(doc.GetExtractedFiles(),
              (std::vector<std::string>{"imsmanifest.xml", "secret.html",
                                        "open.html"}));
    const fs::path dir = doc.GetContentDirectory();
    EXPECT_FALSE(fs::exists(dir / "secret.html"));
    EXPECT_TRUE(fs::is_regular_file(dir / "open.html"));
  }
  EXPECT_TRUE(fs::is_empty(tmp()));
}

TEST_F(HostileZipTest, EntryDeclaringTenGigabytesIsRefusedWithAMessage) {
  // Run it on the small file system when we can: then the refusal must
  // come before a single byte is written. On the real disk, which may hold
  // ten gigabytes, the data falls short of the declared size instead.
  bool small = SmallTemporaryFolder();
  std::string path = Write(
      "huge.zip", RawZip({{"imsmanifest.xml", kManifest},
                          {"huge.bin", "tiny", false, 10ull << 30}}));
  {
    CPellmarkDoc doc(host_);
    EXPECT_FALSE(doc.OnOpenDocument(path));
    ASSERT_EQ(host_.messages.size(), 1u);
    const std::string& message = host_.messages[0].text;
    if (small) {
      EXPECT_EQ(message.rfind("Not enough free space to extract " + path, 0), 0u)
          << message;
      EXPECT_NE(message.find("10737418", 0), std::string::npos) << message;
    } else {
      // Depending on the disk, refused up front or stopped at the entry.
      EXPECT_TRUE(message.rfind("Not enough free space", 0) == 0 ||
                  message.find("huge.bin") != std::string::npos)
          << message;
    }
    EXPECT_EQ(doc.GetContentDirectory(), "");
  }
  EXPECT_TRUE(fs::is_empty(tmp()));
}

TEST_F(HostileZipTest, BombSplitIntoManyEntriesIsRefusedBeforeAnythingIsWritten) {
  // Each lying entry declares at most kSuspectEntrySize, which the check
  // of a single entry lets pass; only their sum gives the archive away.
  constexpr uint64_t kMiB = 1 << 20;
  struct Case {
    const char* name;
    int paddingEntries;  // 64000 bytes each, before the lying entries
    std::vector<uint64_t> declared;
    bool refused;
  };
  const std::vector<uint64_t> elevenTimes100MiB(11, 100 * kMiB);
  std::vector<uint64_t> exactlyOneGiB(10, 100 * kMiB);
  exactlyOneGiB.push_back(24 * kMiB - std::string(kManifest).size());
  const Case cases[] = {
      {"1.1 GiB from a few hundred bytes", 0, elevenTimes100MiB, true},
      {"1 GiB in all is not above the limit", 0, exactlyOneGiB, false},
      {"an archive of more than a 200th of what it declares", 100, elevenTimes100MiB, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<RawEntry> entries = {{"imsmanifest.xml", kManifest}};
    for (int n = 0; n < c.paddingEntries; ++n)
      entries.push_back({"pad/" + std::to_string(n), std::string(64000, 'p')});
    for (size_t n = 0; n < c.declared.size(); ++n)
      entries.push_back({"bomb/" + std::to_string(n), "tiny", false, c.declared[n]});
    const std::string path = Write("split.zip", RawZip(entries));
    ZipReader zip;
    const Status opened = zip.Open(path);
    ASSERT_TRUE(opened.ok()) << opened.ToString();
    const std::string into = folder_.Folder(std::string("out-") + std::to_string(&c - cases));
    std::vector<std::string> names;
    const Status extracted = zip.ExtractAll(into, &names, {});
    const std::string& failure = extracted.message();
    if (c.refused) {
      EXPECT_TRUE(extracted.failed()) << extracted.ToString();
      EXPECT_EQ(failure, "Cannot extract the archive: its entries inflate to " +
                             std::to_string(zip.DeclaredSize()) +
                             " bytes, more than 200 times its size of " +
                             std::to_string(fs::file_size(path)) +
                             " bytes, as no real content does; the archive may be made to "
                             "fill the disk");
      EXPECT_TRUE(fs::is_empty(into));
    } else {
      // Let through, the first lying entry stops the extraction.
      EXPECT_TRUE(extracted.failed()) << extracted.ToString();
      EXPECT_EQ(failure.rfind("Cannot extract the entry bomb/0: ", 0), 0u) << failure;
    }
  }
}

TEST_F(HostileZipTest, TinyArchiveInflatingPastTheFreeSpaceStopsFirst) {
  if (!SmallTemporaryFolder())
    GTEST_SKIP() << "cannot mount a small file system here (needs root)";
  std::string zeros(4 << 20, '\0');
  std::string path =
      LibZip("bomb.zip", {{"imsmanifest.xml", kManifest}, {"zeros.bin", zeros}});
  ASSERT_LT(fs::file_size(path), 64u * 1024u);
  {
    CPellmarkDoc doc(host_);
    EXPECT_FALSE(doc.OnOpenDocument(path));
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_EQ(host_.messages[0].text.rfind("Not enough free space", 0), 0u)
        << host_.messages[0].text;
  }
  EXPECT_TRUE(fs::is_empty(tmp()));
}

TEST_F(HostileZipTest, FileSystemFillingUpMidwayStopsAndLeavesNothing) {
  if (!SmallTemporaryFolder())
    GTEST_SKIP() << "cannot mount a small file system here (needs root)";
  // The declared sizes add up to little, but every file takes a page of
  // the file system: the disk fills long before the last entry.
  std::vector<std::pair<std::string, std::string>> files = {
      {"imsmanifest.xml", kManifest}};
  for (int i = 0; i < 600; ++i)
    files.emplace_back("f/" + std::to_string(i) + ".txt", "x");
  std::string path = LibZip("many.zip", files);
  {
    CPellmarkDoc doc(host_);
    EXPECT_FALSE(doc.OnOpenDocument(path));
    ASSERT_EQ(host_.messages.size(), 1u);
    const std::string& message = host_.messages[0].text;
    EXPECT_EQ(message.rfind("Cannot extract the ZIP archive " + path, 0), 0u)
        << message;
    EXPECT_NE(message.find("No space left on device"), std::string::npos)
        << message;
    EXPECT_EQ(doc.GetContentDirectory(), "");
  }
  EXPECT_TRUE(fs::is_empty(tmp()));
}

}  // namespace
}  // namespace pellmark
