#include "ui/recent_file_list.h"

#include <gtest/gtest.h>

#include "support/scripted_platform.h"

namespace pellmark {
namespace {

using Files = std::vector<std::string>;

TEST(RecentFileListTest, NewestFirstAtMostSixEachOnce) {
  RecentFileList list;
  for (const char* f : {"/1", "/2", "/3", "/4", "/5", "/6", "/7"}) list.Add(f);
  EXPECT_EQ(list.files(), (Files{"/7", "/6", "/5", "/4", "/3", "/2"}));
  list.Add("/4");
  EXPECT_EQ(list.files(), (Files{"/4", "/7", "/6", "/5", "/3", "/2"}));
  list.Add("");
  list.Remove(1);
  list.Remove(99);
  EXPECT_EQ(list.files(), (Files{"/4", "/6", "/5", "/3", "/2"}));
}

TEST(RecentFileListTest, SavedListComesBackAndShorterListClearsOldKeys) {
  MemorySettings settings;
  settings.SetString("Recent File List", "File6", "/stale");
  RecentFileList list;
  list.Add("/b.zip");
  list.Add("/a.xml");
  list.Save(settings);
  EXPECT_EQ(settings.GetString("Recent File List", "File1"), "/a.xml");
  EXPECT_EQ(settings.GetString("Recent File List", "File6"), std::nullopt);

  settings.SetString("Recent File List", "File4", "/gap-is-skipped");
  settings.SetString("Recent File List", "File5", "/a.xml");
  settings.SetString("Recent File List", "File7", "/beyond-capacity");
  RecentFileList again;
  again.Load(settings);
  EXPECT_EQ(again.files(), (Files{"/a.xml", "/b.zip", "/gap-is-skipped"}));
}

}  // namespace
}  // namespace pellmark
