#include "platform/resources.h"

#include <gtest/gtest.h>

#include "support/scripted_platform.h"

namespace pellmark {
namespace {

TEST(ResourcesTest, NameFromUrl) {
  struct Case {
    const char* url;
    const char* expected;
  };
  const Case cases[] = {
      {"res:///usr/bin/pellmark/STYLE.CSS", "STYLE.CSS"},
      {"RES:///usr/bin/pellmark/130", "130"},
      {"res:///usr/bin/pellmark/callanish.jpg#top", "callanish.jpg"},
      {"res:///usr/bin/pellmark/130?x=/y", "130"},
      {"res:///usr/bin/pellmark/", ""},
      {"file:///usr/bin/pellmark/STYLE.CSS", ""},
      {"res", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(ResourceNameFromUrl(c.url), c.expected);
  }
  EXPECT_EQ(ResourceUrl("/opt/p/pellmark", "130"), "res:///opt/p/pellmark/130");
}

TEST(ResourcesTest, MimeTypes) {
  struct Case {
    const char* name;
    const char* expected;
  };
  const Case cases[] = {
      {"130", "text/html"},        {"STYLE.CSS", "text/css"},
      {"lorvane_c_logo.gif", "image/gif"}, {"CALLANISH.JPG", "image/jpeg"},
      {"strip.png", "image/png"},  {"README", "application/octet-stream"},
      {".css", "application/octet-stream"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ResourceMimeType(c.name), c.expected);
  }
}

TEST(ResourcesTest, LookupIgnoresLetterCaseOnly) {
  MemoryResources resources;
  resources.items.push_back({"CALLANISH.JPG", "jpeg", "image/jpeg"});
  EXPECT_TRUE(resources.Find("callanish.jpg").has_value());
  EXPECT_TRUE(resources.Find("Callanish.Jpg").has_value());
  EXPECT_FALSE(resources.Find("callanish.jpeg").has_value());
  EXPECT_FALSE(SameResourceName("a", "ab"));
}

}  // namespace
}  // namespace pellmark
