// Forgetting a martial art as a player does it, the whole client on the headless host
// against the demo's local game server, by pointer and keys only. The forgetting
// master (忘技师父) beside the unique-skill master opens the forget window on the life
// skills; its art tab lists the arts account's three arts with their levels; the
// nine-yin art ticked and the delete button pressed bring the password confirmation,
// whose password and code go with the art's number (6A 02); the server's answer (122)
// takes the art from the role and says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ErrorLogCapture.h"
#include "FrameText.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/WireBytes.h"
#include "features/martial/MartialState.h"
#include "features/martial/Ozm_RecordWugon.h"
#include "features/martial/SC_DelSKillForm.h"
#include "shell/ArtsAccountRoad.h"
#include "shell/DemoServerClient.h"
#include "shell/login/DeleteRoleForm.h"
#include "ui/TabButton.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "world/Role.h"

namespace {

constexpr uint16_t kNineYinArt = 3843;

struct ForgetSkillsRoad : TArtsAccountRoad {
  static TSC_DelSKillForm* Window() { return SessionSlot(&TMartialState::wb_DelSKillForm); }
  static bool Knows(uint16_t Art) {
    return std::any_of(wb_Role1->FArts.begin(), wb_Role1->FArts.end(), [&](const TRoleArtRecord& a) { return a.ArtNo == Art; });
  }
};

TEST_F(ForgetSkillsRoad, AnArtTickedAndConfirmedIsForgotten) {
  ASSERT_TRUE(Until([] { return Knows(kNineYinArt); }, 50));
  const int32_t arts = wb_Role1->FArtCount;

  ASSERT_TRUE(TalkTo("忘技师父"));
  ASSERT_TRUE(Until([] { return Window() && Window()->Visible; }, 50)) << "the master's event opens the forget window";
  TSC_DelSKillForm& w = *Window();
  EXPECT_EQ(w.FMode, 1) << "it opens on the life skills";
  EXPECT_EQ(w.FListBox->FRows.front().substr(0, 8), "伐木技能");

  ClickOn(w.FArtTab);
  ASSERT_EQ(w.FMode, 2);
  ASSERT_EQ(w.FListBox->FCount, arts);
  // The nine-yin art's row, its level at the row's end, as the frame shows it.
  int32_t row = -1;
  for (int32_t i = 0; i < arts; ++i)
    if (wb_Role1->FArts[static_cast<size_t>(i)].ArtNo == kNineYinArt) row = i;
  ASSERT_GE(row, 0);
  const std::string& text = w.FListBox->FRows[static_cast<size_t>(row)];
  EXPECT_TRUE(text.ends_with(" 10")) << text;
  const TPoint box = w.FListBox->ScreenOrigin();
  MoveTo(box.X + 330, box.Y + 200);  // the pointer off the rows: none drawn as hovered
  EXPECT_TRUE(ProbeText(host.FrontBuffer(), box.X + 30, box.Y + 10 + 15 * row, text, 0xFFFF).Shown());

  Click(box.X + 60, box.Y + 10 + 15 * row + 7);
  EXPECT_EQ(w.FListBox->FTicked[static_cast<size_t>(row)], 1);
  ClickOn(w.FDeleteButton);
  ASSERT_TRUE(Until([] { return wb_DeleteRoleForm && wb_DeleteRoleForm->Visible; }, 20)) << "the password confirmation";
  EXPECT_EQ(wb_DeleteRoleForm->Prompt, "删除技能");
  Type("arts1");
  Key(VK_TAB);
  Type("1234");
  Key(VK_RETURN);

  const std::string expected = ByteString({0x6A, 0x02, 0x05}) + "ARTS1" + ByteString({0x04}) + "1234" + WordToBytes(kNineYinArt);
  ASSERT_TRUE(Until([&] { return SentCount(expected) == 1; }, 30));
  ASSERT_TRUE(Until([] { return Noticed("删除成功"); }, 50));
  EXPECT_FALSE(Knows(kNineYinArt));
  EXPECT_EQ(wb_Role1->FArtCount, arts - 1);
  EXPECT_EQ(Window(), nullptr) << "the window went with the confirmation";
  EXPECT_EQ(logs.Text(), "");
  EXPECT_EQ(notBuilt, std::vector<std::string>{});
}

}  // namespace
