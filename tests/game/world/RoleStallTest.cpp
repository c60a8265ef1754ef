// The portable stall's list: adding pieces up to the limit of one kind, the fifty
// kinds, taking pieces back and the prices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EquipWorld.h"

namespace {

class RoleStall : public EquipWorld {
 protected:
  static TRoleStallRecord Goods(uint16_t item, uint16_t count, uint16_t value = 1) {
    TRoleStallRecord r;
    r.Item = item;
    r.Value = value;
    r.Wear = 10;
    r.Count = count;
    return r;
  }
  const TRoleStallRecord& At(uint16_t item, uint16_t value = 1) {
    const int32_t i = role.FindStallRecord(item, value);
    EXPECT_GE(i, 0);
    return role.FStallItems[static_cast<size_t>(std::max(i, 0))];
  }
};

TEST_F(RoleStall, PiecesOfOneKindStopAtAThousand) {
  const struct {
    uint16_t Held, Added, After;
    bool Full;
  } cases[] = {{990, 20, 1000, true}, {500, 600, 1000, true}, {990, 10, 1000, false},
               {0, 1, 1, false},      {1000, 1, 1000, true},  {1, 65535, 1000, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Held);
    role.FStallItems = {};
    role.FStallItems[3] = Goods(41000, c.Held);
    role.AddStallItem(Goods(41000, c.Added));
    EXPECT_EQ(At(41000).Count, c.After);
    EXPECT_EQ(Notices(), c.Full ? std::vector<std::string>{"再也放不下这样物品"} : std::vector<std::string>{});
    EXPECT_EQ(role.CountStallItems(), 1);
  }
  // A new kind never holds more than the limit either.
  role.AddStallItem(Goods(41001, 1200));
  EXPECT_EQ(At(41001).Count, 1000);
}

TEST_F(RoleStall, AFiftyFirstKindIsRefused) {
  for (uint16_t k = 0; k < 50; ++k) role.AddStallItem(Goods(static_cast<uint16_t>(30000 + k), 2));
  EXPECT_EQ(role.CountStallItems(), 50);
  EXPECT_EQ(role.FindFreeStallSlot(), -1);
  EXPECT_TRUE(Notices().empty());
  role.AddStallItem(Goods(31000, 2));
  EXPECT_EQ(Notices(), std::vector<std::string>{"随身摊内的物品种类已达上限"});
  EXPECT_EQ(role.FindStallRecord(31000, 1), -1);
  // A kind already there still takes pieces; one of another value is another kind.
  role.AddStallItem(Goods(30007, 3));
  EXPECT_EQ(At(30007).Count, 5);
  role.AddStallItem(Goods(30007, 3, 2));
  EXPECT_EQ(Notices(), std::vector<std::string>{"随身摊内的物品种类已达上限"});
}

TEST_F(RoleStall, TakingPiecesFreesAnEmptiedSlotForTheNextKind) {
  role.AddStallItem(Goods(41000, 3));
  role.AddStallItem(Goods(41001, 9));
  role.RemoveStallItem(41001, 1, true, 4);
  EXPECT_EQ(At(41001).Count, 5);
  role.RemoveStallItem(41000, 1, false, 5);
  EXPECT_EQ(role.FindStallRecord(41000, 1), -1);
  EXPECT_EQ(role.FStallItems[0].Count, 0);
  EXPECT_EQ(role.FindFreeStallSlot(), 0);
  EXPECT_EQ(role.CountStallItems(), 1);
  role.RemoveStallItem(41002, 1, true, 1);  // not offered: nothing
  role.AddStallItem(Goods(41003, 2));
  EXPECT_EQ(role.FindStallRecord(41003, 1), 0);
}

TEST_F(RoleStall, PricesGoToTheRecordOfTheirItemAndValue) {
  role.AddStallItem(Goods(41000, 3));
  role.AddStallItem(Goods(41001, 3));
  EXPECT_EQ(role.CountPricedStallItems(), 0);
  TRoleStallRecord price = Goods(41000, 0);
  price.PriceItem = 50001;
  price.PriceItemCount = 2;
  role.SetStallItemPrice(price);
  price = Goods(41001, 0);
  price.PriceMoney = 300;
  role.SetStallItemPrice(price);
  EXPECT_EQ(At(41000).PriceItem, 50001);
  EXPECT_EQ(At(41000).PriceItemCount, 2);
  EXPECT_EQ(At(41000).Count, 3);
  EXPECT_EQ(At(41001).PriceMoney, 300u);
  EXPECT_EQ(role.CountPricedStallItems(), 2);
  EXPECT_TRUE(Notices().empty());
  role.SetStallItemPrice(Goods(41000, 0, 9));
  EXPECT_EQ(Notices(), std::vector<std::string>{"随身摊内无此样物品"});
}

}  // namespace
