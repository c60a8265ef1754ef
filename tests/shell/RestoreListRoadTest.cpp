// The restore list as the restorer uses it, the whole client on the headless host
// against the demo's local game server, by pointer only. His sun restore hammer, used
// from the bag, lists the forged swords of its tier that his smelting level (65)
// reaches: the 寒铁剑 (recipe level 60), not the 玄铁重剑 (70). The sword picked goes to
// the server with its recipe (A0 08); the restore's answer takes the sword from the bag
// and gives back the recipe's materials.
#include <gtest/gtest.h>

#include <string>

#include "ErrorLogCapture.h"
#include "engine/util/WireBytes.h"
#include "items/Ozm_Form.h"
#include "shell/DemoServerClient.h"
#include "world/Role.h"

namespace {

constexpr uint16_t kHammer = 45227, kColdSword = 11501, kHeavySword = 11502;
constexpr uint16_t kStone = 44001, kPine = 44151;
// The cold sword's recipe: its place in the demo's recipe file.
constexpr uint16_t kColdSwordRecipe = 20;

struct RestoreListRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("restorer", "restorer1"));
    // His smelting of the sun series comes with the entry.
    ASSERT_TRUE(Until([] {
      for (const TRolePracticeRecord& r : wb_Role1->FPracticeRecords)
        if (r.Kind == 1 && r.Skill == 7 && r.Value16 == 65) return true;
      return false;
    }, 60));
  }
  int SeenStarting(const std::string& Head) const {
    int n = 0;
    for (const TSeenRequest& r : server->Seen()) n += r.Message.starts_with(Head) ? 1 : 0;
    return n;
  }
};

TEST_F(RestoreListRoad, TheHammerListsTheSwordHisLevelReachesAndRestoresIt) {
  ASSERT_EQ(wb_Role1->CountBagItem(kColdSword), 1);
  ASSERT_EQ(wb_Role1->CountBagItem(kHeavySword), 1);
  const int stones = wb_Role1->CountBagItem(kStone), pines = wb_Role1->CountBagItem(kPine);

  ASSERT_NO_FATAL_FAILURE(UseFromBag(kHammer));
  ASSERT_TRUE(Until([] { return wb_OzmForm && wb_OzmForm->Visible && wb_OzmForm->FShown; }, 50));
  EXPECT_EQ(wb_OzmForm->FTitle, "请选择要还原的物品");
  ASSERT_EQ(wb_OzmForm->FRows.size(), 1u) << "the heavy sword asks for more than his level";
  EXPECT_EQ(wb_OzmForm->FRows[0].Text, "寒铁剑");

  // The row clicked: the sword, its value and tag, and its recipe go to the server.
  const TRect row = wb_OzmForm->RowRect(1);
  Click((row.Left + row.Right) / 2, (row.Top + row.Bottom) / 2);
  ASSERT_TRUE(Until([&] { return SeenStarting("\xA0\x08") == 1; }, 30));
  const std::string expected =
      ByteString({0xA0, 0x08}) + WordToBytes(kColdSword) + WordToBytes(0) + static_cast<char>(200) + WordToBytes(kColdSwordRecipe);
  EXPECT_EQ(SeenStarting(expected), 1);

  // Restored: the sword leaves the bag, its materials come back.
  ASSERT_TRUE(Until([] { return Noticed("还原成功"); }, 50));
  EXPECT_EQ(wb_Role1->CountBagItem(kColdSword), 0);
  EXPECT_EQ(wb_Role1->CountBagItem(kHeavySword), 1);
  EXPECT_EQ(wb_Role1->CountBagItem(kStone), stones + 1);
  EXPECT_EQ(wb_Role1->CountBagItem(kPine), pines + 1);
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
