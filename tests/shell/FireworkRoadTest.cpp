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
#include "ui/TextInputForm.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "scene/SceneStayState.h"

namespace {

using FireworkRoad = TDemoServerClient;

constexpr uint16_t kCharFirework = 37012;

TEST_F(FireworkRoad, TheItemBarsFireworkWritesTheTypedTextAndTellsTheServer) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  // The demo character carries the firework: its bag cell dragged onto the item bar and
  // that slot used with the right button.
  ASSERT_NO_FATAL_FAILURE(PutOnItemBar(kCharFirework));
  int slot = -1;
  for (int i = 0; i < 8; ++i)
    if (wb_Role1->FItemBar[static_cast<size_t>(i)].Item == kCharFirework) slot = i;
  ASSERT_GE(slot, 0);
  ASSERT_NO_FATAL_FAILURE(UseItemBarSlotOf(kCharFirework));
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
