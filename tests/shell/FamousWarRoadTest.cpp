// The famous-sect war's fighter as a player meets its organiser: the whole client on
// the headless host against the demo's local game server, by pointer. The war reply
// brings the war gold and the match choice; opening a war brings the war window, whose
// battlefield button and close button (at its top right, beyond 500 x 400) are pressed.
// The hire reply's window pages up to the last fighter and hires him for 250 of the
// 300 war gold; the shop's sixth item goes onto the item bar as it is bought.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ErrorLogCapture.h"
#include "engine/util/BackBuffer.h"
#include "SceneGameRoad.h"
#include "features/contests/FamousFight.h"
#include "features/contests/FamousHire.h"
#include "fixtures/demo/contests/ContestsDemo.h"
#include "hud/TalkForm.h"
#include "platform/Surface.h"
#include "text/Chinese.h"
#include "world/RoleSettings.h"
#include "features/contests/ContestsState.h"
#include "hud/HudState.h"

namespace {

struct FamousWarRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("famous", "famous1"));
  }
  // The organiser's reply Reply, from beside him.
  bool Reply(int Reply) {
    const Twb_NPC* npc = nullptr;
    for (int32_t i = 0; i < wb_NPCManager->FCount && !npc; ++i)
      if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == "名门之战总管") npc = n;
    if (!npc) return false;
    Twb_Man& own = *wb_ManManager->FOwnMan;
    own.PlaceAt(npc->FX - 96, npc->FY, own.FDir);
    wb_MapCtrl->CentreView(own.GetX(), own.GetY());
    Frames(2);
    Click(npc->FX - wb_MapCtrl->FViewX, npc->FY - wb_MapCtrl->FViewY - 30);
    if (!Until([] { return SessionSlot(&THudState::wb_TalkForm)->Visible && SessionSlot(&THudState::wb_TalkForm)->FHasReplies; })) return false;
    const TRect r = SessionSlot(&THudState::wb_TalkForm)->FReplyRects[static_cast<size_t>(Reply)];
    Click(r.Left + 4, r.Top + 4);
    return true;
  }
  int SeenBytes(const std::string& Message) const {
    int n = 0;
    for (const TSeenRequest& r : server->Seen()) n += r.Message == Message ? 1 : 0;
    return n;
  }
  // The text drawn once more with the client's font on an empty surface, in the given
  // style; true when the last frame shows every one of those pixels in its colour.
  static bool Shows(bool Large, int X, int Y, std::string_view Gbk, int Line, int Wrap, uint16_t Colour,
                    uint8_t Style) {
    const TDirectDrawSurface* frame = GameBackBuffer();
    if (!frame || !wb_Chinese) return false;
    TDirectDrawSurface mask(frame->Width(), frame->Height());
    mask.Fill(0);
    if (Large)
      wb_Chinese->DrawLargeText(X, Y, 1, mask, Gbk, Line, Wrap, 0, Colour, Style);
    else
      wb_Chinese->DrawText(X, Y, 1, mask, Gbk, Line, Wrap, 0, Colour, Style);
    int glyph = 0;
    for (int y = 0; y < frame->Height(); ++y)
      for (int x = 0; x < frame->Width(); ++x)
        if (const uint16_t m = mask.Pixel(x, y)) {
          ++glyph;
          if (frame->Pixel(x, y) != m) return false;
        }
    return glyph > 0;
  }
  // Outlined (style 1) where the window draws it, and so not plain.
  static bool Outlined(bool Large, int X, int Y, std::string_view Gbk, int Line, int Wrap, uint16_t Colour) {
    return Shows(Large, X, Y, Gbk, Line, Wrap, Colour, 1) && !Shows(Large, X, Y, Gbk, Line, Wrap, Colour, 0);
  }
  static bool OnItemBar(uint16_t Item) {
    const TItemBarPages* pages = RoleItemBarPages();
    if (!pages) return false;
    for (const auto& page : *pages)
      for (const auto& slot : page)
        if (slot.Item == Item) return true;
    return false;
  }
};

