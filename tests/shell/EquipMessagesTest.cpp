// The own character's side of the equipment messages (23, 24) and the waist pouch's and
// medicine chest's sub-codes of the mixed game message (184): each answer lands in
// the own record, and no cut or mutation of them faults.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "items/PocketImage.h"
#include "support/OwnSender.h"
#include "support/LentItemRecords.h"
#include "WorldStageFixture.h"

namespace {

using namespace worldstage;

struct EquipMessages : WorldStage {
  std::unique_ptr<TLentItemRecords> records;
  void SetUp() override {
    WorldStage::SetUp();
    records = std::make_unique<TLentItemRecords>(200);
    records->Define(kSword, 5, 6);
    records->Define(kRobe, 12, 3);
    records->Define(kSectRobe, 12, 3);
    records->Define(kPill, 20);
    wb_Role1->ClearBag();
  }
  void TearDown() override {
    records.reset();
    WorldStage::TearDown();
  }
  static std::string Piece(uint16_t item, uint16_t value, uint8_t wear) {
    return U16(item) + U16(value) + std::string(1, static_cast<char>(wear));
  }
  static std::string Entry23(uint8_t slot, uint16_t item, uint16_t value, uint8_t wear) {
    return std::string(1, static_cast<char>(slot)) + Piece(item, value, wear);
  }
  static std::string Game(uint8_t sub, const std::string& rest) { return std::string(1, static_cast<char>(sub)) + rest; }
  std::tuple<uint16_t, uint8_t> Worn(int slot) const {
    const TRoleEquipSlot& s = wb_Role1->FEquip[static_cast<size_t>(slot - 1)];
    return {s.Item, s.State};
  }
  static constexpr uint16_t kSword = 11001, kRobe = 13001, kSectRobe = 13062, kPill = 28001;
};

TEST_F(EquipMessages, TheServerConfirmsRefusesAndCommandsTheOwnEquipment) {
  Twb_Role& role = *wb_Role1;
  role.AddBagItem(kSword, 3, 0, 50);
  role.AddBagItem(kRobe, 4, 0, 40);
  role.EquipFromBag(6, 1, 0);
  wb_NowTime += 1000;
  role.EquipFromBag(3, 2, 0);
  EXPECT_EQ(Worn(6), std::make_tuple(kSword, uint8_t{18}));
  // The sword is confirmed and shows on the figure; the robe is refused.
  Handle(23, U32(10001) + Entry23(6, kSword, 3, 50) + Entry23(255, kRobe, 4, 40));
  EXPECT_EQ(Worn(6), std::make_tuple(kSword, uint8_t{0}));
  EXPECT_EQ(Own()->FLook3.Item, kSword);
  EXPECT_EQ(Worn(3), std::make_tuple(uint16_t{0}, uint8_t{0}));
  EXPECT_EQ(role.Bag(2).Entries[0].Item, kRobe);
  EXPECT_EQ(role.Bag(2).Entries[0].State, 0);

  // A contest robe is put on straight from the bag; a slot outside 1..9 is ignored.
  role.AddBagItem(kSectRobe, 1, 0, 1);
  Handle(23, U32(10001) + Entry23(3, kSectRobe, 1, 1) + Entry23(12, kRobe, 1, 1));
  EXPECT_EQ(Worn(3), std::make_tuple(kSectRobe, uint8_t{0}));
  EXPECT_EQ(role.Bag(2).Count, 1);

  // Taking the sword off waits for the take-off's confirmation.
  wb_NowTime += 1000;
  role.UnequipSlot(6);
  EXPECT_EQ(role.Bag(1).Entries[0].State, 2);
  Handle(24, U32(10001) + std::string(1, 6));
  EXPECT_EQ(role.Bag(1).Entries[0].State, 0);
  EXPECT_EQ(Own()->FLook3.Item, 0);
  // Command 23 empties slot 3 into the bag.
  Handle(24, U32(10001) + std::string(1, 23));
  EXPECT_EQ(Worn(3), std::make_tuple(uint16_t{0}, uint8_t{0}));
  EXPECT_EQ(role.Bag(2).Count, 2);
}

TEST_F(EquipMessages, ThePouchListItsConfirmationsAndTheChest) {
  Twb_Role& role = *wb_Role1;
  std::string list;
  for (int i = 0; i < 8; ++i) list += Piece(kPill, static_cast<uint16_t>(i), 1);
  Handle(184, Game(17, list));
  EXPECT_EQ(role.FPouch[6].Value, 6);
  EXPECT_EQ(role.FPouch[6].State, 0);
  role.FPouch[2].State = 22;
  Handle(184, Game(18, Piece(kPill, 2, 1)));
  EXPECT_EQ(role.FPouch[2].State, 0);
  role.AddBagItem(kPill, 9, 5, 9);
  Handle(184, Game(19, Piece(kPill, 9, 9)));
  EXPECT_EQ(role.Bag(3).Entries[0].State, 0);

  Handle(184, Game(151, U16(kPill) + U16(4) + U16(28168) + U16(2)));
  EXPECT_EQ(role.GetChestItemCount(kPill), 4);
  EXPECT_EQ(role.FChestFlag, 1);
  Handle(184, Game(153, U16(kPill) + U16(3)));
  EXPECT_EQ(role.GetChestItemCount(kPill), 1);
  EXPECT_EQ(role.CountBagItem(kPill), 4);  // the three taken went to the bag
  Handle(184, Game(154, U16(28168) + U16(2)));
  EXPECT_EQ(role.GetChestItemCount(28168), -1);
}

// The bag window's pouch row: a piece of the server's pouch list is taken out with a
// double click while the carrier is carried, and the server's confirmation ends the
// wait.
TEST_F(EquipMessages, ThePouchRowOfTheBagWindowTakesPiecesOut) {
  Twb_Role& role = *wb_Role1;
  records->Define(40943, 20);
  ASSERT_NE(SessionSlot(&TItemsState::wb_ItemForm), nullptr);
  Handle(184, Game(17, Piece(kPill, 3, 4)));
  TOzm_PocketImage* pocket = SessionSlot(&TItemsState::wb_ItemForm)->PocketSlots[0];
  pocket->DblClick();  // no carrier: no pouch row
  EXPECT_EQ(role.FPouch[0].Item, kPill);
  role.AddBagItem(40943, 0, 0, 1);
  // The stage entered straight into the world has no request builder of its own.
  TOwnSender sender;
  Twb_MsgSender* const saved = std::exchange(wb_MsgSender, wb_MsgSender ? wb_MsgSender : sender.get());
  pocket->Paint();
  EXPECT_EQ(pocket->Picture, kPill);
  Sent();
  pocket->DblClick();
  const std::string takeOut = std::string{static_cast<char>(0x98), 0x0F} + Piece(kPill, 3, 4);
  EXPECT_EQ(Sent(), std::vector<std::string>{takeOut});
  wb_MsgSender = saved;
  EXPECT_EQ(role.FPouch[0].Item, 0);
  EXPECT_EQ(role.Bag(3).Entries[1].State, 5);
  Handle(184, Game(19, Piece(kPill, 3, 4)));
  EXPECT_EQ(role.Bag(3).Entries[1].State, 0);
}

TEST_F(EquipMessages, EveryCutAndMutationIsHandled) {
  wb_Role1->AddBagItem(kSword, 3, 0, 50);
  const std::vector<std::pair<uint8_t, std::string>> messages = {
      {23, U32(10001) + Entry23(6, kSword, 3, 50) + Entry23(255, kRobe, 1, 1) + Entry23(3, kSectRobe, 1, 1)},
      {24, U32(10001) + std::string{1, 6, 10, 11, 12, 13, 21, 29}},
      {184, Game(17, Piece(kPill, 1, 1) + Piece(kRobe, 2, 2))},
      {184, Game(18, Piece(kPill, 1, 1))},
      {184, Game(19, Piece(kPill, 1, 1))},
      {184, Game(151, U16(kPill) + U16(65535) + U16(kPill) + U16(9))},
      {184, Game(153, U16(kPill) + U16(2))},
  };
  uint32_t seed = 47;
  for (const auto& [code, payload] : messages) {
    SCOPED_TRACE(static_cast<int>(code));
    for (size_t n = 0; n <= payload.size(); ++n) Ctrl().DispatchServerMessage(code, payload.substr(0, n));
    for (int i = 0; i < 60; ++i) {
      std::string m = payload;
      for (int k = 0; k < 3; ++k) {
        seed = seed * 1103515245u + 12345u;
        m[(seed >> 8) % m.size()] = static_cast<char>(seed >> 24);
      }
      Ctrl().DispatchServerMessage(code, m);
    }
    ASSERT_NE(wb_Role1, nullptr);
    EXPECT_LE(wb_Role1->FBagCount, Twb_Role::kBagLimit);
    EXPECT_EQ(Ctrl().FStage, 3);
  }
}

}  // namespace
