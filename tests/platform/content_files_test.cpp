#include "platform/content_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace pellmark {
namespace {

TEST(ContentAddressTest, FileAddressesMapToTheDocumentsOriginAndBack) {
  EXPECT_EQ(ContentAddressOf("file:///a/b%20c.html?x=1#top", "k1"),
            "pellmark-file://k1/a/b%20c.html?x=1#top");
  EXPECT_EQ(ContentAddressOf("file://elsewhere/a", "k1"), "pellmark-file://elsewhere/a");
  EXPECT_EQ(ContentAddressOf("https://example.org/", "k1"), "https://example.org/");
  EXPECT_EQ(ContentAddressOf("res:///x/130", "k1"), "res:///x/130");
  EXPECT_EQ(FileAddressOf("pellmark-file://k1/a/b.html#top"), "file:///a/b.html#top");
  EXPECT_EQ(FileAddressOf("pellmark-file:///a/b.html"), "file:///a/b.html");
  EXPECT_EQ(FileAddressOf("res:///x/130"), "res:///x/130");
  EXPECT_EQ(ContentHostOf("pellmark-file://k1/a"), "k1");
  EXPECT_EQ(ContentHostOf("pellmark-file:///a"), "");
  EXPECT_EQ(ContentHostOf("res://k1/a"), "");
}

TEST(ContentAddressTest, EachDocumentGetsAnOriginOfItsOwn) {
  const std::string first = NewContentOrigin();
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
  EXPECT_NE(NewContentOrigin(), first);
}

TEST(ContentAddressTest, PathIsDecodedWithoutQueryOrFragment) {
  struct Case {
    const char* address;
    const char* path;
  };
  const Case cases[] = {
      {"pellmark-file:///a/b.html", "/a/b.html"},
      {"pellmark-file:///my%20content+caf%C3%A9/x.gif?v=2#f", "/my content+caf\xC3\xA9/x.gif"},
      {"pellmark-file:///a/%24IMS-CC-FILEBASE%24/p.png", "/a/$IMS-CC-FILEBASE$/p.png"},
      {"pellmark-file:///a%23b%20c%3F/p.png#x", "/a#b c?/p.png"},
      {"pellmark-file:///caf%E9/p.png", "/caf\xE9/p.png"},  // a name that is not UTF-8
      {"pellmark-file:///a/%2e%2e/b", "/a/../b"},  // decoded; the opening refuses it
      {"pellmark-file:///a/%zz%4", "/a/%zz%4"},
      {"pellmark-file:///a/x%00.html", ""},
      {"pellmark-file://host/a%20b?q", "/a b"},
      {"pellmark-file://host", ""},
      {"file:///a/b", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(ContentPathOf(c.address), c.path);
  }
}

TEST(ContentTypeTest, TypesFromTheExtension) {
  EXPECT_EQ(ContentTypeOf("/a/page.XHTML"), "text/html");
  EXPECT_EQ(ContentTypeOf("/a/s.css"), "text/css");
  EXPECT_EQ(ContentTypeOf("/a/p.JPG"), "image/jpeg");
  EXPECT_EQ(ContentTypeOf("/a.b/noextension"), "application/octet-stream");
  EXPECT_TRUE(IsMediaType("image/png"));
  EXPECT_TRUE(IsMediaType("text/css"));
  EXPECT_TRUE(IsMediaType("video/mp4"));
  EXPECT_FALSE(IsMediaType("image/svg+xml"));
  EXPECT_FALSE(IsMediaType("text/html"));
  EXPECT_FALSE(IsMediaType("text/plain"));
}

class ContentFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/pellmark-content-files-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    std::filesystem::create_directories(dir_ + "/course/items");
    std::filesystem::create_directories(dir_ + "/course/images");
    std::filesystem::create_directories(dir_ + "/other");
    std::filesystem::create_directories(dir_ + "/course/items/web_resources");
    std::filesystem::create_directories(dir_ + "/course/items/wiki_content");
    for (const char* name : {"/course/items/page.html", "/course/items/pic.gif",
                             "/course/items/wiki_content/intro.html",
                             "/course/items/vector.svg",
                             "/course/items/web_resources/canvas.png",
                             "/course/images/shared.gif", "/course/images/notes.txt",
                             "/course/images/vector.svg", "/other/secret.gif"}) {
      std::ofstream(dir_ + name) << "x";
    }
    std::filesystem::create_symlink(dir_ + "/other/secret.gif", dir_ + "/course/images/link.gif");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // "served" or the error's name, for `path` on `host`.
  std::string Serve(const ContentScope& scope, const std::string& path,
                    const std::string& host = "") {
    // The address as the browser writes it: "$" percent-encoded.
    ServedFile file = OpenContentFile(scope, "pellmark-file://" + host + path);
    if (!file.fd.valid()) return std::strerror(file.error);
    return "served " + file.type + (file.sandboxed ? " sandboxed" : "");
  }

  std::string dir_;
};

// A package: every file of its folder on the document's origin; on the
// host-less addresses of item pages only its pictures.
TEST_F(ContentFilesTest, ServesThePackageOnItsOriginAndPicturesWithoutOne) {
  const ContentScope scope{dir_ + "/course/items", dir_ + "/course", "k1", ""};
  const std::string missing = std::strerror(ENOENT);
  struct Case {
    std::string path;
    std::string onOrigin;
    std::string withoutHost;
  };
  const Case cases[] = {
      {"/course/items/page.html", "served text/html", missing},
      {"/course/items/pic.gif?v=1", "served image/gif", "served image/gif"},
      {"/course/items/sub/%24IMS-CC-FILEBASE%24/canvas.png", "served image/png",
       "served image/png"},
      // A page named without its extension is served as the page it is.
      {"/course/items/%24WIKI_REFERENCE%24/pages/intro", "served text/html", missing},
      {"/course/images/shared.gif", "served image/gif", "served image/gif"},
      {"/course/images/notes.txt", missing, missing},   // not a picture: stays unread
      {"/course/items/vector.svg", "served image/svg+xml", "served image/svg+xml sandboxed"},
      {"/course/images/vector.svg", "served image/svg+xml sandboxed",
       "served image/svg+xml sandboxed"},  // a picture: its script never runs
      {"/course/images/link.gif", missing, missing},    // leads outside the course
      {"/course/items/../../other/secret.gif", missing, missing},
      {"/other/secret.gif", missing, missing},
      {"/course/items", missing, missing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Serve(scope, dir_ + c.path, "k1"), c.onOrigin);
    EXPECT_EQ(Serve(scope, dir_ + c.path), c.withoutHost);
    EXPECT_EQ(Serve(scope, dir_ + c.path, "k2"), missing);  // another document's origin
  }
  EXPECT_EQ(Serve(ContentScope{}, dir_ + "/course/items/page.html"), missing);
  EXPECT_EQ(Serve(ContentScope{}, dir_ + "/course/items/page.html", "k1"), missing);
}

// A loose QTI file's folder is the user's: pictures, media and style sheets
// show from there, and no document at all, not even the QTI file itself.
TEST_F(ContentFilesTest, ALooseFilesFolderServesOnlyMedia) {
  std::ofstream(dir_ + "/course/items/quiz.xml") << "<questestinterop/>";
  std::ofstream(dir_ + "/course/items/id_rsa") << "secret";
  std::ofstream(dir_ + "/course/items/style.css") << "p{}";
  const ContentScope scope{"", dir_ + "/course", "k1", ""};
  const std::string missing = std::strerror(ENOENT);
  for (const std::string host : {"", "k1"}) {
    SCOPED_TRACE(host);
    EXPECT_EQ(Serve(scope, dir_ + "/course/items/pic.gif", host), "served image/gif");
    EXPECT_EQ(Serve(scope, dir_ + "/course/items/style.css", host), "served text/css");
    EXPECT_EQ(Serve(scope, dir_ + "/course/images/shared.gif", host), "served image/gif");
    EXPECT_EQ(Serve(scope, dir_ + "/course/images/vector.svg", host),
              "served image/svg+xml sandboxed");
    for (const char* document : {"/course/items/quiz.xml", "/course/items/page.html",
                                 "/course/items/id_rsa"}) {
      EXPECT_EQ(Serve(scope, dir_ + document, host), missing) << document;
    }
  }
}

}  // namespace
}  // namespace pellmark