TEST_F(FamousWarRoad, TheOpenerOpensAWarChangesTheFieldAndDissolvesIt) {
  ASSERT_TRUE(Reply(0));
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_SelFamousFight) && SessionSlot(&TContestsState::wb_SelFamousFight)->Visible; }, 50));
  ASSERT_TRUE(Until([] { return FamousWarGold() == fixtures::DemoFamousWarGold; }, 20));
  const Tqor_SelFamousFight_Num& choice = *SessionSlot(&TContestsState::wb_SelFamousFight);
  Frames(1);
  EXPECT_TRUE(Outlined(true, choice.Left + 60, choice.Top + 10, "名 门 之 战", 24, 220, 0xFC00));
  // No match is open: joining is refused, opening goes out.
  Click(choice.Left + 24, choice.Top + 62);
  Frames(2);
  EXPECT_NE(SessionSlot(&TContestsState::wb_SelFamousFight), nullptr);
  Click(choice.Left + 24, choice.Top + 44);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_FamousFight) && SessionSlot(&TContestsState::wb_FamousFight)->Visible; }, 50));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_SelFamousFight), nullptr);
  EXPECT_EQ(SeenBytes(std::string("\x31\x16", 2)), 1);
  Tqor_FamousFight& war = *SessionSlot(&TContestsState::wb_FamousFight);
  EXPECT_EQ(war.FMatch, fixtures::DemoFamousMatch);
  EXPECT_LE(war.FCountdown, fixtures::DemoFamousCountdown);
  EXPECT_EQ(war.FCamp, 1) << "the opener holds camp 1";
  // The second battlefield, as the server confirms.
  Click(139, 467);
  ASSERT_TRUE(Until([&] { return war.FField == 2; }, 50));
  Frames(1);
  EXPECT_TRUE(Outlined(false, war.Left + 170, war.Top + 455, "冰 原", 16, 200, 0xFC00));
  EXPECT_EQ(SeenBytes(std::string("\x31\x1A\x01\xD7\x06", 5)), 1);
  Click(770, 15);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_FamousFight) == nullptr; }, 20));
  ASSERT_TRUE(Until([&] { return SeenBytes(std::string("\x31\x1B\x01\x01", 4)) == 1; }, 30));
  // The server closes the match.
  EXPECT_TRUE(Until([] { return Noticed("场次关闭"); }, 30));
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(FamousWarRoad, TheLastFighterIsHiredAndTheShopsItemGoesOntoTheBar) {
  ASSERT_TRUE(Reply(0));
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_SelFamousFight) && FamousWarGold() == fixtures::DemoFamousWarGold; }, 50));
  Click(SessionSlot(&TContestsState::wb_SelFamousFight)->Left + 8 + 223 + 4, SessionSlot(&TContestsState::wb_SelFamousFight)->Top + 8 + 5 + 4);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_SelFamousFight) == nullptr; }, 20));
  ASSERT_TRUE(Reply(1));
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_FamousSelNpc) && SessionSlot(&TContestsState::wb_FamousSelNpc)->Visible; }, 50));
  const Tqor_FamousSelNpc& hire = *SessionSlot(&TContestsState::wb_FamousSelNpc);
  Click(650, 150);
  Frames(1);
  EXPECT_EQ(hire.FPage, 3);
  Click(hire.Left + 84, hire.Top + 80 + 25 + 4);
  Frames(1);
  EXPECT_EQ(hire.FChosen, 19);
  Click(hire.Left + 165 + 8, hire.Top + 350 + 8);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_FamousSelNpc) == nullptr; }, 20));
  ASSERT_TRUE(Until([&] { return SeenBytes(std::string("\x31\x1C\x02\xA2\xE2", 5)) == 1; }, 30));
  ASSERT_TRUE(Reply(2));
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_FamousBuyItem) && SessionSlot(&TContestsState::wb_FamousBuyItem)->Visible; }, 50));
  const Tqor_Famous_BuyItem& shop = *SessionSlot(&TContestsState::wb_FamousBuyItem);
  Frames(1);
  EXPECT_TRUE(Outlined(true, shop.Left + 140, shop.Top + 25, "名 门 之 战", 12, 242, 0xFC00));
  EXPECT_TRUE(Outlined(false, shop.Left + 50, shop.Top + 60, "物品:", 16, 200, 0xFD55));
  EXPECT_TRUE(Outlined(false, shop.Left + 130, shop.Top + 60, "所需战利金:", 16, 200, 0xFD55));
  Click(shop.Left + 268 + 6, shop.Top + 35 * 2 + 53 + 6);
  Frames(1);
  EXPECT_EQ(shop.FChosen, 6);
  Click(shop.Left + 8 + 110 + 8, shop.Top + 8 + 315 + 8);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_FamousBuyItem) == nullptr; }, 20));
  EXPECT_TRUE(OnItemBar(28202));
  ASSERT_TRUE(Until([&] { return SeenBytes(std::string("\x31\x1C\x03\x2A\x6E", 5)) == 1; }, 30));
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
