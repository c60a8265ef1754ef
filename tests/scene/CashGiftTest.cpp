// Thrown gifts on a manual clock: kinds by mode, the drop from above a random
// record's point, the small picture near the end of a large gift's fall, the arc that
// lands where it aims, the ground items they become, and hostile payloads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/util/FrameClock.h"
#include "platform/Random.h"
#include "scene/Ozm_LetCashGift.h"
#include "support/HostileBytes.h"
#include "world/GdItemManager.h"
#include "support/ModuleSession.h"

namespace {

struct TGiftRecord {
  uint16_t Item, X, Y;
};
std::string Records(const std::vector<TGiftRecord>& records) {
  std::string s;
  for (const TGiftRecord& r : records)
    for (uint16_t v : {r.Item, r.X, r.Y}) {
      // Low byte first: three 16-bit numbers make a record of six bytes, and item 501, 0x01F5,
      // goes out as F5 01.
      s.push_back(static_cast<char>(v & 0xFF));
      s.push_back(static_cast<char>(v >> 8));
    }
  return s;
}

class CashGifts : public ::testing::Test {
  // The world the fixture lends its tables to.
  TModuleSession FWorldSession;
 protected:
  void SetUp() override {
    wb_NowTime = 1'000'000;
    SetRandSeed(11);
    SessionValue(&TWorldState::wb_GdItemManager) = &FItems;
  }
  // FItems is a member of the fixture, so the session's pointer to it is cleared before it is
  // destroyed.
  void TearDown() override { SessionValue(&TWorldState::wb_GdItemManager) = nullptr; }
  // Frames of 20 ms until the show finishes or Ms pass.
  void RunShow(TOzm_LetCashGift& Show, uint32_t Ms) {
    for (uint32_t t = 0; t < Ms && !Show.FFinished; t += 20) {
      wb_NowTime += 20;
      Show.Update();
    }
  }
  Twb_GdItemManager FItems;
};

TEST_F(CashGifts, KindsFollowTheMode) {
  const std::string data = Records({{1, 100, 700}, {2, 200, 700}, {3, 300, 700}, {4, 400, 700}});
  struct {
    uint8_t Mode;
    // The kind follows the record's place, not its item: modes 0, 1 and 5 run through 1, 2, 3 and
    // start again, mode 2 does the same with 4, 5, 6, and mode 3 gives 7 throughout.
    std::vector<uint8_t> Kinds;
  } cases[] = {{0, {1, 2, 3, 1}}, {1, {1, 2, 3, 1}}, {5, {1, 2, 3, 1}}, {2, {4, 5, 6, 4}}, {3, {7, 7, 7, 7}}};
  for (const auto& c : cases) {
    TOzm_LetCashGift show;
    show.Start(c.Mode, data);
    ASSERT_EQ(show.FGifts.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(show.FGifts[i]->FKind, c.Kinds[i]) << int(c.Mode) << " " << i;
      EXPECT_EQ(show.FGifts[i]->FItem, i + 1);
    }
  }
}

TEST_F(CashGifts, EachGiftDropsFromAboveSomeRecordsPointOntoItsOwn) {
  const std::string data = Records({{10, 100, 300}, {20, 900, 1000}});
  TOzm_LetCashGift show;
  show.Start(1, data);
  ASSERT_EQ(show.FGifts.size(), 2u);
  const TOzm_CashGift& a = *show.FGifts[0];
  const TOzm_CashGift& b = *show.FGifts[1];
  // The two start points are the two records' points, 600 higher (y 300 starts at 0).
  EXPECT_NE(a.FFromX, b.FFromX);
  // Which gift starts above which record is random, so both pairings pass. The second record gives
  // 1000 - 600 = 400; for the first, 300 - 600 would be negative and is held at 0.
  for (const TOzm_CashGift* g : {&a, &b}) {
    EXPECT_TRUE((g->FFromX == 100 && g->FFromY == 0) || (g->FFromX == 900 && g->FFromY == 400));
  }
  EXPECT_EQ(a.FTargetX, 100);
  EXPECT_EQ(a.FTargetY, 300);
  EXPECT_EQ(b.FTargetX, 900);
  EXPECT_EQ(b.FTargetY, 1000);
}

TEST_F(CashGifts, ALargeGiftShowsTheSmallPictureForTheLastHundredPixels) {
  TOzm_LetCashGift show;
  show.Start(1, Records({{1, 500, 1000}, {2, 500, 1000}, {3, 500, 1000}}));
  // The third record gets the large kind 3. Its fall runs from 1000 - 600 = 400 down to 1000,
  // which leaves 500 pixels of large picture before the switch.
  TOzm_CashGift& large = *show.FGifts[2];
  ASSERT_EQ(large.FKind, 3);
  bool sawLarge = false;
  while (large.FState == 0) {
    wb_NowTime += 20;
    large.Update();
    if (large.FTargetY - large.FY >= 100) {
      EXPECT_EQ(large.FKind, 3);
      EXPECT_EQ(large.FSrcRect.Width(), 100);
      sawLarge = true;
    } else {
      EXPECT_EQ(large.FKind, 1);
      EXPECT_EQ(large.FSrcRect.Width(), 35);
      EXPECT_EQ(large.FSrcRect.Height(), 25);
    }
  }
  // Without this check a gift that jumped straight into the last hundred pixels would pass the
  // loop unnoticed.
  EXPECT_TRUE(sawLarge);
  EXPECT_EQ(large.FY, 1000);
}

TEST_F(CashGifts, LandedGiftsBecomeGroundItemsAndTheShowEnds) {
  TOzm_LetCashGift show;
  show.Start(1, Records({{501, 120, 800}, {502, 340, 900}}));
  RunShow(show, 30'000);
  EXPECT_TRUE(show.FFinished);
  EXPECT_TRUE(show.Draw());
  ASSERT_EQ(FItems.Count(), 2);
  std::vector<uint16_t> items;
  for (int i = 0; i < 2; ++i) {
    const Twb_GroundItem* g = FItems.GetItem(i);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->FValue, 0);
    EXPECT_EQ(g->FSlot, 200);
    items.push_back(g->FItem);
    // The landing order is not assumed, so the item number tells which target point to compare
    // with.
    if (g->FItem == 501) {
      EXPECT_EQ(g->FX, 120);
      EXPECT_EQ(g->FY, 800);
    } else {
      EXPECT_EQ(g->FX, 340);
      EXPECT_EQ(g->FY, 900);
    }
  }
  EXPECT_EQ(items.size(), 2u);
}

TEST_F(CashGifts, AnArcLandsWhereItAimsWithoutAJump) {
  for (int seed = 1; seed <= 20; ++seed) {
    SetRandSeed(static_cast<uint32_t>(seed));
    TOzm_CashGift gift(4);
    gift.AimArc(600, 700);
    // With start and position both put on the target no fall is left, so the first Update goes
    // straight over to the arc, state 2. The point given to AimArc is where the arc ends; FTargetX
    // and FTargetY are where it begins.
    gift.FX = gift.FFromX = gift.FTargetX;
    gift.FY = gift.FFromY = gift.FTargetY;
    gift.FStartTime = gift.FFrameTime = wb_NowTime;
    gift.Update();
    ASSERT_EQ(gift.FState, 2);
    int32_t lastX = gift.FX, lastY = gift.FY;
    while (gift.FState == 2) {
      // Saved before each Update, so after the loop these hold the last position in the air, not
      // the landing point.
      lastX = gift.FX;
      lastY = gift.FY;
      wb_NowTime += 20;
      gift.Update();
    }
    EXPECT_EQ(gift.FX, 600);
    EXPECT_EQ(gift.FY, 700);
    // The last frame in the air was within one frame's travel of the landing point.
    EXPECT_LE(std::abs(lastX - 600) + std::abs(lastY - 700), 8) << seed;
  }
}

TEST_F(CashGifts, MoreThanSixtyRecordsDropNoGift) {
  std::vector<TGiftRecord> many(61, TGiftRecord{1, 100, 100});
  TOzm_LetCashGift show;
  show.Start(1, Records(many));
  // One record too many drops the whole payload instead of keeping the first 60, and a show
  // without gifts finishes on its first Update.
  EXPECT_TRUE(show.FGifts.empty());
  show.Update();
  EXPECT_TRUE(show.FFinished);
  EXPECT_EQ(FItems.Count(), 0);
  // Sixty are fine.
  many.resize(60);
  TOzm_LetCashGift full;
  full.Start(1, Records(many));
  EXPECT_EQ(full.FGifts.size(), 60u);
}

TEST_F(CashGifts, ClearingOnAMapChangeEndsTheShowWithoutGroundItems) {
  TOzm_LetCashGift show;
  show.Start(2, Records({{7, 300, 300}}));
  wb_NowTime += 100;
  show.Update();
  // Ground items come from landing, so gifts removed in the air leave none; the following Update
  // finds nothing left and finishes the show.
  show.Clear();
  show.Update();
  EXPECT_TRUE(show.FFinished);
  EXPECT_EQ(FItems.Count(), 0);
}

TEST_F(CashGifts, HostilePayloadsNeverReadPastTheDataAndAlwaysEnd) {
  THostileBytes rng(184);
  for (int round = 0; round < 300; ++round) {
    // Random lengths can end in the middle of a six-byte record, and up to 66 whole records fit,
    // so payloads on both sides of the limit of 60 can occur.
    const size_t n = rng.Below(400);
    const std::string data = rng.Bytes(n);
    TOzm_LetCashGift show;
    show.Start(static_cast<uint8_t>(rng.Below(256)), data);
    EXPECT_LE(show.FGifts.size(), 60u);
    RunShow(show, 2'000);
    // A map change ends whatever is still in the air.
    show.Clear();
    show.Update();
    EXPECT_TRUE(show.FFinished) << round;
  }
}

TEST_F(CashGifts, TheThrowOffset) {
  EXPECT_EQ(ThrowOffset(0, 0, 0).X, 0);
  EXPECT_EQ(ThrowOffset(1, 0, 0).X, 4);
  EXPECT_EQ(ThrowOffset(1, 0, 0).Y, 4);
  EXPECT_EQ(ThrowOffset(0, 1, 0).X, -4);
  // A third argument above zero lifts the point, since Y grows downwards.
  EXPECT_EQ(ThrowOffset(0, 0, 10).Y, -39);
}

}  // namespace
