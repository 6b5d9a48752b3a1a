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

TEST(ContentAddressTest, FileAddressesMapToTheContentSchemeAndBack) {
  EXPECT_EQ(ContentAddressOf("file:///a/b%20c.html?x=1#top"),
            "pellmark-file:///a/b%20c.html?x=1#top");
  EXPECT_EQ(ContentAddressOf("https://example.org/"), "https://example.org/");
  EXPECT_EQ(ContentAddressOf("res:///x/130"), "res:///x/130");
  EXPECT_EQ(FileAddressOf("pellmark-file:///a/b.html#top"), "file:///a/b.html#top");
  EXPECT_EQ(FileAddressOf("res:///x/130"), "res:///x/130");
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
      {"pellmark-file:///a/%2e%2e/b", "/a/../b"},  // decoded; the opening refuses it
      {"pellmark-file:///a/%zz%4", "/a/%zz%4"},
      {"pellmark-file:///a/x%00.html", ""},
      {"pellmark-file://host/a", ""},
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
    for (const char* name : {"/course/items/page.html", "/course/items/pic.gif",
                             "/course/items/web_resources/canvas.png",
                             "/course/images/shared.gif", "/course/images/notes.txt",
                             "/course/images/vector.svg", "/other/secret.gif"}) {
      std::ofstream(dir_ + name) << "x";
    }
    std::filesystem::create_symlink(dir_ + "/other/secret.gif", dir_ + "/course/images/link.gif");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // "served" or the error's name.
  std::string Serve(const ContentScope& scope, const std::string& path) {
    // The address as the browser writes it: "$" percent-encoded.
    ServedFile file = OpenContentFile(scope, "pellmark-file://" + path);
    if (file.fd < 0) return std::strerror(file.error);
    close(file.fd);
    return "served " + file.type;
  }

  std::string dir_;
};

TEST_F(ContentFilesTest, ServesTheFolderAndOnlyMediaBesideIt) {
  const ContentScope scope{dir_ + "/course/items", dir_ + "/course"};
  const std::string missing = std::strerror(ENOENT);
  struct Case {
    std::string path;
    std::string expected;
  };
  const Case cases[] = {
      {"/course/items/page.html", "served text/html"},
      {"/course/items/pic.gif?v=1", "served image/gif"},
      {"/course/items/sub/%24IMS-CC-FILEBASE%24/canvas.png", "served image/png"},
      {"/course/images/shared.gif", "served image/gif"},
      {"/course/images/notes.txt", missing},   // not a picture: stays unread
      {"/course/images/vector.svg", missing},  // may carry a script
      {"/course/images/link.gif", missing},    // leads outside the course
      {"/course/items/../../other/secret.gif", missing},
      {"/other/secret.gif", missing},
      {"/course/items", missing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Serve(scope, dir_ + c.path), c.expected);
  }
  EXPECT_EQ(Serve(ContentScope{}, dir_ + "/course/items/page.html"), missing);
}

}  // namespace
}  // namespace pellmark
