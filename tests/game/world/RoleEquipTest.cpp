// Putting pieces on and taking them off: every refusal in its order, the two-phase
// swap with its requests, the server's answers and take-off commands, and the sect
// contest's rules.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "EquipWorld.h"
#include "world/Man.h"

namespace {

// Moves pieces between the nine worn slots and the bag sections and checks slot, entry, counts,
// notices and request bytes together. A change made by the player happens at once on the role's
// side and sends a request; the slot then carries state 18, or the bag entry state 2, until the
// server's answer clears it to 0. Take-offs and dressing ordered by the server leave no such wait.
// The battle, map, sect and clock are globals or fixture state shared by all rules, so tests that
// try several situations reset them between cases.
class RoleEquip : public EquipWorld {
 protected:
  void SetUp() override {
    EquipWorld::SetUp();
    DefineWorn(kSword, kKind1, 6);
    DefineWorn(kSword2, kKind1, 6);
    DefineWorn(kCloth, kKind2, 3);
    DefineWorn(kBanned, kKind1, 6);
    DefineWorn(kGun, kKind1, 6);
    DefineWorn(kAttr, kKind1, 6);
    DefineWorn(kSectBlade, kKind1, 6);
    DefineWorn(kSectRobe, kKind2, 3);
    wb_CommandForm = &FCommandPanel;
  }
  // Takes the slot number 1 to 9 as the game methods do, while FEquip is indexed from 0. Slot 0
  // would wrap to a huge index, so callers must not pass it.
  std::tuple<uint16_t, uint16_t, uint8_t, uint8_t> Slot(int n) const {
    const TRoleEquipSlot& s = role.FEquip[static_cast<size_t>(n - 1)];
    return {s.Item, s.Value, s.Wear, s.State};
  }
  // Returns the fields in the same order as Slot, so a piece can be compared before and after it
  // changes places. Here the position counts from 0.
  std::tuple<uint16_t, uint16_t, uint8_t, uint8_t> Entry(int section, size_t at) {
    const TRoleBagEntry& e = role.Bag(section).Entries[at];
    return {e.Item, e.Value, e.Wear, e.State};
  }
  static constexpr uint16_t kSword = 11001, kSword2 = 11002, kCloth = 13001, kBanned = 12020, kGun = 14901,
                            kAttr = 11180, kSectBlade = 11128, kSectRobe = 13062;
};

struct TEquipCase {
  const char* Name;
  uint16_t Item;
  uint16_t Value;
  uint8_t State;
  int Section;
  int Slot;
  std::function<void()> Arrange;
  const char* Notice;  // nullptr: refused silently
};

TEST_F(RoleEquip, EachRuleRefusesInItsOrderAndChangesNothing) {
  // Each case passes the rules it does not name, so the notice, or the silence, can be put down to
  // one rule. The gun, for example, is refused for its value before any battle exists.
  const std::vector<TEquipCase> cases = {
      {"second click within 500 ms", kSword, 3, 0, 1, 6, [this] { role.FEquipTime = wb_NowTime - 499; },
       nullptr},
      {"section 3", kSword, 3, 0, 3, 6, nullptr, nullptr},
      {"gun without bullets", kGun, 0x0103, 0, 1, 6, nullptr, "这把枪尚未装填子弹 无法装备"},
      {"attribute weapon effect", kSword, 3, 0, 1, 6, [this] { Fight(1).FAttrWeaponEffects[2] = 1; },
       "属性武器效果尚未结束,无法卸下此装备"},
      {"clay figure", kCloth, 3, 0, 2, 3, [this] { Fight(1).FClayFigureCount = 2; },
       "绝学泥偶效用仍在,不得使用此指令"},
      {"entry in use", kSword, 3, 17, 1, 6, nullptr, nullptr},
      {"self-made art wants its weapon class", kSword, 3, 0, 1, 6,
       [this] {
         Fight(9);
         FCommandPanel.FCreateWeaponClass = 12;
       },
       "自创武功时只能换同性质武器"},
      {"tournament battle", kBanned, 3, 0, 1, 6, [this] { Fight(18); }, "武林大会中无法使用此装备"},
      {"tournament map 64 without battle", kBanned, 3, 0, 1, 6, [this] { SetMap(64); },
       "武林大会中无法使用此装备"},
      {"tournament map 1744 without battle", kBanned, 3, 0, 1, 6, [this] { SetMap(1744); },
       "武林大会中无法使用此装备"},
      {"sect contest, foreign piece", kSword, 3, 0, 1, 6,
       [this] {
         Fight(10);
         SetSect(15);
       },
       "门派竞技中无法使用此装备"},
      {"not its own slot", kSword, 3, 0, 1, 5, nullptr, nullptr},
      {"requirements", kSword, 3, 0, 1, 6, [this] {
         ItemRecord& r = Define(kSword, kKind1);
         r.EquipSlot = 6;
         r.NeedSex = 2;
       },
       "条件不足，无法装备"},
      {"slot waits for the server", kSword, 3, 0, 1, 6,
       [this] { role.FEquip[5] = TRoleEquipSlot{kSword2, 1, 1, 18}; }, nullptr},
  };
  for (const TEquipCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The worn slots are not cleared in this loop. That works because the one case that fills a
    // slot stands last; a case added after it would find slot 6 still waiting.
    role.ClearBag();
    // The global is cleared before the fight is replaced, so it never points at a destroyed
    // object. The new fight also drops the effect and figure counts set by earlier cases.
    wb_DZ_Fight = nullptr;
    FFight = std::make_unique<TDZ_Fight>();
    FCommandPanel.FCreateWeaponClass = 0;
    SetMap(0);
    SetSect(0);
    role.FSex = 1;
    // The first case leaves an equip time 499 ms back. The clock has to move on, or the next cases
    // would be refused silently by the 500 ms rule instead of their own.
    Later();
    // For the section 3 case the piece lies in section 1 and just the request names section 3. The
    // bag therefore holds one piece in every case, which the count check below relies on.
    Put(c.Section == 3 ? 1 : c.Section, 0, c.Item, 50, c.State, c.Value);
    // Some cases have nothing to arrange, and calling an empty std::function throws.
    if (c.Arrange) c.Arrange();
    const auto slotBefore = Slot(c.Slot);
    role.EquipFromBag(c.Slot, c.Section, 0);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Notices(), c.Notice ? std::vector<std::string>{c.Notice} : std::vector<std::string>{});
    EXPECT_EQ(Slot(c.Slot), slotBefore);
    EXPECT_EQ(role.FBagCount, 1);
    // The requirements case redefines the sword with a needed sex the role lacks. Defining it
    // again keeps that from reaching the next case.
    DefineWorn(kSword, kKind1, 6);
  }
}

