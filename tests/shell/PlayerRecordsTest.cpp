// Known-player records from the server (codes 64 and 96): every (id, record) pair
// to the end of the payload goes into the id's record, new or known.
#include <gtest/gtest.h>

#include <string>

#include "LoginFixture.h"
#include "fixtures/PlayerRecordWriter.h"
#include "support/HostileBytes.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PlayerManager.h"

namespace {

// Puts a local directory and figure manager behind the globals. FMen is declared after FPlayers,
// so it is destroyed first, while the records its figures are bound to still exist.
class PlayerRecords : public LoginFixture {
 protected:
  void SetUp() override {
    LoginFixture::SetUp();
    wb_PlayerManager = &FPlayers;
    wb_ManManager = &FMen;
  }
  void TearDown() override {
    wb_ManManager = nullptr;
    wb_PlayerManager = nullptr;
    LoginFixture::TearDown();
  }
  Twb_PlayerManager FPlayers;
  Twb_ManManager FMen;
};

TEST_F(PlayerRecords, ACharacterOnTheMapTakesItsNameAndFigureFromItsRecord) {
  // Both codes must behave alike, so the whole body runs once for each.
  for (uint8_t code : {64, 96}) {
    Twb_Man* own = FMen.GetByIndex(FMen.AddMan(10001));  // bound to an empty record
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetFigure(), 0);
    Handle(code, WritePlayerRecord({10001, "李逍遥", "", 1, 1}) + WritePlayerRecord({20001, "店小二", "伙计", 131, 3}));
    EXPECT_EQ(own->GetFigure(), 1);
    EXPECT_EQ(own->GetName(), "李逍遥");
    // No second record for the known id.
    EXPECT_EQ(FPlayers.FCount, 2);
    const Twb_Player* walker = FPlayers.GetByIndex(FPlayers.IndexOfId(20001));
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->FFigure, 131);
    EXPECT_EQ(walker->FNickname, "伙计");
    // Leaves no figure and neither record behind, so the second code again starts from an empty
    // record and a count of two.
    FMen.RemoveMan(10001);
    FPlayers.RemovePlayer(10001);
    FPlayers.RemovePlayer(20001);
    EXPECT_EQ(ErrorLines(), 0);
  }
}

TEST_F(PlayerRecords, ACutRecordKeepsTheOnesBeforeIt) {
  const std::string second = WritePlayerRecord({8, "乙", "", 2, 2});
  // Three bytes off the end leave the second record's id readable but its fields incomplete.
  Handle(64, WritePlayerRecord({7, "甲", "", 1, 1}) + second.substr(0, second.size() - 3));
  EXPECT_EQ(FPlayers.GetByIndex(FPlayers.IndexOfId(7))->GetName(), "甲");
  // The cut record's id got its slot, but none of its fields.
  const Twb_Player* cut = FPlayers.GetByIndex(FPlayers.IndexOfId(8));
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->FFigure, 0);
  EXPECT_EQ(ErrorLines(), 1);
}

TEST_F(PlayerRecords, AFullDirectoryDropsTheRestWithALogLine) {
  // Id i + 1 lands in slot i, so below id 5 is read back from slot 4 and id 6 from slot 5.
  for (int32_t i = 0; i < Twb_PlayerManager::kSlots; ++i) FPlayers.AddPlayer(i + 1);
  Handle(64, WritePlayerRecord({5, "甲", "", 1, 1}) + WritePlayerRecord({9000, "乙", "", 2, 2}) +
                 WritePlayerRecord({6, "丙", "", 3, 3}));
  EXPECT_EQ(FPlayers.GetByIndex(4)->GetName(), "甲");
  EXPECT_EQ(FPlayers.IndexOfId(9000), -1);
  // Id 6 is known and needs no new slot, yet its name stays empty: handling stops at the first
  // refused id.
  EXPECT_EQ(FPlayers.GetByIndex(5)->GetName(), "");  // after the refused one
  EXPECT_EQ(ErrorLines(), 1);
  EXPECT_NE(ErrorText().find("known players full"), std::string::npos);
}

TEST_F(PlayerRecords, HostileRecordsStayInsideTheirMessage) {
  const std::string good = WritePlayerRecord({10001, "李逍遥", "", 1, 1}) +
                           WritePlayerRecord({20001, "店小二", "伙计", 131, 3}) +
                           WritePlayerRecord({20002, "铁匠", "", 2, 2, 7, 8, 9});
  THostileBytes rng(64);
  // The directory is not cleared between rounds, so the limits must also hold for what earlier
  // damaged messages left in it.
  for (int i = 0; i < 400; ++i) {
    Handle(i % 2 ? 64 : 96, rng.Mutate(good));
    ASSERT_LE(FPlayers.FCount, FPlayers.FTop);
    // FTop bounds the slots to visit, and a slot below it may be empty, hence the null check.
    for (int32_t s = 0; s < FPlayers.FTop; ++s)
      if (const Twb_Player* p = FPlayers.GetByIndex(s)) {
        ASSERT_LE(p->GetName().size(), Twb_Player::kNameLimit);
        ASSERT_LE(p->FNickname.size(), Twb_Player::kNameLimit);
      }
  }
  EXPECT_LE(FPlayers.FTop, Twb_PlayerManager::kSlots);
}

}  // namespace
