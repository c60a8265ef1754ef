// The sky lantern and the flowers as a player sends them, the whole client on the
// headless host against the local game server in this process: the item bar's lantern
// opens its window, a stock subject and a typed wish are chosen, the name prompt's
// drop-down lists the friends of the demo character's friend file with the one on line
// marked, and picking him and pressing Enter sends the lantern, whose wish the server
// relays on the lantern channel while the own log echoes it.
#include <gtest/gtest.h>

#include <string>

#include "features/lanterns/cs_AirLightForm.h"
#include "features/lanterns/cs_AirLightList.h"
#include "features/lanterns/cs_GiveFlowerForm.h"
#include "features/lanterns/Cs_TextInputForm.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "hud/ShortCutImage.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/stage/StageContext.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/cs_GeneralMemo.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "features/lanterns/LanternsState.h"

namespace {

using LanternRoad = TDemoServerClient;

constexpr uint16_t kLantern = 40497, kFlowers = 40304;
constexpr uint32_t kSmith = 20002;

bool ChatLineSeen(const std::string& text, int32_t channel) {
  if (!wb_NoteForm) return false;
  for (const auto& line : wb_NoteForm->FChatLines)
    if (line.Channel == channel && line.Text.find(text) != std::string::npos) return true;
  return false;
}

class LanternRoadPlayer : public LanternRoad {
 protected:
  void EnterWorld() {
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  }
  // Opens the name prompt's list and picks the smith, who is on line.
  void PickTheSmith() {
    ASSERT_TRUE(Until([&] { return wb_NameInputForm && wb_NameInputForm->Visible; }, 20));
    ClickOn(wb_NameInputForm->DropDownButton);
    Tcs_AirLightList* names = wb_NameInputForm->NameList.get();
    ASSERT_TRUE(names && Until([&] { return names->Visible; }, 20));
    EXPECT_EQ(names->Items, (std::vector<std::string>{"铁匠", "旧友", "路人甲"}));
    EXPECT_EQ(names->SecondColumn, (std::vector<std::string>{"[上线中]", "", ""}));
    Click(names->Left + 30, names->Top + 15 + 8);
    EXPECT_EQ(wb_NameInputForm->Editor->Text, "铁匠");
    Key(VK_RETURN);
  }
};

TEST_F(LanternRoadPlayer, ALanternWithAStockSubjectGoesToAFriendOnLine) {
  EnterWorld();
  DragToItemBarAndUse(kLantern);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TLanternsState::wb_AirLightForm) && SessionSlot(&TLanternsState::wb_AirLightForm)->Visible; }, 20));
  Tcs_AirLightForm* lantern = SessionSlot(&TLanternsState::wb_AirLightForm);

  ClickOn(lantern->SubjectArrow);
  Tcs_AirLightList* subjects = lantern->SubjectList.get();
  ASSERT_TRUE(subjects && Until([&] { return subjects->Visible; }, 20));
  Click(subjects->Left + 20, subjects->Top + 5 + 8);
  EXPECT_EQ(lantern->SubjectEditor->Text, "恭喜");
  ClickOn(lantern->WishMemo);
  Type("天天向上");
  ClickOn(lantern->TypeNameButton);
  EXPECT_FALSE(lantern->Visible);
  PickTheSmith();

  ASSERT_TRUE(Until([&] { return Seen("SendSkyLantern") == 1; }, 50));
  std::string sent;
  for (const TSeenRequest& r : server->Seen())
    if (r.Name == "SendSkyLantern") sent = r.Message;
  EXPECT_EQ(sent, std::string("\x98\x01\x22\x4E\x00\x00\x31\x9E", 8) + "恭喜    ");
  const std::string own = wb_Role1->GetName();
  EXPECT_TRUE(ChatLineSeen("<愿>" + own + ": 铁匠,天天向上", 14));
  // The server's relay of the wish on the lantern channel, as every player sees it.
  ASSERT_TRUE(Until([&] { return Seen("SendChat") == 1; }, 20));
  EXPECT_TRUE(Until([&] { return ChatLineSeen("<愿>" + own + "为铁匠许愿: 天天向上", 14); }, 50));
}

TEST_F(LanternRoadPlayer, FlowersWithALoveNoteGoToAFriendOnLine) {
  EnterWorld();
  DragToItemBarAndUse(kFlowers);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TLanternsState::wb_GiveFlowerForm) && SessionSlot(&TLanternsState::wb_GiveFlowerForm)->Visible; }, 20));
  Tcs_GiveFlowerForm* flowers = SessionSlot(&TLanternsState::wb_GiveFlowerForm);
  Type("今生永相依");
  ClickOn(flowers->TypeNameButton);
  EXPECT_FALSE(flowers->Visible);
  PickTheSmith();

  ASSERT_TRUE(Until([&] { return Seen("SendFlowers") == 1; }, 50));
  std::string sent;
  for (const TSeenRequest& r : server->Seen())
    if (r.Name == "SendFlowers") sent = r.Message;
  EXPECT_EQ(sent, std::string("\x80\x70\x9D\x00\x00\xC8\x22\x4E\x00\x00", 10));
  const std::string own = wb_Role1->GetName();
  EXPECT_TRUE(ChatLineSeen("<情>" + own + ": 铁匠,今生永相依 ", 14));
  EXPECT_TRUE(Until([&] { return ChatLineSeen("<情>" + own + "封铁匠说: 今生永相依 ", 14); }, 50));
}

}  // namespace