TEST_F(RoleEquip, ASecondClickWithin500MsDoesNothing) {
  Put(1, 0, kSword, 50);
  Put(1, 1, kSword2, 60);
  role.EquipFromBag(6, 1, 0);
  EXPECT_EQ(Sent().size(), 1u);
  // 499 ms is the last moment inside the window. The second sword must neither replace the first
  // nor send anything.
  wb_NowTime += 499;
  role.EquipFromBag(6, 1, 1);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Slot(6), std::make_tuple(kSword, uint16_t{3}, uint8_t{50}, uint8_t{18}));
}

TEST_F(RoleEquip, IntoAnEmptySlotTheEntryIsFreedAndTheCountsFall) {
  Put(1, 0, kSword, 50, 0, 0x0204);
  Put(2, 0, kCloth, 9);
  role.EquipFromBag(6, 1, 0);
  // The request holds the slot, then item and value with the low byte first, then the wear: 11001
  // is 0x2AF9 and goes out as F9 2A, 0x0204 as 04 02.
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x15, 6, 0xF9, 0x2A, 0x04, 0x02, 50})});
  EXPECT_EQ(Slot(6), std::make_tuple(kSword, uint16_t{0x0204}, uint8_t{50}, uint8_t{18}));
  EXPECT_EQ(role.Bag(1).Entries[0].Item, 0);
  EXPECT_EQ(role.Bag(1).Count, 0);
  EXPECT_EQ(role.FBagCount, 1);
}

TEST_F(RoleEquip, IntoAnOccupiedSlotTheOldPieceIsTakenOffFirstAndTakesTheEntry) {
  role.FEquip[5] = TRoleEquipSlot{kSword2, 7, 80, 0};
  // 0x80 is a mark on the state, not a use of the entry, so the piece may still be put on. The old
  // piece that takes the entry over does not inherit the mark.
  Put(1, 3, kSword, 50, 0x80);  // a priced entry
  role.EquipFromBag(6, 1, 3);
  // The take-off has to go out before the put-on, since the server would otherwise be asked to
  // fill an occupied slot. The bag count stays 1 because the two pieces trade places.
  EXPECT_EQ(Sent(), (std::vector<std::string>{B({0x16, 6}), B({0x15, 6, 0xF9, 0x2A, 3, 0, 50})}));
  EXPECT_EQ(Slot(6), std::make_tuple(kSword, uint16_t{3}, uint8_t{50}, uint8_t{18}));
  EXPECT_EQ(Entry(1, 3), std::make_tuple(kSword2, uint16_t{7}, uint8_t{80}, uint8_t{2}));
  EXPECT_EQ(role.FBagCount, 1);

  // The server's answers end both waits.
  role.ConfirmEquip(6, kSword, 3, 50);
  EXPECT_EQ(std::get<3>(Slot(6)), 0);
  role.ConfirmUnequip(6);
  EXPECT_EQ(std::get<3>(Entry(1, 3)), 0);
}

