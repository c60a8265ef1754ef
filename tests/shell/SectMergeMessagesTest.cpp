// Sect merging (code 188, 67 to 73): the invitation behind its switch, the agreement
// text cut to the box, the final change of sect and the vote.
#include <gtest/gtest.h>

#include "world/GameSet.h"
#include "support/ByteString.h"
#include "ui/MessageForm.h"
#include "ui/OKCancelForm.h"
#include "world/FactionManager.h"
#include "world/Role.h"

#include "OthersFixture.h"

namespace {

using SectMergeMessages = OthersFixture;

TEST_F(SectMergeMessages, TheInvitationNeedsItsSwitchAndAKnownInviter) {
  Known(501, "Lin");
  ASSERT_NE(wb_OKCancelForm, nullptr);
  wb_OKCancelForm->Prompt.clear();
  wb_GameSet->FSectMergeInvites = 0;
  Dispatch(188, OneByte(67) + U32(501));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "");
  wb_GameSet->FSectMergeInvites = 1;
  Dispatch(188, OneByte(67) + U32(777));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "");
  Dispatch(188, OneByte(67) + U32(501));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "Lin邀你合并门派");
}

TEST_F(SectMergeMessages, AgreementMergeAndVote) {
  ASSERT_NE(wb_MessageForm, nullptr);
  SessionSlot(&TWorldState::wb_FactionManager)->AddFaction(501, 120, std::string(24, 'N'));
  SessionSlot(&TWorldState::wb_FactionManager)->AddFaction(502, 121, "Sun");
  SessionSlot(&TWorldState::wb_FactionManager)->AddFaction(503, 122, "Star");
  Dispatch(188, OneByte(68) + U16(120));
  // The list keeps a sect name to 20 bytes, so the longest agreement just fits the box's 28.
  EXPECT_EQ(wb_MessageForm->Caption, std::string(20, 'N') + "同意并派");

  // A character of neither sect keeps its own and refreshes its name.
  Dispatch(191, OneByte(10) + U32(kOwn) + U16(122));
  Own().FPlayer->SetSectName("old");
  Dispatch(188, OneByte(70) + U16(121) + U16(120));
  EXPECT_EQ(Own().FPlayer->FSectId, 122);
  EXPECT_EQ(Own().FPlayer->GetSectName(), "Star");
  EXPECT_EQ(SessionSlot(&TWorldState::wb_FactionManager)->Find(120), nullptr);
  // The absorbed sect's member carries the new one.
  Dispatch(188, OneByte(70) + U16(121) + U16(122));
  EXPECT_EQ(Own().FPlayer->FSectId, 121);
  EXPECT_EQ(Own().FPlayer->GetSectName(), "Sun");

  Dispatch(188, OneByte(72) + U16(999));
  EXPECT_EQ(wb_Role1->FSectMergeVote, 1);
  Dispatch(188, OneByte(71));
  Dispatch(188, OneByte(73) + U16(999));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"Hero已经成为Star门派", "门派仓库的东西太多,无法被并", "门主同意将并入"}));
}

}  // namespace
