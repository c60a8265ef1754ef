// The character firework as a player sets it off, the whole client on the headless
// host against the local game server in this process: a right click on its item-bar
// slot asks for the text, the typed text and Enter write it over the own figure and
// the server hears the launch with the text.
#include <gtest/gtest.h>

#include <string>

#include "hud/ControlForm.h"
#include "hud/ShortCutImage.h"
#include "scene/Ozm_LetCharFire.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/stage/StageContext.h"
#include "support/LentItemRecords.h"
#include "ui/TextInputForm.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "scene/SceneStayState.h"

namespace {

using FireworkRoad = TDemoServerClient;

constexpr uint16_t kCharFirework = 37012;

TEST_F(FireworkRoad, TheItemBarsFireworkWritesTheTypedTextAndTellsTheServer) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  TLentItemRecords lent(300);
  lent.Define(kCharFirework, 26);
  ASSERT_TRUE(wb_Role1->AddBagItem(kCharFirework, 0, 0, 200));
  const TRoleBagSection& bag = wb_Role1->Bag(3);
  int32_t pos = -1;
  for (int32_t i = 0; i < bag.Used; ++i)
    if (bag.Entries[static_cast<size_t>(i)].Item == kCharFirework) pos = i;
  ASSERT_GE(pos, 0);
  wb_Role1->AddShortcutItem(3, pos);
  int slot = -1;
  for (int i = 0; i < 8; ++i)
    if (wb_Role1->FItemBar[static_cast<size_t>(i)].Item == kCharFirework) slot = i;
  ASSERT_GE(slot, 0);
  Frames(2);
  const Twb_ShortCutImage* image = wb_ControlForm->FItemSlots[static_cast<size_t>(slot)];
  ASSERT_NE(image, nullptr);
  ASSERT_TRUE(image->Visible);

  const TPoint o = image->ScreenOrigin();
  RightClick(o.X + image->Width / 2, o.Y + image->Height / 2, 0);
  ASSERT_TRUE(Until([&] { return wb_TextInputForm && wb_TextInputForm->Visible; }, 20));
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入烟火要产生的字(最多8个字)");
  EXPECT_EQ(wb_Role1->FItemBar[static_cast<size_t>(slot)].Item, 0);

  Type("新年快乐");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([&] { return Seen("SendAreaEffect") == 1; }, 50));
  std::string launch;
  for (const TSeenRequest& r : server->Seen())
    if (r.Name == "SendAreaEffect") launch = r.Message;
  ASSERT_GE(launch.size(), 19u);
  EXPECT_EQ(static_cast<uint8_t>(launch[1]), 2) << "the character firework";
  EXPECT_EQ(launch.substr(launch.size() - 8), "新年快乐");
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_TextFireShow).Active, 1);
  SessionValue(&TSceneStayState::wb_TextFireShow).Clear();
}

}  // namespace