TEST_F(RoleEquip, ARefusedEquipReturnsThePieceAndTheOldOneWaitsForItsTakeOff) {
  role.FEquip[2] = TRoleEquipSlot{kCloth, 1, 9, 0};
  Put(2, 0, kSectRobe, 20);
  Define(kSectRobe, kKind2).EquipSlot = 3;
  role.EquipFromBag(3, 2, 0);
  // Reads and throws away the requests of the swap, which are not the subject here.
  Sent();
  role.TakeOffMarkedEquipment(kSectRobe, 3, 21);  // another piece: nothing
  EXPECT_EQ(std::get<0>(Slot(3)), kSectRobe);
  // Item, slot and wear must all match, as the call with wear 21 showed. The slot ends up empty:
  // the old piece is not put back on but keeps waiting in entry 0, so the refused one goes to the
  // next free entry, 1.
  role.TakeOffMarkedEquipment(kSectRobe, 3, 20);
  EXPECT_EQ(Slot(3), std::make_tuple(uint16_t{0}, uint16_t{0}, uint8_t{0}, uint8_t{0}));
  EXPECT_EQ(Entry(2, 0), std::make_tuple(kCloth, uint16_t{1}, uint8_t{9}, uint8_t{2}));
  EXPECT_EQ(Entry(2, 1), std::make_tuple(kSectRobe, uint16_t{3}, uint8_t{20}, uint8_t{0}));
  EXPECT_EQ(role.FBagCount, 2);
}

TEST_F(RoleEquip, AnActivatedPieceTakesTheServersValue) {
  constexpr uint16_t kUnactivated = 11178;  // of special kind 1
  DefineWorn(kUnactivated, kKind1, 6);
  role.FEquip[5] = TRoleEquipSlot{kUnactivated, 1000, 0, 18};
  // Value and wear both differ from what the slot holds, and for this kind the server's figures
  // are taken over. The sword further down shows the ordinary rule, where a mismatch leaves the
  // slot waiting.
  role.ConfirmEquip(6, kUnactivated, 0x0105, 7);
  EXPECT_EQ(Slot(6), std::make_tuple(kUnactivated, uint16_t{0x0105}, uint8_t{7}, uint8_t{0}));
  // An ordinary piece keeps its wait when the answer does not match it.
  role.FEquip[5] = TRoleEquipSlot{kSword, 1000, 0, 18};
  role.ConfirmEquip(6, kSword, 5, 5);
  EXPECT_EQ(Slot(6), std::make_tuple(kSword, uint16_t{1000}, uint8_t{0}, uint8_t{18}));
  role.ConfirmEquip(0, kSword, 1000, 0);  // no such slot: logged
  role.ConfirmEquip(10, kSword, 1000, 0);
  EXPECT_EQ(std::get<3>(Slot(6)), 18);
}

TEST_F(RoleEquip, TakingOffRespectsTheContestAndTheBagsRoom) {
  SetSect(15);
  Fight(10);
  role.FEquip[2] = TRoleEquipSlot{kCloth, 1, 9, 0};
  role.FEquip[5] = TRoleEquipSlot{kSword, 2, 8, 0};
  // In the contest the piece in slot 3 must stay on, while the weapon in slot 6 may come off.
  role.UnequipSlot(3);
  EXPECT_EQ(Notices(), std::vector<std::string>{"门派竞技中无法卸下此装备"});
  EXPECT_TRUE(Sent().empty());
  role.UnequipSlot(6);
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x16, 6})});
  EXPECT_EQ(std::get<0>(Slot(6)), 0);
  EXPECT_EQ(Entry(1, 0), std::make_tuple(kSword, uint16_t{2}, uint8_t{8}, uint8_t{2}));

  // A bag that cannot take the piece leaves it worn and sends nothing.
  wb_DZ_Fight = nullptr;
  // Section 2 is in fact empty; room is judged by the count alone.
  role.FBagCount = Twb_Role::kBagLimit;
  role.UnequipSlot(3);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(std::get<0>(Slot(3)), kCloth);
}

