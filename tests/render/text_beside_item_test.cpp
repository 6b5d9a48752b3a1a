#include "render/text_beside_item.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/scratch_folder.h"

namespace pellmark {
namespace {

using testing_files::ScratchFolder;

// A text is read from the QTI file's folder or elsewhere inside the root,
// never from outside it, and never through a link that leads out.
TEST(TextBesideItemTest, ReadsOnlyInsideTheRoot) {
  ScratchFolder scratch;
  const std::string root = scratch.Folder("package");
  scratch.Write("package/items/intro.txt", "Read this.");
  scratch.Write("package/items/my notes.txt", "spaced");
  scratch.Write("package/shared/common.html", "<b>shared</b>");
  scratch.Write("package/items/marked.txt", "\xEF\xBB\xBFmarked");
  scratch.Write("package/items/wide.txt", std::string("\xFF\xFEw\0i\0", 6));
  scratch.Write("package/items/large.txt", std::string(65, 'x'));
  scratch.Write("secret.txt", "outside");
  scratch.Folder("package/items/folder.txt");
  ASSERT_EQ(symlink((scratch.path() + "/secret.txt").c_str(),
                    (root + "/items/link.txt").c_str()), 0);
  const ItemFiles files{root, root + "/items"};

  struct Case {
    const char* name;
    const char* address;
    bool read;
    const char* text;
  };
  const Case cases[] = {
      {"beside the QTI file", "intro.txt", true, "Read this."},
      {"a dot step", "./intro.txt", true, "Read this."},
      {"percent escapes", "my%20notes.txt", true, "spaced"},
      {"a query and a fragment are dropped", "intro.txt?v=2#top", true, "Read this."},
      {"up into the package", "../shared/common.html", true, "<b>shared</b>"},
      {"a UTF-8 mark is read past", "marked.txt", true, "marked"},
      {"UTF-16 becomes UTF-8", "wide.txt", true, "wi"},
      {"up out of the package", "../../secret.txt", false, ""},
      {"an escaped climb out", "..%2F..%2Fsecret.txt", false, ""},
      {"a link out of the package", "link.txt", false, ""},
      {"an absolute path", "/etc/hostname", false, ""},
      {"another scheme", "file:///etc/hostname", false, ""},
      {"a folder", "folder.txt", false, ""},
      {"a missing file", "none.txt", false, ""},
      {"nothing named", "", false, ""},
      {"longer than allowed", "large.txt", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = "left over";
    EXPECT_EQ(ReadTextBesideItem(files, c.address, 64, &text), c.read);
    EXPECT_EQ(text, c.text);
  }

  std::string text;
  EXPECT_FALSE(ReadTextBesideItem(ItemFiles{}, "intro.txt", 64, &text)) << "no root, no reading";
  EXPECT_FALSE(ReadTextBesideItem(ItemFiles{root + "/items", root + "/shared"}, "common.html", 64,
                                  &text))
      << "a folder outside the root reads nothing";
  EXPECT_TRUE(ReadTextBesideItem(ItemFiles{root, root}, "items/intro.txt", 64, &text));
}

}  // namespace
}  // namespace pellmark
