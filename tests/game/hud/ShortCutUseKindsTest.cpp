// Using a short-cut slot's item by its kind (hidden weapons, medicines, pills, battle
// consumables), the items that wait for a map click or send their request at once, and
// the items that ask first: each row checks the notices, the bytes sent, what is left
// in the slot and the cursor.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShortCutUseWorld.h"
#include "items/Ozm_TextInputForm.h"
#include "platform/Clock.h"
#include "ui/OKCancelForm.h"
#include "world/KTime.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/SceneState.h"

namespace {

using namespace shortcut_test;

// Most of the item rules here are run as tables: a row prepares a fresh world, presses slot 0 once
// and compares what came of it, with refusals and acceptances often set one unit apart at a
// border. Tests that need several presses in one world use the ShortCutUse fixture instead,
// because a timer, a repeat interval or a kept slot has to last from one press to the next. The
// Confirmed fixture puts its own box in place of the shared one, so a test can read the question
// and answer it by hand. Clock, battle, session and box are reached through shared pointers, so
// what a test hangs there must be taken away again before the object behind it goes.
constexpr uint8_t kMedicine = 18, kHiddenWeapon = 6, kBattleOnly = 38;

// One press and what it must leave.
struct TRow {
  const char* Name;
  // Also decides the bag section: RunRows asks SectionOfItem for it and adds an entry there when
  // it is not 3.
  uint16_t Item;
  uint8_t Kind;
  // Runs after the slot and its bag entry are filled, so a row can spoil them, for example by
  // setting the entry's State to 0.
  std::function<void(GateTable&)> Setup;
  std::vector<std::string> Notices;
  // The order counts, since RunRows compares by index: 58449 must send 9E 40 first and its bag use
  // second.
  std::vector<std::string> Sent;  // hex; "use" stands for the item's bag-use request
  bool SlotKept;                  // the slot still holds the item
  // 0 is a real expectation, namely that no targeting cursor was started; only a negative value
  // skips the check.
  int32_t Cursor = -1;            // the cursor kind after the press; -1: not asked
  // Runs before TearDown, while the row's battle, bag and panels still exist.
  std::function<void(GateTable&)> Check = nullptr;
};

// The bag-use request of slot 0's entry (bag position 0), as the bag sends it.
std::string UseHex(GateTable& t, uint16_t Item) {
  (void)t;
  // The item number goes low byte first: 28400 is 0x6EF0, which gives "0B F0 6E".
  return ToHex(Hex("0B") + std::string{static_cast<char>(Item & 0xFF), static_cast<char>(Item >> 8)});
}

// Each row gets its own GateTable, so effects, points and slots left by one press cannot decide
// the next one.
void RunRows(const std::vector<TRow>& Rows) {
  for (const TRow& row : Rows) {
    SCOPED_TRACE(row.Name);
    GateTable t;
    t.SetUp();
    // The panel holds the fast-forget state that several rows set or check, so it has to be this
    // row's own.
    wb_CommandForm = &t.FCommandPanel;
    t.Fill(0, row.Item, 0, row.Kind);
    // Hidden weapons are kept in a section of their own.
    if (const int section = Twb_Role::SectionOfItem(row.Item); section != 3) t.Put(section, 0, row.Item, 9, 20, 3);
    row.Setup(t);
    const GateTable::TOutcome o = t.Use();
    EXPECT_EQ(o.Notices, row.Notices);
    // The counts must agree before the loop indexes both lists, so a mismatch stops here instead
    // of reading past the end of one.
    ASSERT_EQ(o.Sent.size(), row.Sent.size());
    for (size_t i = 0; i < row.Sent.size(); ++i) {
      // Eight characters of hex are three bytes, the 0B and the item number; whatever follows them
      // in the request is not compared.
      if (row.Sent[i] == "use") EXPECT_EQ(o.Sent[i].substr(0, 8), UseHex(t, row.Item));
      else EXPECT_EQ(o.Sent[i], row.Sent[i]);
    }
    // A slot that was given up holds item 0, so one comparison covers both outcomes.
    EXPECT_EQ(t.role.FItemBar[0].Item, row.SlotKept ? row.Item : 0);
    if (row.Cursor >= 0) {
      EXPECT_EQ(t.FCursor.Kind, row.Cursor);
    }
    if (row.Check) row.Check(t);
    t.TearDown();
    // The campfire rows point the session at a manager owned by the test. Without this reset the
    // later row that lights a first campfire would still find one standing.
    SessionValue(&TWorldState::wb_ItemNpcManager) = nullptr;
  }
}

// A battle in which the own unit may be given an item command now.
TDZ_Fight& ReadyBattle(GateTable& t, uint8_t Kind = 1) {
  TDZ_Fight& f = t.Fight(Kind);
  // The rows put the border here: with 43 a hidden weapon becomes the command, with 42 the press
  // does nothing and the slot stays.
  f.FPlayers[0].Gauge = 43;  // the gauge is full
  f.FCommandOpen = 1;
  // The reference lets a row start from a battle in which everything is allowed and then change
  // one condition, such as the gauge or the own position.
  return f;
}

// In battle a hidden weapon or 28252 is stored as the fight's item command and no request goes
// out, while a battle-only item sends its bag use at once. Rows that expect no notice, nothing
// sent and a kept slot are silent refusals.
TEST(ShortCutUseKinds, HiddenWeaponsMedicinesAndPillsByKind) {
  const std::vector<TRow> rows = {
      {"a hidden weapon outside battle", 16001, kHiddenWeapon, [](GateTable&) {}, {}, {}, true},
      {"a hidden weapon that is never thrown", 16013, kHiddenWeapon, [](GateTable& t) { ReadyBattle(t); }, {}, {},
       true},
      {"16051 neither", 16051, kHiddenWeapon, [](GateTable& t) { ReadyBattle(t); }, {}, {}, true},
      {"a hidden weapon before the gauge is full", 16001, kHiddenWeapon,
       [](GateTable& t) { ReadyBattle(t).FPlayers[0].Gauge = 42; }, {}, {}, true},
      {"a hidden weapon becomes the battle command", 16001, kHiddenWeapon, [](GateTable& t) { ReadyBattle(t); }, {},
       {}, false, -1,
       [](GateTable& t) {
         EXPECT_EQ(t.FFight->FItemCommand.Item, 16001);
         // The command carries more than the item number: 9 is the value RunRows hands to Put
         // together with the entry.
         EXPECT_EQ(t.FFight->FItemCommand.Tag, 9);
       }},
      {"a hidden weapon in the safe zone", 16001, kHiddenWeapon,
       [](GateTable& t) { ReadyBattle(t, 5).FOwnPosition = 90; }, {"安全区内无法使用暗器"}, {}, true},
      {"just outside the safe zone", 16001, kHiddenWeapon, [](GateTable& t) { ReadyBattle(t, 5).FOwnPosition = 89; },
       {}, {}, false},
      {"28252 outside battle", 28252, kMedicine, [](GateTable&) {}, {"此物品只能在战斗中使用..."}, {}, true},
      {"28252 with life 9,999", 28252, kMedicine,
       [](GateTable& t) {
         // The battle is made ready first, so that life alone can be the reason for the refusal;
         // 9,999 fails and the next row's 10,000 passes.
         ReadyBattle(t);
         t.role.FVitality = 9999;
       },
       {"你的血量太低了, 先治疗一下吧!"}, {}, true},
      {"28252 with life 10,000 is chosen and leaves the bag", 28252, kMedicine,
       [](GateTable& t) {
         ReadyBattle(t);
         t.role.FVitality = 10000;
       },
       {}, {}, false, -1,
       [](GateTable& t) {
         EXPECT_EQ(t.FFight->FItemCommand.Item, 28252);
         // Choosing the item clears the bag entry on the spot, although nothing has been sent.
         EXPECT_EQ(t.role.Bag(3).Entries[0].Item, 0);
       }},
      {"28252 in a sect contest", 28252, kMedicine,
       [](GateTable& t) {
         // Gauge and life would both allow the item here, so the refusal comes from battle kind
         // 10.
         ReadyBattle(t, 10);
         t.role.FVitality = 10000;
       },
       {"门派比武,无法食用此丹药"}, {}, true},
      {"a medicine in team sparring", 28401, kMedicine,
       [](GateTable& t) { ReadyBattle(t, 12).FSubId = 9602; }, {"团体切磋模式不可使用"}, {}, true},
      {"a medicine in peace is used", 28400, kMedicine, [](GateTable&) {}, {}, {"use"}, false},
      {"63555 sets the step 2,500", 63555, kMedicine, [](GateTable& t) { t.role.FLearnPoints = 1000; },
       {"你现在是快速消点状态 快去消点吧!"}, {"use"}, false, -1,
       [](GateTable& t) {
         EXPECT_EQ(t.FCommandPanel.FFastForget, 1);
         EXPECT_EQ(t.FCommandPanel.FFastForgetItem, 63555);
         EXPECT_EQ(t.FCommandPanel.FFastForgetStep, 2500);
         // 63555 records the time of its start, whereas 28165, checked below, leaves the start at
         // 0 and sets a step a tenth as large.
         EXPECT_EQ(t.FCommandPanel.FFastForgetStart, wb_NowTime);
       }},
      {"28165 sets 250", 28165, kMedicine, [](GateTable& t) { t.role.FLearnPoints = 1000; },
       {"你现在是快速消点状态 快去消点吧!"}, {"use"}, false, -1,
       [](GateTable& t) {
         EXPECT_EQ(t.FCommandPanel.FFastForgetStep, 250);
         EXPECT_EQ(t.FCommandPanel.FFastForgetStart, 0u);
       }},
      {"28201 sets 250", 28201, kMedicine, [](GateTable& t) { t.role.FLearnPoints = 5000; },
       {"你现在是快速消点状态 快去消点吧!"}, {"use"}, false, -1,
       [](GateTable& t) { EXPECT_EQ(t.FCommandPanel.FFastForgetStep, 250); }},
      {"fast forgetting with 999 points", 63555, kMedicine, [](GateTable& t) { t.role.FLearnPoints = 999; },
       {"学点不够 至少要1000点"}, {}, true},
      {"fast forgetting while it runs", 28165, kMedicine,
       [](GateTable& t) {
         // 5,000 points are well above the 1,000 needed, so only the running state set on the next
         // line can refuse.
         t.role.FLearnPoints = 5000;
         t.FCommandPanel.FFastForget = 1;
       },
       {"药效尚未消除 无法使用此物品"}, {}, true},
      {"fast forgetting in battle", 63555, kMedicine, [](GateTable& t) { ReadyBattle(t); }, {"战斗中不能使用此物品"},
       {}, true},
      {"28196 sets mode 4", 28196, kMedicine, [](GateTable&) {}, {"你现在是熟练度加倍加成状态!"}, {"use"}, false, -1,
       [](GateTable& t) { EXPECT_EQ(t.FSkills.FProficiencyMode, 4); }},
      {"28275 sets mode 4", 28275, kMedicine, [](GateTable&) {}, {"你现在是熟练度加倍加成状态!"}, {"use"}, false, -1,
       [](GateTable& t) { EXPECT_EQ(t.FSkills.FProficiencyMode, 4); }},
      {"28195 sets mode 3", 28195, kMedicine, [](GateTable&) {}, {"你现在是熟练度加倍加成状态!"}, {"use"}, false, -1,
       [](GateTable& t) { EXPECT_EQ(t.FSkills.FProficiencyMode, 3); }},
      {"48025 sets mode 2", 48025, kMedicine, [](GateTable&) {}, {"你现在是熟练度加倍加成状态!"}, {"use"}, false, -1,
       [](GateTable& t) { EXPECT_EQ(t.FSkills.FProficiencyMode, 2); }},
      {"a boost while one runs", 28176, kMedicine, [](GateTable& t) { t.FSkills.FProficiencyMode = 2; },
       {"药效尚未消除 无法使用此物品"}, {}, true},
      {"28329 with 臂力 at 100", 28329, kMedicine, [](GateTable& t) { t.role.FArmStrength = 100; }, {"臂力已达上限"},
       {}, true},
      {"28329 with 臂力 at 99", 28329, kMedicine, [](GateTable& t) { t.role.FArmStrength = 99; }, {}, {"use"},
       false},
      {"28322 while effect 15 runs", 28322, kMedicine, [](GateTable& t) { t.FSkills.FEffects[15].Active = 1; },
       {"爆击丹药效中..."}, {}, true},
      {"28322 starts effect 15", 28322, kMedicine, [](GateTable&) {}, {""}, {"use"}, false, -1,
       [](GateTable& t) {
         EXPECT_EQ(t.FSkills.FEffects[15].Item, 28322);
         // Active holds the time of the start rather than a plain 1; the row above shows that 1
         // already counts as running.
         EXPECT_EQ(t.FSkills.FEffects[15].Active, static_cast<int32_t>(wb_NowTime));
       }},
      {"31142 fills satiety and thirst", 31142, kMedicine, [](GateTable&) {}, {}, {"use"}, false, -1,
       [](GateTable& t) {
         EXPECT_EQ(t.role.FItem31142Flag, 1);
         EXPECT_EQ(t.role.FSatiety, 100);
         EXPECT_EQ(t.role.FHydration, 100);
       }},
      {"28343 without its flag", 28343, kMedicine, [](GateTable&) {}, {"使用条件不符"}, {}, true},
      {"a battle-only item outside battle", 28500, kBattleOnly, [](GateTable&) {}, {}, {}, true},
      {"a battle-only item in a conference", 28500, kBattleOnly, [](GateTable& t) { ReadyBattle(t, 6); }, {}, {},
       true},
      {"a battle-only item in battle", 28500, kBattleOnly, [](GateTable& t) { ReadyBattle(t); }, {}, {"use"}, false,
       -1, [](GateTable& t) { EXPECT_TRUE(t.FNotBuilt.empty()); }},
  };
  RunRows(rows);
}

// The pill timers run on the clock: a second pill is refused until the timer's length
// has passed and the own figure's check has ended it.
TEST_F(ShortCutUse, PillTimersRefuseASecondPillForTheirLength) {
  // Time moves only through Advance, which takes milliseconds, while the pill timers' lengths are
  // in seconds.
  TManualClock clock;
  // Declared after the clock and therefore destroyed before it, the guard takes the clock out of
  // use while it still exists, also when a failed check leaves the test early.
  struct TClockGuard {
    explicit TClockGuard(IClock* C) { SetClock(C); }
    ~TClockGuard() { SetClock(nullptr); }
  } guard(&clock);
  // The role's timers measure on the clock they were made with.
  for (auto& timer : role.FEffectTimers) timer = std::make_unique<KTime>();
  wb_CommandForm = &FCommandPanel;
  Fill(0, 28203, 0, kMedicine);
  const TOutcome first = Use();
  // The training pill gives two notices, one for the effect and one for the automatic use that
  // FAutoTrainPill records below.
  EXPECT_EQ(first.Notices, (std::vector<std::string>{"「练功丹」药效开始", "开始,自动使用「练功丹」"}));
  EXPECT_EQ(Uses(), std::vector<int>{28203});
  const KTime& training = *role.FEffectTimers[2];
  EXPECT_EQ(training.FRunning, 1);
  // In seconds, so two hours; the 1,201 s that pass in this test never end this timer.
  EXPECT_EQ(training.FDuration, 7200);
  EXPECT_EQ(role.FAutoTrainPill, 1);
  // A second pill from another bag position, so the refusal is due to the timer and not to a
  // used-up entry.
  Fill(0, 28203, 1, kMedicine);
  EXPECT_EQ(Use().Notices, std::vector<std::string>{"「练功丹」药效时间未过，不能使用此物品"});
  EXPECT_TRUE(Uses().empty());

  // 煞气不减丹 runs 1,200 s.
  Fill(1, 28202, 2, kMedicine);
  EXPECT_EQ(Use(1).Notices, std::vector<std::string>{"「煞气不减丹」药效开始"});
  // 1,199 s have passed, one short of the pill's 1,200, so the check on the next line must not end
  // the effect.
  clock.Advance(1'199'000);
  FOwn->CheckPillTimers();
  // Takes away what has been announced so far, so that it cannot mix with the notices of the next
  // press.
  Notices();
  Fill(1, 28202, 3, kMedicine);
  EXPECT_EQ(Use(1).Notices, std::vector<std::string>{"「煞气不减丹」药效时间未过，不能使用此物品"});
  // The total is now 1,201 s. The effect ends only when CheckPillTimers looks at the clock, which
  // is why that call stands between the advance and the press.
  clock.Advance(2'000);
  FOwn->CheckPillTimers();
  EXPECT_EQ(Notices(), std::vector<std::string>{"「煞气不减丹」药效已过"});
  // No new Fill is needed: the refused press above left the pill in slot 1.
  EXPECT_EQ(Use(1).Notices, std::vector<std::string>{"「煞气不减丹」药效开始"});
  EXPECT_EQ(Uses(), std::vector<int>{28202});
}

// Both presses use the same slot. The refusal on the first map keeps the pill there, and on map
// 13010 it becomes the fight's item command.
TEST_F(ShortCutUse, TrainingPillsInBattleOnlyInTheCaves) {
  wb_CommandForm = &FCommandPanel;
  Fight(1).FPlayers[0].Gauge = 43;
  FFight->FCommandOpen = 1;
  Fill(0, 28203, 0, kMedicine);
  EXPECT_EQ(Use().Notices, std::vector<std::string>{"此场景不能使用「练功丹」"});
  FOwn->SetMapNo(13010);
  EXPECT_EQ(Use().Notices, std::vector<std::string>{""});
  EXPECT_EQ(role.FTrainPillScene, 1);
  EXPECT_EQ(FFight->FItemCommand.Item, 28203);
}

TEST(ShortCutUseTargets, MapClickItemsAndDirectRequests) {
  // A fresh table is not in scene kind 0: the campfire row that leaves this step out is told that
  // no fire can be lit there.
  auto onOpenGround = [](GateTable& t) { t.FScene->FSceneKind = 0; };
  // Lives outside the rows because the session keeps a pointer to it during the press; RunRows
  // clears that pointer after each row.
  TOzm_ItemNpcManager placed;
  auto ownCampfire = [&placed, onOpenGround](GateTable& t) {
    onOpenGround(t);
    // Two rows use this setup with the same manager, so the campfire of the first has to go before
    // the second adds its own.
    placed.Clear();
    // The own figure's id makes the campfire one's own, which is what the refusal of a second one
    // depends on. A negative result means that nothing was placed.
    ASSERT_GE(placed.Add(t.FOwn->FId, 1, 300, 300, 0, 0), 0);
    SessionValue(&TWorldState::wb_ItemNpcManager) = &placed;
  };
  // Whether the slot empties does not follow from the cursor: the campfire waits with cursor 51
  // and stays on the bar, while the water ball waits with cursor 57 and leaves it.
  const std::vector<TRow> rows = {
      {"a second campfire", 45028, kConsumable, ownCampfire, {"你已经有一个营火堆"}, {}, true, 0},
      {"meat needs no campfire of one's own", 45029, kConsumable, ownCampfire, {"放置营火堆上即可烤肉"}, {}, true,
       51},
      {"a water ball on horseback", 58465, kConsumable,
       [=](GateTable& t) {
         // The scene is put right first, so that riding is the only thing left to refuse the
         // throw.
         onOpenGround(t);
         t.FOwn->FRiding = 1;
       },
       {"骑马不能丢水球"}, {}, true, 0},
      {"a water ball waits for its target", 58465, kConsumable, onOpenGround, {}, {}, false, 57,
       [](GateTable& t) {
         EXPECT_EQ(t.role.Bag(3).Entries[0].State & 0x7F, 0) << "the entry is free again at once";
         // 255 means that the cursor remembers no slot; the firecracker pack further down does
         // keep its slot, number 0.
         EXPECT_EQ(t.FCursor.ShortcutSlot, 255);
       }},
      {"a snowball on a cart", 58107, kConsumable,
       [=](GateTable& t) {
         onOpenGround(t);
         t.role.FRidingCart = 101;
       },
       {"坐马车不能进行雪球pk"}, {}, true, 0},
      {"a firecracker in another scene", 58109, kConsumable, [](GateTable& t) { t.FScene->FSceneKind = 4; },
       {"目前状态不能放鞭炮"}, {}, true, 0},
      {"a campfire off the open ground", 45028, kConsumable, [](GateTable&) {}, {"此地不能生火"}, {}, true, 0},
      {"a campfire", 45028, kConsumable, onOpenGround, {"找个好地方，起个火烤肉去罗"}, {}, true, 51,
       [](GateTable& t) { EXPECT_TRUE(static_cast<bool>(t.FCursor.ClickAction)); }},
      {"meat", 45029, kConsumable, onOpenGround, {"放置营火堆上即可烤肉"}, {}, true, 51},
      {"a snowman outside an organisation", 58106, kConsumable, onOpenGround, {"你不是组织成员"}, {}, true, 0},
      {"fireworks", 37130, kConsumable, [](GateTable&) {}, {}, {"use"}, false},
      {"fireworks whose entry is gone", 37130, kConsumable,
       [](GateTable& t) { t.role.Bag(3).Entries[0].State = 0; }, {}, {}, true},
      {"a firecracker pack waits with its item", 37008, kConsumable, [](GateTable&) {}, {}, {}, false, 44,
       [](GateTable& t) {
         EXPECT_EQ(t.FCursor.ActionItemNo, 37008);
         EXPECT_EQ(t.FCursor.ShortcutSlot, 0);
       }},
      {"58011 sends its bag action and drops the entry", 58011, kConsumable, [](GateTable&) {}, {},
       {"98 96 01 00 09"}, false, -1, [](GateTable& t) { EXPECT_EQ(t.role.Bag(3).Entries[0].Item, 0); }},
      {"37268", 37268, kConsumable, [](GateTable&) {}, {}, {"98 96 11 00 09"}, false},
      {"the dragon-boat greeting", 40917, kConsumable, [](GateTable&) {}, {"祝端午节愉快..."}, {"98 03 03"}, true},
      {"a festive item", 40774, kConsumable, [](GateTable&) {}, {}, {"98 03 01"}, false},
      {"48009 by a passenger", 48009, kConsumable, [](GateTable&) {}, {"在船上是船长才能使用"}, {}, true},
      {"40420 off the wild", 40420, kConsumable,
       [](GateTable& t) {
         t.SetSect(26);
         // The sect is right and the map is one past the 2000 that the next row accepts, so only
         // the place can refuse.
         t.SetMap(2001);
       },
       {"必须在野外才能使用"}, {}, true},
      {"40420 in the wild", 40420, kConsumable,
       [](GateTable& t) {
         t.SetSect(26);
         t.SetMap(2000);
       },
       {}, {"94 04"}, true},
      {"40420 of another sect", 40420, kConsumable,
       [](GateTable& t) {
         // The map is now the right one and the sect is one off, which separates this refusal from
         // the one about the wild.
         t.SetSect(25);
         t.SetMap(2000);
       },
       {"非丐帮"}, {}, true},
      {"58449 asks, then the kind rule uses it", 58449, kConsumable, [](GateTable&) {}, {}, {"9E 40", "use"},
       false},
  };
  RunRows(rows);
}

// The slot is filled once and pressed three times, so the item stays on the bar after sending. The
// middle press must not restart the interval: the third comes 5,000 ms after the first but only 1
// ms after the second.
TEST_F(ShortCutUse, TheWeddingItemSendsOnceInFiveSeconds) {
  wb_CommandForm = &FCommandPanel;
  auto weddingRequests = [this] {
    int n = 0;
    // Sent hands over the requests since the last call, so each count covers only the press just
    // before it.
    for (const std::string& m : Sent())
      if (ToHex(m).rfind("8A 0A", 0) == 0) ++n;
    return n;
  };
  // The last 0 marks the item as not usable from the bar, which keeps the general kind rule from
  // sending a use of its own.
  Fill(0, 40386, 0, kConsumable, 0);
  Press();
  EXPECT_EQ(weddingRequests(), 1);
  wb_NowTime += 4999;
  Press();
  EXPECT_EQ(weddingRequests(), 0);
  wb_NowTime += 1;
  Press();
  EXPECT_EQ(weddingRequests(), 1);
}

// The confirmations: the box's question, and what its OK does.
class Confirmed : public ShortCutUse {
 protected:
  // The base is set up first; the shared box is then saved and replaced, so a question lands in
  // FBox, where the test can read it.
  void SetUp() override {
    ShortCutUse::SetUp();
    wb_CommandForm = &FCommandPanel;
    FSavedBox = wb_OKCancelForm;
    wb_OKCancelForm = &FBox;
  }
  // Undoes SetUp in reverse. The shared pointer must leave FBox before the fixture is destroyed,
  // and a text form opened by a travel item is freed here; with none open the delete does nothing.
  void TearDown() override {
    wb_OKCancelForm = FSavedBox;
    delete wb_OzmTextInputForm;
    wb_OzmTextInputForm = nullptr;
    ShortCutUse::TearDown();
  }
  // The question asked by the press, or empty.
  std::string Asked() { return std::exchange(FBox.Prompt, {}); }
  // Calls the stored action with true and the box's own tag, the two things the action needs to
  // carry out what was asked.
  void AnswerOK() { FBox.OnConfirm(true, FBox.IntTag); }
  Twb_OKCancelForm FBox;

 private:
  Twb_OKCancelForm* FSavedBox = nullptr;
};

// The role is shared by all cases, so each one sets both points and aura before its press.
TEST_F(Confirmed, PointTransfersAtTheirBorders) {
  struct TCase {
    uint16_t Item;
    uint16_t Points;
    int32_t Aura;
    const char* Refusal;  // nullptr: the question is asked
    const char* Question;
  };
  // The points and aura borders belong to the accepted side: 65,200 passes and 65,199 does not,
  // 55,200 passes and 55,201 does not. Exactly 500,000 aura may be stored by 58399 and also taken
  // out by 58400.
  const std::vector<TCase> cases = {
      {48026, 65200, 0, nullptr, "确定现在要记忆学点吗？"},
      {48026, 65199, 0, "学点为65200才能记忆", nullptr},
      {58265, 55200, 0, nullptr, "确定现在要把学点取出？"},
      {58265, 55201, 0, "学点为55200以下才能记忆", nullptr},
      {48027, 0, 0, nullptr, "确定现在要把学点取出？"},
      {48027, 1, 0, "学点为零才能使用", nullptr},
      {63524, 40201, 0, "学点为40200以下才能记忆", nullptr},
      {58399, 0, 500000, nullptr, "确定现在要储存煞气吗？"},
      {58399, 0, 499999, "煞气需大于500000才能储存", nullptr},
      {58400, 0, 500000, nullptr, "确定现在要把煞气取出？"},
      {58400, 0, 500001, "煞气需小于500000才能使用", nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Item << " with " << c.Points << " points, 煞气 " << c.Aura);
    role.FLearnPoints = c.Points;
    role.FEvilAura = c.Aura;
    // Filled anew each time, because a case that reaches the question has emptied the slot.
    Fill(0, c.Item, 0, kConsumable);
    const TOutcome o = Use();
    EXPECT_TRUE(o.Sent.empty()) << "nothing goes before the answer";
    if (c.Refusal) {
      EXPECT_EQ(o.Notices, std::vector<std::string>{c.Refusal});
      EXPECT_EQ(Asked(), "");
      EXPECT_EQ(role.FItemBar[0].Item, c.Item);
    } else {
      EXPECT_TRUE(o.Notices.empty());
      // Reading the question also clears it, so a later case that is refused cannot find this one.
      EXPECT_EQ(Asked(), c.Question);
      // The slot is given up as soon as the question is asked, not when it is answered.
      EXPECT_EQ(role.FItemBar[0].Item, 0);
    }
  }
}

TEST_F(Confirmed, OKUsesTheEntryAndMovesThePoints) {
  role.FLearnPoints = 65200;
  Fill(0, 48026, 4, kConsumable);
  Use();
  ASSERT_EQ(Asked(), "确定现在要记忆学点吗？");
  AnswerOK();
  // The request goes out from the answer and not from a press, so it is collected by hand for Uses
  // to read.
  FLast = Sent();
  EXPECT_EQ(Uses(), std::vector<int>{48026});
  // The whole 65,200 points are moved out, leaving nothing.
  EXPECT_EQ(role.FLearnPoints, 0);
  role.FEvilAura = 600000;
  Fill(0, 58399, 5, kConsumable);
  Use();
  AnswerOK();
  // Storing takes a fixed 500,000 and not the whole aura: 600,000 - 500,000 = 100,000.
  EXPECT_EQ(role.FEvilAura, 100000);
}

TEST_F(Confirmed, ATransferWhoseEntryIsGoneResetsTheSlotUnasked) {
  // Enough points for the transfer, so the missing entry is the only thing that can stop the
  // question.
  role.FLearnPoints = 65200;
  Fill(2, 48026, 6, kConsumable);
  role.Bag(3).Entries[6].State = 0;
  const TOutcome o = Use(2);
  EXPECT_TRUE(o.Notices.empty());
  EXPECT_TRUE(o.Sent.empty());
  EXPECT_EQ(Asked(), "");
  EXPECT_EQ(role.FItemBar[2].Item, 0);
  EXPECT_EQ(role.FItemBar[2].BagPos, 0) << "reset, not only emptied";
}

TEST_F(Confirmed, TheIslandBattleSkipsTheTravelTestFor58117Only) {
  SetMap(1624);
  FOwn->SetMapNo(1624);
  Fight(1);
  // Both travel items are filled as not usable from the bar, so what happens comes from their own
  // rules.
  Fill(0, 48022, 0, kConsumable, 0);
  EXPECT_EQ(Use().Notices, std::vector<std::string>{"此场景无法使用此物品"});
  EXPECT_EQ(wb_OzmTextInputForm, nullptr);
  Fill(0, 58117, 1, kConsumable, 0);
  EXPECT_TRUE(Use().Notices.empty());
  // Stops the test if no form was opened, since the next line reads through the pointer.
  ASSERT_NE(wb_OzmTextInputForm, nullptr);
  EXPECT_EQ(wb_OzmTextInputForm->Prompt, "请选择欲到达之地点");
  EXPECT_EQ(FCursor.ShortcutSlot, 0);
  // Outside the battle the test applies to 58117 as well.
  delete std::exchange(wb_OzmTextInputForm, nullptr);
  // Only the battle ends; map and slot stay as they were. The same 58117 is pressed again and now
  // meets the travel test.
  wb_DZ_Fight = nullptr;
  EXPECT_EQ(Use().Notices, std::vector<std::string>{"此场景无法使用此物品"});
  EXPECT_EQ(wb_OzmTextInputForm, nullptr);
}

TEST_F(Confirmed, WeaponSectAndArtConditions) {
  Fill(0, 44097, 0, kConsumable);
  // One below the first weapon number that the test accepts, 11180.
  role.FEquip[5].Item = 11179;
  EXPECT_EQ(Use().Notices, std::vector<std::string>{"尚未装备上古武器"});
  role.FEquip[5].Item = 11180;
  EXPECT_TRUE(Use().Notices.empty());

  // 58099: sect 0, 19 or 100 and above pass the sect test.
  role.FBasicSkills[9].Level = 80;
  // 18 and 99 lie directly below accepted values. Being refused as the last of the list, 99 also
  // leaves 58099 in the slot for the press after the loop.
  for (const uint16_t sect : {0, 19, 100, 150, 18, 99}) {
    SCOPED_TRACE(sect);
    SetSect(sect);
    Fill(0, 58099, 1, kConsumable);
    const bool passes = sect == 0 || sect == 19 || sect >= 100;
    EXPECT_EQ(Use().Notices, passes ? std::vector<std::string>{} : std::vector<std::string>{"你不是恒山派"});
  }
  SetSect(19);
  role.FBasicSkills[9].Level = 79;
  EXPECT_EQ(Use().Notices, std::vector<std::string>{"基本医术必须80级以上"});

  // 58005: the known art refuses; otherwise the uncastrated character is asked.
  Fill(0, 58005, 2, kConsumable);
  // The known art is tested before the attributes, which are not set until further down.
  role.FArts[0].ArtNo = 3004;
  EXPECT_EQ(Use().Notices, std::vector<std::string>{"已有葵花宝典武功"});
  role.FArts[0].ArtNo = 0;
  // Together these five values let the question through. For insight 40 is the border, as the 39
  // below is refused.
  role.FCourage = 30;
  role.FInsight = 40;
  role.FAgility = 50;
  role.FJianghuExp = 46000;
  role.FBasicSkills[5].Level = 100;
  EXPECT_TRUE(Use().Notices.empty());
  EXPECT_EQ(Asked(), "欲练神功，引刀自宫");
  // This question leaves the item in its slot, unlike those of the point transfers, so the next
  // press needs no new Fill.
  role.FInsight = 39;
  EXPECT_EQ(Use().Notices, std::vector<std::string>{"悟性不足"});
}

}  // namespace