TEST_F(RoleEquip, TakingOffRefusalsAndSilences) {
  const struct {
    const char* Name;
    int Slot;
    TRoleEquipSlot Worn;
    std::function<void()> Arrange;
    const char* Notice;
  } cases[] = {
      {"attribute weapon effect", 6, {kAttr, 1, 1, 0}, [this] { Fight(1).FAttrWeaponEffects[0] = 1; },
       "属性武器效果尚未结束,无法卸下此装备"},
      {"clay figure", 3, {kCloth, 1, 1, 0}, [this] { Fight(1).FClayFigureCount = 1; },
       "绝学泥偶效用仍在,不得使用此指令"},
      {"empty slot", 3, {}, nullptr, nullptr},
      {"pending slot", 3, {kCloth, 1, 1, 18}, nullptr, nullptr},
      {"self-made art keeps its weapon", 6, {kSword, 1, 1, 0}, [this] { Fight(9); },
       "自创武功时不能卸下武器"},
      {"no such slot", 0, {}, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    wb_DZ_Fight = nullptr;
    FFight = std::make_unique<TDZ_Fight>();
    // Slot 0 has no array element, and 0 - 1 would wrap. In that case slots 3 and 6 still hold
    // pieces from earlier cases, so the empty bag at the end also shows that none of them was
    // taken off by mistake.
    if (c.Slot >= 1) role.FEquip[static_cast<size_t>(c.Slot - 1)] = c.Worn;
    if (c.Arrange) c.Arrange();
    role.UnequipSlot(c.Slot);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Notices(), c.Notice ? std::vector<std::string>{c.Notice} : std::vector<std::string>{});
    EXPECT_EQ(role.FBagCount, 0);
  }
}

TEST_F(RoleEquip, DiscardingSendsTheTakeOffAndKeepsNothing) {
  role.FEquip[2] = TRoleEquipSlot{kCloth, 1, 9, 0};
  // Item and value fit but the wear is 8 instead of 9, so nothing is discarded. After the exact
  // match the take-off request goes out and the piece does not enter the bag.
  EXPECT_FALSE(role.DiscardEquippedItem(kCloth, 1, 8));
  EXPECT_TRUE(role.DiscardEquippedItem(kCloth, 1, 9));
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x16, 3})});
  EXPECT_EQ(std::get<0>(Slot(3)), 0);
  EXPECT_EQ(role.FBagCount, 0);
}

TEST_F(RoleEquip, ServerTakeOffCodes) {
  // Dresses all nine slots anew and empties the bag, so each block below starts from the same
  // state. The value of each piece is its slot number, which lets a bag entry tell where it came
  // from.
  const auto dress = [this] {
    role.ClearBag();
    for (int s = 1; s <= 9; ++s)
      role.FEquip[static_cast<size_t>(s - 1)] = TRoleEquipSlot{static_cast<uint16_t>(s == 6 ? kSectBlade : kCloth),
                                                               static_cast<uint16_t>(s), 9, 0};
    FOwn->SetEquipLook(6, kSectBlade, 6, 9);
  };
  const auto worn = [this] {
    std::vector<int> out;
    for (int s = 1; s <= 9; ++s)
      if (role.FEquip[static_cast<size_t>(s - 1)].Item != 0) out.push_back(s);
    return out;
  };
  dress();
  // Code 10 strips every slot but 5 and 6. The first entry holds value 1, so slot 1 was emptied
  // first, and its state is 0 because the server gave the order itself.
  role.ApplyServerTakeOff(10);
  EXPECT_EQ(worn(), (std::vector<int>{5, 6}));
  EXPECT_EQ(role.FBagCount, 7);
  EXPECT_EQ(Entry(2, 0), std::make_tuple(kCloth, uint16_t{1}, uint8_t{9}, uint8_t{0}));

  dress();
  // State 20 marks a reserved entry, and the clearing of sect weapons takes it all the same.
  Put(1, 0, kSectBlade, 9, 20);
  role.ApplyServerTakeOff(12);  // the sect weapon goes to the bag, then every sect weapon leaves the bag
  EXPECT_EQ(worn(), (std::vector<int>{1, 2, 3, 4, 5, 7, 8, 9}));
  EXPECT_EQ(role.Bag(1).Count, 0);
  EXPECT_EQ(role.FBagCount, 0);

  dress();
  // Codes 23 and 13 together empty slots 3 and 6, and both pieces go to the bag.
  role.ApplyServerTakeOff(23);
  role.ApplyServerTakeOff(13);
  role.ApplyServerTakeOff(30);  // not a command
  EXPECT_EQ(worn(), (std::vector<int>{1, 2, 4, 5, 7, 8, 9}));
  EXPECT_EQ(role.FBagCount, 2);

  dress();
  Put(2, 0, kSectRobe, 1);
  Put(2, 1, kCloth, 1);
  Put(1, 0, kSectBlade, 1);
  // This code also removes the sect robe from the bag, and the worn blade is gone for good. The
  // ordinary cloth keeps its entry 1; the hole before it is not closed.
  role.ApplyServerTakeOff(11);
  EXPECT_EQ(worn(), (std::vector<int>{1, 2, 3, 4, 5, 7, 8, 9}));
  EXPECT_EQ(role.FBagCount, 1);
  EXPECT_EQ(role.Bag(2).Entries[1].Item, kCloth);
}

