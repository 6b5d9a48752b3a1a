#include "lms/lms_registry.h"

#include <gtest/gtest.h>

namespace pellmark {
namespace {

TEST(CanvasPackageTest, PlaceholdersResolveAndOtherPathsStay) {
  struct Case {
    const char* name;
    const char* path;
    const char* expected;
  };
  const Case cases[] = {
      {"file base at the start", "$IMS-CC-FILEBASE$/images/a b.png",
       "web_resources/images/a b.png"},
      {"file base after folders and parent steps",
       "quiz1/../$IMS-CC-FILEBASE$/pic.jpg", "web_resources/pic.jpg"},
      {"file base alone", "$IMS-CC-FILEBASE$/", "web_resources/"},
      {"wiki page", "$WIKI_REFERENCE$/pages/front-page",
       "wiki_content/front-page.html"},
      {"wiki page below a folder", "x/$WIKI_REFERENCE$/pages/intro",
       "wiki_content/intro.html"},
      {"wiki reference to something else stays",
       "$WIKI_REFERENCE$/discussion_topics/7", "$WIKI_REFERENCE$/discussion_topics/7"},
      {"wiki pages folder without a slug stays", "$WIKI_REFERENCE$/pages/",
       "$WIKI_REFERENCE$/pages/"},
      {"placeholder only as a whole segment", "x$IMS-CC-FILEBASE$/a.png",
       "x$IMS-CC-FILEBASE$/a.png"},
      {"escaped form is not decoded here", "%24IMS-CC-FILEBASE%24/a.png",
       "%24IMS-CC-FILEBASE%24/a.png"},
      {"object reference names the object", "$CANVAS_OBJECT_REFERENCE$/assignments/i707c",
       "i707c"},
      {"object reference below a folder, with more after it",
       "a/$CANVAS_OBJECT_REFERENCE$/discussion_topics/i83/edit", "i83"},
      {"object reference without an identifier stays", "$CANVAS_OBJECT_REFERENCE$/quizzes/",
       "$CANVAS_OBJECT_REFERENCE$/quizzes/"},
      {"object reference without a kind stays", "$CANVAS_OBJECT_REFERENCE$/i83",
       "$CANVAS_OBJECT_REFERENCE$/i83"},
      {"ordinary path", "web_resources/a.png", "web_resources/a.png"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ResolvePackagePath(c.path), c.expected);
  }
}

}  // namespace
}  // namespace pellmark