TEST_F(RoleEquip, TheServerDressesTheContestPieceFromTheBag) {
  Put(2, 0, kSectRobe, 4, 0, 5);
  // Item 0 names no piece and must leave the bag as it is. The real call takes the piece out of
  // the bag and puts it on with state 0, as no answer is awaited.
  role.PutOnSectContestItem(0, 5, 4, 3);
  EXPECT_EQ(role.FBagCount, 1);
  role.PutOnSectContestItem(kSectRobe, 5, 4, 3);
  EXPECT_EQ(Slot(3), std::make_tuple(kSectRobe, uint16_t{5}, uint8_t{4}, uint8_t{0}));
  EXPECT_EQ(role.FBagCount, 0);
}

TEST_F(RoleEquip, ForeignArtsAreDroppedOnlyWhereTheSectMayNotBringThem) {
  SetSect(15);
  role.FArtSlots = {};
  role.FArtSlots[0] = 3831;  // barred by number
  role.FArtSlots[1] = 1903;  // a contest sect's art
  role.FArtSlots[2] = 1502;  // the own sect's
  role.FArtSlots[3] = 4001;  // a free art
  role.ClearForeignWugonSlots();
  // Each request names the art slot, counted from 0, followed by a zero art number.
  EXPECT_EQ(Sent(), (std::vector<std::string>{B({0x61, 0, 0, 0}), B({0x61, 1, 0, 0})}));
  SetSect(19);
  role.ClearForeignWugonSlots();
  // Three requests for the same four arts show that the first call just asked the server and left
  // FArtSlots as it was. Had it emptied slots 0 and 1 itself, two arts at most would be left to
  // drop.
  EXPECT_EQ(Sent().size(), 3u);
  SetSect(23);
  role.ClearForeignWugonSlots();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RoleEquip, ArtsAllowedInTheSectContest) {
  const struct {
    uint16_t Sect;
    uint16_t Art;
    bool Allowed;
  } cases[] = {{10, 1001, true}, {10, 1501, false}, {19, 0, true},    {15, 3831, false}, {15, 1201, false},
               {15, 4001, true}, {23, 3800, true},  {23, 1001, false}, {40, 1001, true}};
  for (const auto& c : cases) {
    SetSect(c.Sect);
    EXPECT_EQ(role.IsWugonAllowedInSectContest(c.Art), c.Allowed) << c.Sect << " " << c.Art;
  }
  SetSect(10);
  // The same sect and art were refused in the table above; with the contest battle running the
  // answer turns to true.
  Fight(10);
  EXPECT_TRUE(role.IsWugonAllowedInSectContest(1501));
}

TEST_F(RoleEquip, ItemLists) {
  EXPECT_TRUE(Twb_Role::IsTournamentBannedItem(14910));
  EXPECT_TRUE(Twb_Role::IsTournamentBannedItem(12847));
  // Numbers close to a listed one, and 0 for an empty slot, must not match.
  EXPECT_FALSE(Twb_Role::IsTournamentBannedItem(14912));
  EXPECT_FALSE(Twb_Role::IsTournamentBannedItem(0));
  EXPECT_TRUE(Twb_Role::IsSectWeapon(18057));
  EXPECT_FALSE(Twb_Role::IsSectWeapon(20047));
  EXPECT_TRUE(Twb_Role::IsSectContestItem(27123));
  EXPECT_EQ(GetItemEquipSlot(kCloth), 3);
  // An item without a record gives -1, which cannot be mistaken for a slot from 1 to 9.
  EXPECT_EQ(GetItemEquipSlot(999), -1);
}

}  // namespace
