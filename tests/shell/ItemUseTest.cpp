// The bag window's right button: the refusals in their order (each at the boundary
// where it starts to refuse), equipment, effect items, the use message's bytes and
// the families of the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "features/guardians/Qor_God_Angel.h"
#include "battle/DZ_Fight.h"
#include "support/AnswerBoxes.h"
#include "support/FreshFight.h"
#include "engine/effects/EffectManager.h"
#include "engine/tables/BookTable.h"
#include "engine/tables/EffectTBManager.h"
#include "engine/Folders.h"
#include "engine/util/NotBuilt.h"
#include "fixtures/DemoArt.h"
#include "hud/NoteForm.h"
#include "items/ItemFamilies.h"
#include "items/ItemFamilyKit.h"
#include "items/ItemForm.h"
#include "items/ItemUse.h"
#include "items/ItemUseChecks.h"
#include "items/ItemsState.h"
#include "items/Ozm_Form.h"
#include "platform/HostNull.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/MainForm.h"
#include "support/TempFolder.h"
#include "ui/Cursor.h"
#include "world/Group.h"
#include "world/Player.h"
#include "world/SceneState.h"
#include "net/requests/MsgSender.h"
#include "support/LentItemRecords.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"
#include "ui/TabButton.h"
#include "WorldStageFixture.h"

namespace {

// Check bytes that name their accessor: k gives 0x60 + k, with M = 7.
struct TNamedKeys final : ICheckKeys {
  int Modulus() const override { return 7; }
  uint8_t CheckByte(int k) const override { return static_cast<uint8_t>(0x60 + k); }
  double RunningValue() const override { return 0; }
};

struct ItemUse : WorldStage {
  static constexpr uint16_t kFood = 10010, kSword = 10020, kNoSlot = 10021, kUniform = 11128, kCoat = 10022,
                            kLure = 28425, kOther = 10030, kType30 = 37299;
  static constexpr int32_t kEffect = 501;
  std::unique_ptr<TLentItemRecords> records;
  Twb_MsgSender sender;
  Twb_MsgSender* savedSender = nullptr;
  TNamedKeys keys;
  std::unique_ptr<TDZ_Fight> fightBlock = std::make_unique<TDZ_Fight>();
  TDZ_Fight& fight = *fightBlock;
  TEffectTBManager effects;
  TEffectManager running;
  TEffectTBManager* savedTB = nullptr;
  TEffectManager* savedRunning = nullptr;
  Twb_ItemForm* form = nullptr;

  void SetUp() override {
    WorldStage::SetUp();
    records = std::make_unique<TLentItemRecords>(300);
    ItemRecord& food = records->Define(kFood, 20);
    food.Effects[0].Code = 40;
    food.Effects[1].Code = 52;
    food.Effects[1].Value = 40;
    records->Define(kSword, 5, 6);
    records->Define(kNoSlot, 5, 0);
    records->Define(kUniform, 12, 1);
    records->Define(kCoat, 12, 2);
    ItemRecord& lure = records->Define(kLure, 20);
    lure.UseEffectKind = 6;
    lure.UseEffectId = kEffect;
    ItemRecord& other = records->Define(kOther, 20);
    other.UseEffectKind = 6;
    other.UseEffectId = kEffect;
    records->Define(kType30, 30);
    EffectRecord def{};
    def.EffectId = kEffect;
    def.Kind = 13;
    const char name[] = "\x04" "Lure";
    std::memcpy(def.Name, name, sizeof name - 1);
    effects.Records.push_back(def);
    savedTB = std::exchange(wb_EffectTB, &effects);
    savedRunning = std::exchange(wb_EffectManager, &running);

    wb_Role1->ClearBag();
    savedSender = std::exchange(wb_MsgSender, &sender);
    sender.SetCheckKeys(&keys);
    sender.SetSerial(1000);
    sender.SetSerialStep(3);
    form = SessionSlot(&TItemsState::wb_ItemForm);
    ASSERT_NE(form, nullptr);
    wb_NoteForm->FMessages.clear();
    wb_Role1->FSatiety = 60;
  }
  void TearDown() override {
    wb_DZ_Fight = nullptr;
    wb_EffectManager = savedRunning;
    wb_EffectTB = savedTB;
    wb_MsgSender = savedSender;
    records.reset();
    WorldStage::TearDown();
  }
  void Carry(uint16_t item, uint8_t state = 0) {
    ASSERT_TRUE(wb_Role1->AddBagItem(item, 7, state, 5));
  }
  void ShowPage(int page) {
    form->Open();
    Twb_TabButton* tab = form->Grid->TabButtons[static_cast<size_t>(page - 1)];
    tab->State = 0;
    tab->MouseDown(0, 0, 0);
  }
  // The right button on the first cell of a page.
  void RightClick(int page) {
    ShowPage(page);
    TOzm_GridImage* cell = form->Grid->Cells[0][0];
    cell->Paint();
    cell->RightMouseDown(0, 0, 0);
  }
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& m : wb_NoteForm->FMessages) out.push_back(m.Text);
    wb_NoteForm->FMessages.clear();
    return out;
  }
  // The use messages queued since the last call.
  std::vector<std::string> Uses() {
    std::vector<std::string> out;
    for (const std::string& m : Sent())
      if (!m.empty() && m[0] == 0x0B) out.push_back(m);
    return out;
  }
  bool Hidden() const {
    return wb_MenuHandler && std::find(wb_MenuHandler->HideQueue.begin(), wb_MenuHandler->HideQueue.end(), form) !=
                                 wb_MenuHandler->HideQueue.end();
  }
};

using Notes = std::vector<std::string>;

// Each refusal of the food on page 3, in the order the button tests them: the case
// names the state that is set, what the player reads and whether the use went out.
TEST_F(ItemUse, RefusalsInOrder) {
  struct Case {
    const char* name;
    std::function<void(ItemUse&)> set;
    Notes notes;
    bool used;
  };
  const Case cases[] = {
      {"plain", [](ItemUse&) {}, {}, true},
      {"map 15933", [](ItemUse&) { wb_SceneCtrl->FMapNo = 15933; }, {"特殊场景不能使用此指令"}, false},
      {"map 15934 is not special", [](ItemUse&) { wb_SceneCtrl->FMapNo = 15934; }, {}, true},
      {"map 15935", [](ItemUse&) { wb_SceneCtrl->FMapNo = 15935; }, {"特殊场景不能使用此指令"}, false},
      {"map 15935 before the faint", [](ItemUse&) { wb_SceneCtrl->FMapNo = 15935; wb_Role1->FStatus[9] = 31; },
       {"特殊场景不能使用此指令"}, false},
      {"quiz map while the quiz runs", [](ItemUse&) { wb_SceneCtrl->FMapNo = 2800; wb_Role1->FQuizFlag = 1; },
       {"「智力大挑战活动尚未结束」"}, false},
      {"quiz map without the quiz", [](ItemUse&) { wb_SceneCtrl->FMapNo = 8100; }, {}, true},
      {"quiz flag on another map", [](ItemUse&) { wb_Role1->FQuizFlag = 1; }, {}, true},
      {"reserved by the item bar", [](ItemUse&) { wb_Role1->Bag(3).Entries[0].State = 20; }, {}, false},
      {"sent and not answered", [](ItemUse&) { wb_Role1->Bag(3).Entries[0].State = 0x11; }, {}, false},
      {"taken up for work", [](ItemUse&) { wb_Role1->Bag(3).Entries[0].State = 4; }, {}, true},
      {"satiety to exactly 100", [](ItemUse&) { wb_Role1->FSatiety = 60; }, {}, true},
      {"satiety to 101", [](ItemUse&) { wb_Role1->FSatiety = 61; }, {"饱食度太高，无法食用", "使用条件不符"}, false},
      {"satiety before the jail", [](ItemUse& t) { wb_Role1->FSatiety = 61; t.Own()->SetMapNo(1802); },
       {"饱食度太高，无法食用", "使用条件不符"}, false},
      {"jail", [](ItemUse& t) { t.Own()->SetMapNo(1802); }, {"狱中不能使用任何物品"}, false},
      {"jail before the faint", [](ItemUse& t) { t.Own()->SetMapNo(1802); wb_Role1->FStatus[9] = 31; },
       {"狱中不能使用任何物品"}, false},
      {"clay figure before the faint",
       [](ItemUse& t) { t.fight.FClayFigureCount = 1; wb_DZ_Fight = &t.fight; wb_Role1->FStatus[9] = 31; },
       {"绝学泥偶效用仍在,不得使用此指令"}, false},
      {"faint 30", [](ItemUse&) { wb_Role1->FStatus[9] = 30; }, {}, true},
      {"faint 31", [](ItemUse&) { wb_Role1->FStatus[9] = 31; }, {"昏迷状态下无法使用"}, false},
  };
  for (const Case& c : cases) {
    wb_Role1->ClearBag();
    Carry(kFood);
    ShowPage(3);
    wb_SceneCtrl->FMapNo = 1000;
    Own()->SetMapNo(1000);
    wb_Role1->FStatus[9] = 0;
    wb_Role1->FSatiety = 0;
    wb_Role1->FQuizFlag = 0;
    RenewFight(fight);
    wb_DZ_Fight = nullptr;
    Sent();
    Notices();
    c.set(*this);
    form->UseFromSlot(0);
    EXPECT_EQ(Notices(), c.notes) << c.name;
    EXPECT_EQ(Uses().size(), c.used ? 1u : 0u) << c.name;
  }
}

TEST_F(ItemUse, TheUseMessageIsSixteenBytes) {
  Carry(kFood);
  RightClick(3);
  const std::vector<std::string> uses = Uses();
  ASSERT_EQ(uses.size(), 1u);
  // 0B, item 10010, value 7, tag 5, 01, serial 1003, check byte, amount 0. The check
  // selector is item + 1 + serial + 234 = 11248; 11248 mod 7 = 6 picks accessor 7.
  const std::string expected = std::string("\x0B\x1A\x27\x07\x00\x05\x01\xEB\x03\x00\x00\x67\x00\x00\x00\x00", 16);
  EXPECT_EQ(uses[0], expected);
  EXPECT_FALSE(Hidden()) << "food leaves the bag open";
}

TEST_F(ItemUse, EquipmentGoesOnUnderTheSceneRules) {
  Carry(kNoSlot);
  Carry(kSword);
  Carry(kUniform);
  Carry(kCoat);
  ShowPage(1);
  form->UseFromSlot(0);
  EXPECT_EQ(wb_Role1->FEquip[5].Item, 0) << "no slot: nothing";
  EXPECT_EQ(Notices(), Notes{});
  // The faint refuses items, not equipment.
  wb_Role1->FStatus[9] = 31;
  form->UseFromSlot(1);
  EXPECT_EQ(wb_Role1->FEquip[5].Item, kSword);

  ShowPage(2);
  wb_SceneCtrl->FMapNo = 1744;
  wb_NowTime += 1000;  // equipment changes are spaced by 500 ms
  form->UseFromSlot(1);  // the coat
  EXPECT_EQ(Notices(), Notes{"特殊场景,请装备统一装备"});
  EXPECT_EQ(wb_Role1->FEquip[1].Item, 0);
  form->UseFromSlot(0);  // the uniform
  EXPECT_EQ(wb_Role1->FEquip[0].Item, kUniform);
}

TEST_F(ItemUse, TheSpecialMapsRefuseTheirForbiddenPieces) {
  constexpr uint16_t kForbidden = 11070;  // a piece the maps 1706-1721 forbid
  records->Define(kForbidden, 12, 1);
  Carry(kForbidden);
  Carry(kCoat);
  ShowPage(2);
  for (const uint16_t map : {1706, 1721}) {
    wb_SceneCtrl->FMapNo = map;
    wb_NowTime += 1000;  // equipment changes are spaced by 500 ms
    form->UseFromSlot(0);
    EXPECT_EQ(Notices(), Notes{"特殊场景,不得装备此装备"}) << map;
    EXPECT_EQ(wb_Role1->FEquip[0].Item, 0) << map;
  }
  // A piece off the lists goes on there.
  wb_SceneCtrl->FMapNo = 1710;
  wb_NowTime += 1000;
  form->UseFromSlot(1);
  EXPECT_EQ(Notices(), Notes{});
  EXPECT_EQ(wb_Role1->FEquip[1].Item, kCoat);
  // Past the last of the maps the forbidden piece goes on too.
  wb_SceneCtrl->FMapNo = 1722;
  wb_NowTime += 1000;
  form->UseFromSlot(0);
  EXPECT_EQ(Notices(), Notes{});
  EXPECT_EQ(wb_Role1->FEquip[0].Item, kForbidden);
}

TEST_F(ItemUse, AnAttributeWeaponEffectKeepsTheFirstPage) {
  Carry(kSword);
  fight.FAttrWeaponEffects[2] = 1;
  wb_DZ_Fight = &fight;
  RightClick(1);
  EXPECT_EQ(Notices(), Notes{"属性武器效果尚未结束,无法卸下此装备"});
  EXPECT_EQ(wb_Role1->FEquip[5].Item, 0);
}

TEST_F(ItemUse, AnEffectOfItsKindRunningAsksFirst) {
  Carry(kLure);
  ShowPage(3);
  form->UseFromSlot(0);
  EXPECT_EQ(Uses().size(), 1u) << "nothing of its kind runs: used at once";
  EXPECT_FALSE(Hidden()) << "the bag stays open";

  wb_Role1->Bag(3).Entries[0].State = 0;
  running.Add(kEffect, 0, 60'000, 0, 0, 0, 0, 0, &effects.Records[0]);
  ASSERT_NE(wb_OKCancelForm, nullptr);
  form->UseFromSlot(0);
  EXPECT_TRUE(Uses().empty()) << "waits for the answer";
  EXPECT_EQ(wb_OKCancelForm->Prompt, "Lure现在使用覆盖原有时间");
  EXPECT_EQ(wb_OKCancelForm->IntTag, 0) << "the bag index";
  EXPECT_FALSE(Hidden());
  wb_OKCancelForm->OK();
  EXPECT_EQ(Uses().size(), 1u);
}

// Item 29017 waits for the control panel's wound limit, which no message fills: it ends
// there, silently, where a plain item of its type would be used.
TEST_F(ItemUse, TheWoundLimitItemEndsWithoutANoticeAndEveryFamilyHasItsRule) {
  std::vector<std::string> reported;
  TNotBuiltSink saved = SetNotBuiltSink([&](const std::string& what) { reported.push_back(what); });
  const uint16_t kWound = 29017;
  records->Define(kWound, 20);
  Carry(kWound);
  ShowPage(3);
  form->UseFromSlot(0);
  SetNotBuiltSink(saved);
  EXPECT_TRUE(Uses().empty());
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(reported.empty());
  // Every row of the table has its rule and is asked in step order.
  uint8_t step = 0;
  for (const TItemFamily& f : ItemFamilies()) {
    EXPECT_TRUE(f.Use) << f.Name;
    EXPECT_GE(f.Step, step) << f.Name;
    step = f.Step;
  }
}

TEST_F(ItemUse, TypeThirtyUsesAfterItsRule) {
  Carry(kType30);
  ShowPage(3);
  form->UseFromSlot(0);
  EXPECT_EQ(Uses().size(), 1u);
  EXPECT_EQ(wb_Role1->FHammerMarks[0], 1);
  wb_Role1->Bag(3).Entries[0].State = 0;
  form->UseFromSlot(0);
  EXPECT_TRUE(Uses().empty());
  EXPECT_EQ(Notices(), Notes{"天命锤效果仍在"});
}

}  // namespace

namespace {

TEST_F(ItemUse, RestrictedItemsRefuseOnTheUniformMaps) {
  const uint16_t kRestricted = 28055;
  records->Define(kRestricted, 20);
  Carry(kRestricted);
  ShowPage(3);
  Own()->SetMapNo(1744);
  std::vector<std::string> reported;
  TNotBuiltSink saved = SetNotBuiltSink([&](const std::string& what) { reported.push_back(what); });
  form->UseFromSlot(0);
  EXPECT_EQ(Notices(), Notes{"特殊场景,不能使用此物品"});
  EXPECT_TRUE(reported.empty());
  // Elsewhere it passes on to the consumables by type.
  Own()->SetMapNo(1000);
  form->UseFromSlot(0);
  SetNotBuiltSink(saved);
  EXPECT_EQ(Notices(), Notes{});
  EXPECT_TRUE(reported.empty());
  // Elsewhere it passes its own checks and takes the path by type.
  EXPECT_EQ(Uses().size(), 1u);
}

}  // namespace

namespace {

// The items used at once after their checks, each at the boundary of its check.
struct AtOnce : ItemUse {
  void SetUp() override {
    ItemUse::SetUp();
    Online(0);
    AttrWeaponTables() = {};
  }
  void TearDown() override {
    AttrWeaponTables() = {};
    ItemUse::TearDown();
  }
  // Carries the item alone and presses the right button on it.
  std::pair<size_t, Notes> Use(uint16_t item, int page = 3) {
    const auto worn = wb_Role1->FEquip;
    wb_Role1->ClearBag();
    wb_Role1->FEquip = worn;
    if (GetItemRecordIndex(item) == 0) records->Define(item, 20);
    Carry(item);
    // A record of the demo tables may already put the item on page 4.
    if (page == 4 && wb_Role1->Bag(4).Used == 0) wb_Role1->Bag(4) = wb_Role1->Bag(3);
    ShowPage(page);
    form->UseFromSlot(0);
    return {Uses().size(), Notices()};
  }
};

TEST_F(AtOnce, OnlineTimeCounterAtItsBoundary) {
  Online(120'000);
  EXPECT_EQ(Use(28319), (std::pair<size_t, Notes>{1, {}}));
  EXPECT_TRUE(Hidden());
  Online(119'999);
  EXPECT_EQ(Use(28319), (std::pair<size_t, Notes>{0, {"累计在线时间不足！"}}));
}

TEST_F(AtOnce, FreeLoadAtItsBoundary) {
  wb_Role1->FArmStrength = 0;
  wb_Role1->FConstitution = 0;
  wb_Role1->ClearBag();
  ASSERT_EQ(wb_Role1->GetMaxLoad(), wb_Role1->GetLoad());
  wb_Role1->FArmStrength = 2;  // free load 10
  EXPECT_EQ(Use(37174), (std::pair<size_t, Notes>{1, {}}));
  wb_Role1->FArmStrength = 0;
  wb_Role1->FConstitution = 3;  // free load 9
  EXPECT_EQ(Use(37174), (std::pair<size_t, Notes>{0, {"空间或负重不足"}}));
}

TEST_F(AtOnce, ConditionsClearedOutOfBattleButSeventeenThenGeneric) {
  records->Define(28172, 20);
  for (auto& v : wb_Role1->FStatus) v = 5;
  const auto [uses, notes] = Use(28172);
  EXPECT_EQ(uses, 1u);  // the type path sends it
  for (size_t k = 0; k < wb_Role1->FStatus.size(); ++k) EXPECT_EQ(wb_Role1->FStatus[k], k == 17 ? 5 : 0) << k;
}

TEST_F(AtOnce, AttributeWeaponTablesSearchOnlyTheirRecords) {
  wb_Role1->FEquip[5] = {15001, 77, 0, 0};
  AttrWeaponTables().Values[2] = 77;  // record 3
  EXPECT_EQ(Use(44048, 4), (std::pair<size_t, Notes>{0, {"请先装备属性武器"}}));
  AttrWeaponTables().Values[1] = 77;  // record 2
  EXPECT_EQ(Use(44048, 4).first, 1u);
  AttrWeaponTables().Weapons[20] = {15001, 77};  // record 21
  EXPECT_EQ(Use(37111), (std::pair<size_t, Notes>{0, {"请先装备上古武器"}}));
  AttrWeaponTables().Weapons[19] = {15001, 77};  // record 20
  EXPECT_EQ(Use(37111).first, 1u);
  AttrWeaponTables().Weapons[19] = {15001, 78};  // the value must match too
  EXPECT_EQ(Use(37111).first, 0u);
}

TEST_F(AtOnce, SecondGroupRefusalsThenThirdGroupUse) {
  Own()->FGroupId = 4;
  EXPECT_EQ(Use(63537), (std::pair<size_t, Notes>{0, {"组队状态下不可使用此物品"}}));
  wb_DZ_Fight = &fight;
  EXPECT_EQ(Use(63537), (std::pair<size_t, Notes>{0, {"战斗中不能使用此物品"}}));
  wb_DZ_Fight = nullptr;
  Own()->FGroupId = 0;
  EXPECT_EQ(Use(63537), (std::pair<size_t, Notes>{1, {}}));
  EXPECT_TRUE(Hidden());
}

// The merchant items: the creation figure decides 63065, the figure worn now the
// others; the merchant-item flag refuses a second use.
TEST_F(AtOnce, MerchantItemsByFigureAndFlag) {
  const struct {
    uint16_t Item;
    uint8_t Base, Worn, Flag;
    const char* Notice;  // nullptr: used
  } cases[] = {
    {63065, 11, 1, 0, nullptr},        {63065, 1, 11, 0, "非商人不能用..."},
    {63065, 11, 11, 1, "已经在使用中..."}, {58593, 1, 11, 0, nullptr},
    {58593, 11, 1, 0, "非商人不能用..."},  {58593, 11, 11, 1, "已经在使用中..."},
    {58638, 1, 1, 0, nullptr},         {63584, 1, 138, 0, "此角色无法使用..."},
    {58641, 1, 145, 0, nullptr},       {58641, 1, 145, 1, "已经在使用中..."},
    {58641, 145, 1, 0, "此角色无法使用..."},
  };
  for (const auto& c : cases) {
    Own()->SetBaseFigure(c.Base);
    Own()->SetFigure(c.Worn);
    wb_Role1->FMerchantItemInUse = c.Flag;
    const auto [uses, notes] = Use(c.Item);
    EXPECT_EQ(uses, c.Notice ? 0u : 1u) << c.Item << " " << int{c.Base} << " " << int{c.Worn};
    EXPECT_EQ(notes, c.Notice ? Notes{c.Notice} : Notes{}) << c.Item;
  }
  // 58641 marks the flag once used.
  EXPECT_EQ(wb_Role1->FMerchantItemInUse, 0);
  Own()->SetFigure(145);
  Use(58641);
  EXPECT_EQ(wb_Role1->FMerchantItemInUse, 1);
  wb_Role1->FMerchantItemInUse = 0;
}

// The starter manual 28389: refused once an art is placed or the seven starting
// attributes sum above 145.
TEST_F(AtOnce, StarterManualRefusals) {
  Twb_Role& r = *wb_Role1;
  r.FArtSlots = {};
  r.FArmStrength = r.FCourage = r.FInsight = r.FFortune = r.FComposure = r.FAgility = 20;
  r.FConstitution = 26;  // 146
  EXPECT_EQ(Use(28389).second, Notes{"初始属性错误，不能使用"});
  r.FConstitution = 25;
  EXPECT_TRUE(Use(28389).second.empty());
  EXPECT_TRUE(Hidden());
  r.FArtSlots[14] = 3001;
  EXPECT_EQ(Use(28389).second, Notes{"已拥有基本武功，无法使用此物品"});
  r.FArtSlots = {};
}

}  // namespace

namespace {

using Services = AtOnce;

TEST_F(Services, BlockingStateFirstMatchWins) {
  Own()->FRiding = 1;
  wb_Role1->FRidingCart = 301;
  EXPECT_EQ(form->BlockingState(1), 1);
  Own()->FRiding = 0;
  EXPECT_EQ(form->BlockingState(1), 2);
  wb_Role1->FRidingCart = 0;
  const uint8_t saved = wb_SceneState->FSceneKind;
  wb_SceneState->FSceneKind = 2;
  EXPECT_EQ(form->BlockingState(1), 4);
  wb_SceneState->FSceneKind = 1;
  EXPECT_EQ(form->BlockingState(1), 0);
  EXPECT_EQ(form->BlockingState(3), 0);
  wb_SceneState->FSceneKind = saved;
}

TEST_F(Services, PracticeNeedsItsShareOfEssence) {
  Twb_Role& r = *wb_Role1;
  r.FLearnPoints = 2000;
  r.FEssenceMax = 1000;
  r.FSpiritMax = 500;
  r.FSpirit = 400;
  r.FReadingLevel = 40;
  r.FCombatExp = 5'000'000;
  r.FEssence = 799;
  EXPECT_FALSE(form->CheckPractice(1));
  EXPECT_EQ(Notices(), Notes{"「精」必须800以上"});
  r.FEssence = 800;
  EXPECT_TRUE(form->CheckPractice(1));
  EXPECT_EQ(r.FEssence, 0);
  EXPECT_EQ(r.FSpirit, 0);
  r.FLearnPoints = 1999;
  EXPECT_FALSE(form->CheckPractice(1));
  EXPECT_EQ(Notices(), Notes{"学习点数不足"});
}

// Past the amounts, an abnormal state refuses with the panel's text of it, then a
// battle, a state bit of the own figure or a cart.
TEST_F(Services, PracticeWaitsForAPlainState) {
  Twb_Role& r = *wb_Role1;
  const auto ready = [&r] {
    r.FLearnPoints = 1000;
    r.FEssenceMax = r.FEssence = 100;
    r.FSpiritMax = r.FSpirit = 100;
    r.FReadingLevel = 20;
    r.FCombatExp = 300'000;
  };
  const struct {
    const char* Name;
    std::function<void()> Set, Undo;
    const char* Refusal;
  } cases[] = {
      {"drunk and cold-poisoned", [&r] { r.FStatus[1] = r.FStatus[27] = 3; }, [&r] { r.FStatus[1] = r.FStatus[27] = 0; },
       "醉 寒毒 不能修练"},
      {"a state bit of the figure", [this] { Own()->FKindByte = 0x40 | 5; }, [this] { Own()->FKindByte = 0x40; },
       "目前状态无法修练"},
      {"on a cart", [&r] { r.FRidingCart = 301; }, [&r] { r.FRidingCart = 0; }, "目前状态无法修练"},
  };
  for (const auto& c : cases) {
    ready();
    c.Set();
    EXPECT_FALSE(form->CheckPractice(0)) << c.Name;
    EXPECT_EQ(Notices(), Notes{c.Refusal}) << c.Name;
    EXPECT_EQ(r.FEssence, 100) << c.Name << ": nothing taken";
    c.Undo();
    EXPECT_TRUE(form->CheckPractice(0)) << c.Name << " ended";
    EXPECT_EQ(Notices(), Notes{}) << c.Name;
  }
}

// The bonus window's amount: free pieces of the picked item go on the bar, at most
// the count and the pick's limit; a piece in use is passed over.
TEST_F(Services, FillShortcutBarPlacesTheFreePieces) {
  const auto placed = [] {
    return std::count_if(wb_Role1->FItemBar.begin(), wb_Role1->FItemBar.end(),
                         [](const TRoleItemBarSlot& s) { return s.Item == kFood; });
  };
  const struct {
    bool Ok;
    int32_t Count, Limit;
    long Placed;
  } cases[] = {{true, 5, 10, 3}, {true, 5, 2, 2}, {false, 5, 10, 0}, {true, 0, 10, 0}};
  for (const auto& c : cases) {
    wb_Role1->ClearBag();
    wb_Role1->FItemBar = {};
    Carry(kFood);
    Carry(kFood, 1);  // in use
    Carry(kOther);
    Carry(kFood);
    Carry(kFood);
    form->PickItemNo = kFood;
    form->PickLimit = c.Limit;
    form->FillShortcutBar(c.Ok, c.Count);
    EXPECT_EQ(placed(), c.Placed) << c.Count << " " << c.Limit;
  }
}

TEST_F(Services, SectManualCopyOfTheOwnSectOnly) {
  ASSERT_NE(wb_Role1->GetSectId(), 27);
  form->UseSectManualCopy(33542);
  EXPECT_EQ(Notices(), Notes{"此抄本非所属门派的物品"});
  EXPECT_TRUE(Sent().empty());
}

// The learning-point callbacks stay within 0..65535 whatever the count became while
// the box was open: (callback, points before, points after).
TEST_F(Services, LearnPointCallbacksStayInRange) {
  using F = void (*)(bool, int32_t);
  const struct {
    F Call;
    uint16_t Before, After;
  } cases[] = {
    {Twb_ItemForm::OnTakeLearnPoints10000, 0, 10000},
    {Twb_ItemForm::OnTakeLearnPoints10000, 55200, 65200},
    {Twb_ItemForm::OnTakeLearnPoints10000, 65200, 65535},
    {Twb_ItemForm::OnTakeLearnPoints25000, 55200, 65535},
    {Twb_ItemForm::OnStoreLearnPoints10000, 0, 0},
    {Twb_ItemForm::OnStoreLearnPoints10000, 10000, 0},
    {Twb_ItemForm::OnStoreLearnPoints25000, 10000, 0},
    {Twb_ItemForm::OnStoreLearnPoints25000, 65200, 40200},
    {Twb_ItemForm::OnSwapLearnPoints, 30000, 30000},
    {Twb_ItemForm::OnSwapLearnPoints, 0, 65200},
    {Twb_ItemForm::OnSwapLearnPoints, 65200, 0},
  };
  records->Define(28280, 20);
  for (const auto& c : cases) {
    wb_Role1->ClearBag();
    Carry(28280);
    Sent();
    wb_Role1->FLearnPoints = c.Before;
    c.Call(true, 0);
    EXPECT_EQ(wb_Role1->FLearnPoints, c.After) << c.Before;
    EXPECT_EQ(Uses().size(), 1u) << c.Before;
    c.Call(false, 0);
    EXPECT_EQ(wb_Role1->FLearnPoints, c.After) << c.Before;
    EXPECT_TRUE(Uses().empty());
  }
}

}  // namespace

namespace {

using WindowItems = AtOnce;

TEST_F(WindowItems, ChestKeyAsksOnlyWithItsChest) {
  records->Define(37158, 20);
  records->Define(37156, 20);
  wb_OKCancelForm->Prompt.clear();
  EXPECT_EQ(Use(37158), (std::pair<size_t, Notes>{0, {"需有「经典秘宝」才能开启"}}));
  EXPECT_TRUE(wb_OKCancelForm->Prompt.empty());
  wb_Role1->ClearBag();
  Carry(37158);
  Carry(37156);
  ShowPage(3);
  form->UseFromSlot(0);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定使用「经典秘钥」开启宝箱吗？");
  EXPECT_TRUE(Uses().empty());
  EXPECT_TRUE(Hidden());
}

TEST_F(WindowItems, ManualExchangeNeedsTwentyManuals) {
  records->Define(58520, 20);
  records->Define(57001, 20);
  wb_Role1->ClearBag();
  Carry(58520);
  for (int i = 0; i < 19; ++i) Carry(57001);
  ShowPage(3);
  form->UseFromSlot(0);
  EXPECT_EQ(Notices(), Notes{"你身上要有20本以上的秘本才能换宝典"});
  Carry(57001);
  std::vector<std::string> reported;
  TNotBuiltSink saved = SetNotBuiltSink([&](const std::string& what) { reported.push_back(what); });
  form->UseFromSlot(0);
  SetNotBuiltSink(saved);
  EXPECT_TRUE(Notices().empty());
  ASSERT_NE(wb_OzmForm, nullptr);
  EXPECT_TRUE(wb_OzmForm->FShown);
  EXPECT_EQ(wb_OzmForm->FTitle, "选 择 欲 合 定 的 宝 典");
  // One line a manual of the book list, picked by the manual binding.
  EXPECT_EQ(wb_OzmForm->FRows.size(), Manuals().size());
  EXPECT_TRUE(static_cast<bool>(wb_OzmForm->FOnChoose));
  wb_OzmForm->CloseList();
}

struct WindowRows : AtOnce {
  // Carries the item first, then the others, and presses the right button on it.
  std::pair<size_t, Notes> UseWith(uint16_t item, const std::vector<std::pair<uint16_t, uint8_t>>& others) {
    wb_Role1->ClearBag();
    for (uint16_t n : {item}) if (GetItemRecordIndex(n) == 0) records->Define(n, 20);
    Carry(item);
    for (const auto& [n, tag] : others) {
      if (GetItemRecordIndex(n) == 0) records->Define(n, 20);
      EXPECT_TRUE(wb_Role1->AddBagItem(n, 7, 0, tag));
    }
    ShowPage(3);
    form->UseFromSlot(0);
    return {Uses().size(), Notices()};
  }
  std::vector<std::pair<uint16_t, uint8_t>> Pieces(uint16_t item, int n) {
    return std::vector<std::pair<uint16_t, uint8_t>>(static_cast<size_t>(n), {item, 5});
  }
  void TearDown() override {
    if (wb_OzmForm && wb_OzmForm->FShown) wb_OzmForm->CloseList();
    AtOnce::TearDown();
  }
};

// Every number the window family claims ends at a rule when the player uses it from
// the bag: an earlier row's, or one of the family's windows, prompts and lists. A number
// added to the family's ranges without its rule lands in the family's catch-all.
TEST_F(WindowRows, EveryItemOfTheWindowFamilyEndsAtARule) {
  const TItemFamily* family = nullptr;
  for (const TItemFamily& f : ItemFamilies())
    if (std::string_view(f.Name) == "items that open windows, dialogs and lists") family = &f;
  ASSERT_NE(family, nullptr);
  std::vector<uint16_t> unruled;
  uint16_t current = 0;
  const TNotBuiltSink saved = SetNotBuiltSink([&](const std::string& what) {
    if (what.rfind("item family:", 0) == 0) unruled.push_back(current);
  });
  size_t used = 0;
  for (const TItemRange& r : family->Items)
    for (uint32_t n = r.First; n <= r.Last; ++n) {
      current = static_cast<uint16_t>(n);
      UseWith(current, {});
      if (wb_OzmForm && wb_OzmForm->FShown) wb_OzmForm->CloseList();
      ++used;
    }
  SetNotBuiltSink(saved);
  EXPECT_GT(used, 2000u);
  EXPECT_EQ(unruled, std::vector<uint16_t>{});
}

// The checks a row makes before its window, list or prompt: the player reads the
// refusal and nothing is used or asked.
TEST_F(WindowRows, RefusalsComeBeforeTheWindow) {
  const struct {
    uint16_t Item;
    std::function<void(WindowRows&)> Set;
    std::vector<std::pair<uint16_t, uint8_t>> Others;
    const char* Notice;
  } cases[] = {
    {45016, [](WindowRows&) { wb_Role1->FBasicSkills[8].Level = 19; }, {}, "基本毒术需达20级以上"},
    {45030, [](WindowRows&) { wb_Role1->FBasicSkills[8].Level = 19; }, {}, "基毒等级未达二十级，不能饲养小鬼"},
    {48012, [](WindowRows&) { wb_Role1->FMoneyLock = 1; }, {}, "钱装上锁，请开通手机锁"},
    {48015, [](WindowRows& t) { t.Own()->SetMapNo(1755); }, {}, "特殊场景不能使用此物品"},
    {37125, [](WindowRows& t) { wb_DZ_Fight = &t.fight; }, {}, "战斗中不能使用"},
    {58518, [](WindowRows& t) { wb_DZ_Fight = &t.fight; }, {}, "战斗中不能使用此物品"},
    {40759, nullptr, {{40785, 0}}, "请先卸下盟主令牌"},
    {58526, nullptr, std::vector<std::pair<uint16_t, uint8_t>>(19, {40270, 0}), "身上需有20只替身娃娃"},
    {63553, nullptr, std::vector<std::pair<uint16_t, uint8_t>>(7, {58182, 0}), "记忆天书(满)不足！"},
    {63575, nullptr, std::vector<std::pair<uint16_t, uint8_t>>(3, {63524, 0}), "中记忆天书(满)不足！"},
    {44097, nullptr, {}, "尚未装备上古武器"},
    {63534, [](WindowRows& t) { t.Own()->FGroupId = 4; }, {}, "组队状态下不可使用此物品"},
    {58099, [](WindowRows&) { wb_Role1->FBasicSkills[9].Level = 79; }, {}, "基本医术必须80级以上"},
    {58522, [](WindowRows& t) { wb_DZ_Fight = &t.fight; }, {}, "战斗中不能使用此物品"},
    {31705, [](WindowRows&) { wb_Role1->FMeridiansOpen = 1; }, {}, "使用条件不符"},
    {31706, [](WindowRows&) { wb_Role1->FThirdRebirth = 1; }, {}, "使用条件不符"},
  };
  for (const auto& c : cases) {
    const auto worn = wb_Role1->FEquip;
    if (c.Set) c.Set(*this);
    wb_OKCancelForm->Prompt.clear();
    EXPECT_EQ(UseWith(c.Item, c.Others), (std::pair<size_t, Notes>{0, {c.Notice}})) << c.Item;
    EXPECT_TRUE(wb_OKCancelForm->Prompt.empty()) << c.Item;
    EXPECT_FALSE(wb_OzmForm && wb_OzmForm->FShown) << c.Item;
    wb_DZ_Fight = nullptr;
    wb_Role1->FMoneyLock = 0;
    wb_Role1->FBasicSkills[8].Level = 100;
    wb_Role1->FBasicSkills[9].Level = 100;
    wb_Role1->FEquip = worn;
    wb_Role1->FThirdRebirth = wb_Role1->FMeridiansOpen = 0;
    Own()->FGroupId = 0;
    Own()->SetMapNo(1000);
  }
}

// A privilege item whose flag the role holds goes on to the use its type gives.
TEST_F(WindowRows, APrivilegeItemWithItsFlagIsUsed) {
  wb_Role1->FThirdRebirth = 1;
  wb_Role1->FMeridiansOpen = 1;
  for (const uint16_t item : {31701, 31708}) EXPECT_EQ(UseWith(item, {}), (std::pair<size_t, Notes>{1, {}})) << item;
}

// The conversions ask first; OK uses the entry the item lay on.
TEST_F(WindowRows, ConversionAsksThenUsesItsEntry) {
  wb_OKCancelForm->Prompt.clear();
  EXPECT_EQ(UseWith(63553, std::vector<std::pair<uint16_t, uint8_t>>(8, {58182, 0})), (std::pair<size_t, Notes>{0, {}}));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定将八本记忆天书(满)与一本武学全书(空)转换为一本武学全书(满)？");
  EXPECT_TRUE(Hidden());
  ASSERT_TRUE(wb_OKCancelForm->OnConfirm);
  wb_OKCancelForm->OnConfirm(false, 0);
  EXPECT_TRUE(Uses().empty());
  wb_OKCancelForm->OnConfirm(true, 0);
  const std::vector<std::string> uses = Uses();
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(uses[0][1]) | static_cast<uint8_t>(uses[0][2]) << 8, 63553);
}

// The self-castration manual's requirements in their order; the castrated use it at
// once, the others are asked.
TEST_F(WindowRows, CastrationManualRequirementsInOrder) {
  Twb_Role& r = *wb_Role1;
  const auto ready = [&r, this] {
    r.FCourage = 30;
    r.FInsight = 40;
    r.FAgility = 50;
    r.FJianghuExp = 46'000;
    r.FBasicSkills[5].Level = 100;
    Online(192'001);
    r.FCastrated = 0;
  };
  const struct {
    std::function<void()> Spoil;
    const char* Notice;
  } cases[] = {
    {[&r] { r.FCourage = 29; }, "胆识不足"},
    {[&r] { r.FInsight = 39; }, "悟性不足"},
    {[&r] { r.FAgility = 49; }, "机敏不足"},
    {[&r] { r.FJianghuExp = 45'999; }, "江湖历练不足"},
    {[&r] { r.FBasicSkills[5].Level = 99; }, "基本内功不足"},
    {[this] { Online(192'000); }, "上线时数不足"},
    {[&r] { r.FCourage = 0; r.FAgility = 0; }, "胆识不足"},
  };
  for (const auto& c : cases) {
    ready();
    c.Spoil();
    EXPECT_EQ(UseWith(58005, {}), (std::pair<size_t, Notes>{0, {c.Notice}}));
  }
  ready();
  wb_OKCancelForm->Prompt.clear();
  EXPECT_EQ(UseWith(58005, {}), (std::pair<size_t, Notes>{0, {}}));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "欲练神功，引刀自宫");
  r.FCastrated = 1;
  EXPECT_EQ(UseWith(58005, {}), (std::pair<size_t, Notes>{1, {}}));
  EXPECT_TRUE(Hidden());
}

// The lists are built from the bag: only the entries the item can work on.
TEST_F(WindowRows, ListsShowOnlyTheEntriesTheItemTakes) {
  ASSERT_NE(wb_OzmForm, nullptr);
  // Restorable books: the manuals from tag 5, the secret books from tag 3.
  UseWith(58522, {{33553, 5}, {33553, 4}, {57001, 3}, {57001, 2}, {57900, 5}});
  EXPECT_TRUE(wb_OzmForm->FShown);
  EXPECT_EQ(wb_OzmForm->FTitle, "选择欲还原的宝典或秘本");
  EXPECT_EQ(wb_OzmForm->FRowValues, (std::vector<int32_t>{33553, 57001, 57900}));
  EXPECT_EQ(wb_OzmForm->FRowValues3, (std::vector<int32_t>{5, 3, 5}));
  wb_OzmForm->CloseList();
  // The strengthening stones read their own nibble of the weapon's value.
  records->Define(34361, 5, 6);
  records->Define(34364, 5, 6);
  records->Define(34488, 12, 2);
  records->Define(34489, 12, 2);
  records->Define(37160, 20);
  wb_Role1->ClearBag();
  Carry(37160);
  for (const auto& [n, value] : std::vector<std::pair<uint16_t, uint16_t>>{
           {34361, 0x100}, {34361, 0x010}, {34364, 0x100}, {34488, 0x300}, {34489, 0x100}})
    ASSERT_TRUE(wb_Role1->AddBagItem(n, value, 0, 1));
  ShowPage(3);
  form->UseFromSlot(0);
  EXPECT_TRUE(wb_OzmForm->FShown);
  EXPECT_EQ(wb_OzmForm->FRowValues, (std::vector<int32_t>{34361, 34488}));
  EXPECT_EQ(wb_OzmForm->FRowValues2, (std::vector<int32_t>{0x100, 0x300}));
  EXPECT_EQ(wb_OzmForm->FContext, 37160);
  EXPECT_TRUE(Uses().empty());
}

// A manual of an art: refused without the art and from level 200, then the learning
// check of its class; a pass uses the entry in mode 7 and empties or charges the pools.
TEST_F(WindowRows, ManualsCheckTheArtThenTheirLearningCheck) {
  constexpr uint16_t kArt = 3500;
  records->Define(33553, 20).KindParam = kArt;
  records->Define(33618, 20).KindParam = kArt;
  records->Define(57901, 20).KindParam = kArt;
  Twb_Role& r = *wb_Role1;
  const auto learned = [&r](uint16_t level) {
    r.FArts = {};
    r.FArts[0].ArtNo = kArt;
    r.FArts[0].Level = level;
  };
  const auto ready = [&r, &learned] {
    learned(150);
    r.FLearnPoints = 65200;
    r.FEssenceMax = r.FEssence = 1000;
    r.FSpiritMax = r.FSpirit = 1000;
    r.FVitalityMax = 9000;
    r.FReadingLevel = 100;
    r.FCombatExp = 20'000'000;
    r.FSectSkill = 100;
    r.FLifelongSectMember = 1;
    for (TRoleBasicSkill& b : r.FBasicSkills) b.Level = 100;
  };
  const struct {
    uint16_t Item;
    std::function<void()> Spoil;
    const char* Notice;  // nullptr: used
  } cases[] = {
    {33553, [&r] { r.FArts = {}; }, "等级不足"},
    {33553, [&learned] { learned(200); }, "等级超过200级"},
    {33553, [&r] { r.FLearnPoints = 5999; }, "学习点数不足"},
    {33553, nullptr, nullptr},
    {33618, [&r] { r.FCombatExp = 9'999'999; }, "实战不足"},
    {33618, [&r] { r.FVitalityMax = 8887; }, "气最大值不够喔"},
    {33618, [&r] { r.FEssence = 999; }, "精需要全满"},
    {33618, [&r] { r.FBasicSkills[7].Level = 99; r.FBasicSkills[12].Level = 99; }, "基本轻功等级不足"},
    {33618, [&r] { r.FSectSkill = 99; }, "门派技能等级不足"},
    {33618, nullptr, nullptr},
    {57901, [&r] { r.FLifelongSectMember = 0; }, "你不是NPC门派终身制人员"},
    {57901, [&learned] { learned(99); }, "等级不足"},
    {57901, [&r] { r.FCombatExp = 4'999'999; }, "实战经验不足"},
    {57901, [&r] { r.FBasicSkills[13].Level = 99; r.FSpirit = 1; }, "拆招卸力等级不足"},
    {57901, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    ready();
    if (c.Spoil) c.Spoil();
    const auto [uses, notes] = UseWith(c.Item, {});
    EXPECT_EQ(uses, c.Notice ? 0u : 1u) << c.Item;
    EXPECT_EQ(notes, c.Notice ? Notes{c.Notice} : Notes{}) << c.Item;
    EXPECT_TRUE(Hidden()) << c.Item;
    // The great manuals take both pools whole; the practice manual its share.
    if (!c.Notice) { EXPECT_EQ(r.FEssence, c.Item == 33553 ? 500 : 0) << c.Item; }
  }
  // With the violet oil carried the elder's manual asks about the oil first.
  ready();
  wb_OKCancelForm->Prompt.clear();
  EXPECT_EQ(UseWith(57901, {{28408, 0}}).first, 1u);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "你身上有紫罗兰精油要使用它吗?");
  // The answer runs the manual's practice checks, then uses the manual in mode 7 with
  // the oil (28408 in the last field) on OK, without it on Cancel; a failed check uses
  // nothing.
  struct Answer {
    bool Ok;
    bool Ready;
    const char* Extra;  // nullptr: nothing used
  };
  for (const Answer a : {Answer{true, true, "\xF8\x6E\x00\x00"}, Answer{false, true, "\x00\x00\x00\x00"},
                         Answer{true, false, nullptr}}) {
    UseWith(57901, {{28408, 0}});
    // The pools full again for the manual's own checks.
    ready();
    if (!a.Ready) r.FCombatExp = 0;
    if (a.Ok)
      wb_OKCancelForm->OK();
    else
      wb_OKCancelForm->Cancel();
    const std::vector<std::string> uses = Uses();
    EXPECT_EQ(wb_OKCancelForm->OilFlag, a.Ok && a.Ready ? 1 : 0) << a.Ok << a.Ready;
    if (!a.Extra) {
      EXPECT_TRUE(uses.empty());
      continue;
    }
    ASSERT_EQ(uses.size(), 1u) << a.Ok;
    EXPECT_EQ(uses[0].substr(1, 2), std::string("\x2D\xE2", 2)) << "the manual";
    EXPECT_EQ(uses[0].substr(12), std::string(a.Extra, 4)) << a.Ok;
  }
}

// The secret books are not used between 20:00:00 and 22:00:00 of the server's day.
TEST_F(WindowRows, SecretBooksRestDuringTheEventHours) {
  // The stage's answer reads the server's clock: a day count with the time of day as
  // its fraction.
  const double savedClock = wb_StageCtrl->wb_ServerClock;
  ItemRecord& book = records->Define(57001, 20);
  book.KindParam = 3500;
  for (const auto& [at, refused] : std::vector<std::pair<int32_t, bool>>{
           {20 * 3600 - 1, false}, {20 * 3600, true}, {22 * 3600, true}, {22 * 3600 + 1, false}}) {
    wb_StageCtrl->wb_ServerClock = 1000.0 + at / 86'400.0;
    const Notes notes = UseWith(57001, {}).second;
    EXPECT_EQ(notes.size(), 1u) << at;
    if (notes.empty()) continue;
    // Outside the hours the art's own level refusal follows (the art is not learned).
    EXPECT_EQ(notes[0] == "活动期间无法使用", refused) << at << " " << notes[0];
  }
  wb_StageCtrl->wb_ServerClock = savedClock;
}

}  // namespace

#include "world/KTime.h"
#include "world/Wix_HighLevelSkill.h"

namespace {

// Food, drugs and pills by their type, and the pills whose boost the server keeps.
struct Consumables : AtOnce {
  Twix_HighLevelSkill skills;
  Twix_HighLevelSkill* savedSkills = nullptr;
  void SetUp() override {
    AtOnce::SetUp();
    savedSkills = std::exchange(SessionValue(&TWorldState::wb_HighLevelSkill), &skills);
  }
  void TearDown() override {
    SessionValue(&TWorldState::wb_HighLevelSkill) = savedSkills;
    AtOnce::TearDown();
  }
};

// The battle branch and the branch outside it, each at the boundary of its check:
// whether a battle runs (and its kind and map), the role's health and inner force,
// what the player reads, whether the use went out and whether the pill became the
// next battle action.
TEST_F(Consumables, TypeBranchesInBattleAndOut) {
  struct Case {
    const char* name;
    uint16_t item;
    bool battle;
    uint8_t kind;
    int32_t map;
    int32_t vitality, inner;
    Notes notices;
    size_t uses;
    bool chosen;
  };
  const Case cases[] = {
      {"team sparring before the health check", 28252, true, 12, 9602, 0, 0, {"团体切磋模式不可使用"}, 0, false},
      {"team sparring elsewhere", 28252, true, 12, 9604, 10000, 0, {}, 0, true},
      {"health below 10000", 28252, true, 1, 0, 9999, 0, {"你的血量太低了, 先治疗一下吧!"}, 0, false},
      {"inner force exactly half", 28253, true, 1, 0, 0, 50, {}, 0, true},
      {"inner force below half", 28253, true, 1, 0, 0, 49, {"你的内力太少了, 先补充一下吧!"}, 0, false},
      {"sect contest", 28252, true, 10, 0, 10000, 0, {"门派比武,无法食用此丹药"}, 0, false},
      {"fast forgetting in battle", 28165, true, 1, 0, 0, 0, {"战斗中不能使用此物品"}, 0, false},
      {"battle pill outside battle", 28253, false, 0, 0, 0, 50, {"此物品只能在战斗中使用..."}, 0, false},
      {"timer A starts", 28202, false, 0, 0, 0, 0, {"「煞气不减丹」药效开始"}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenewFight(fight);
    fight.FBattleKind = c.kind;
    fight.FMapId = c.map;
    wb_DZ_Fight = c.battle ? &fight : nullptr;
    wb_Role1->FVitality = c.vitality;
    wb_Role1->FInnerForce = c.inner;
    wb_Role1->FInnerForceMax = 100;
    for (auto& t : wb_Role1->FEffectTimers)
      if (t) t->FRunning = 0;
    records->Define(c.item, 20);
    const auto [uses, notices] = Use(c.item);
    EXPECT_EQ(notices, c.notices);
    EXPECT_EQ(uses, c.uses);
    EXPECT_EQ(fight.FItemCommand.Item == c.item, c.chosen);
    if (c.chosen) { EXPECT_EQ(wb_Role1->CountBagItem(c.item), 0); }
  }
  // Timer A runs for 1,200 seconds; a second pill is refused.
  ASSERT_NE(wb_Role1->FEffectTimers[1], nullptr);
  EXPECT_EQ(wb_Role1->FEffectTimers[1]->FRunning, 1);
  EXPECT_EQ(wb_Role1->FEffectTimers[1]->FDuration, 1200);
  const auto [uses, notices] = Use(28202);
  EXPECT_EQ(uses, 0u);
  EXPECT_EQ(notices, Notes{"「煞气不减丹」药效时间未过，不能使用此物品"});
}

// Boost refusals and the requests' bytes (opcode and data, before the serial).
TEST_F(Consumables, BoostRefusalsAndBytes) {
  const auto request = [this](uint16_t item) {
    records->Define(item, 20);
    wb_Role1->ClearBag();
    Carry(item);
    ShowPage(3);
    form->UseFromSlot(0);
    const std::vector<std::string> sent = Sent();
    return sent.empty() ? std::string() : sent.back();
  };
  skills.FEffects[7].Active = 1;  // the first sun pill's boost is in force
  EXPECT_EQ(request(28250), "");
  EXPECT_EQ(Notices(), Notes{"丹药药效中..."});
  skills.FEffects[7].Active = 0;
  // Slot 9, 01, item 28250 (0x6E5A), value 7, tag 5.
  EXPECT_EQ(request(28250).substr(0, 9), std::string("\x9E\x50\x09\x01\x5A\x6E\x07\x00\x05", 9));
  EXPECT_EQ(skills.FEffects[8].Item, 28250);
  EXPECT_TRUE(Hidden());
  EXPECT_EQ(request(28217).substr(0, 4), std::string("\x9E\x4A\x02\x01", 4));
  EXPECT_EQ(request(28220).substr(0, 3), std::string("\xA6\x09\x02", 3));
  skills.FSeaPillCounts[1] = 2;
  EXPECT_EQ(request(28220), "");
  EXPECT_EQ(Notices(), Notes{"只能吃两颗唷"});
}

// Stored learn points and 煞气 ask at their boundary and refuse just past it.
TEST_F(Consumables, StoredValuesAskAtTheirBoundary) {
  struct Case {
    uint16_t item;
    uint16_t points;
    int32_t aura;
    Notes notices;
    bool asks;
  };
  const Case cases[] = {
      {63523, 24999, 0, {"学点为25000以上才能记忆"}, false},
      {63523, 25000, 0, {}, true},
      {58399, 0, 500000, {}, true},
      {58399, 0, 499999, {"煞气需大于500000才能储存"}, false},
      {58400, 0, 500000, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    ASSERT_NE(wb_OKCancelForm, nullptr);
    // The question of the item before is declined: still waiting, it would keep this
    // one in its turn.
    DeclineEveryBox();
    wb_OKCancelForm->Prompt.clear();
    wb_Role1->FLearnPoints = c.points;
    wb_Role1->FEvilAura = c.aura;
    const auto [uses, notices] = Use(c.item);
    EXPECT_EQ(uses, 0u);
    EXPECT_EQ(notices, c.notices);
    EXPECT_EQ(!wb_OKCancelForm->Prompt.empty(), c.asks);
    EXPECT_TRUE(Hidden());
  }
}

// The battle items of type 30 in the headquarters war: refused inside the safe zone,
// chosen as the next action outside it.
TEST_F(Consumables, BattleItemsInTheSafeZone) {
  struct Case {
    uint16_t item;
    uint8_t column;
    Notes notices;
    bool chosen;
  };
  const Case cases[] = {
      {58179, 149, {"安全区内无法使用寒冰生死符"}, false},
      {58027, 149, {"安全区内无法使用蛊雷"}, false},
      {58179, 148, {}, true},
  };
  Own()->SetMapNo(9606);
  // A character that may throw 58179 at all.
  ASSERT_NE(Own()->FPlayer, nullptr);
  Own()->FPlayer->FSectId = 36;
  wb_Role1->FArts[0] = {0, 50, 0, 3616};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    RenewFight(fight);
    fight.FBattleKind = 5;
    fight.FPlayers[0].Gauge = 43;
    fight.FPlayers[0].X = c.column;
    wb_DZ_Fight = &fight;
    records->Define(c.item, 30);
    const auto [uses, notices] = Use(c.item);
    EXPECT_EQ(notices, c.notices);
    EXPECT_EQ(fight.FItemCommand.Item == c.item, c.chosen);
  }
}

// 58179 from the bag asks the sect and the arts first: sect 36 with art 3607 or 3616
// at level 50 or more.
TEST_F(Consumables, TheIceTalismanAsksTheArtRequirement) {
  struct Case {
    const char* name;
    uint16_t sect;
    std::vector<TRoleArtRecord> arts;
    bool chosen;
  };
  const Case cases[] = {
      {"3616 at 50", 36, {{0, 50, 0, 3616}}, true},
      {"3616 at 49", 36, {{0, 49, 0, 3616}}, false},
      {"3607 at 10, then 3616 at 60", 36, {{0, 10, 0, 3607}, {0, 60, 0, 3616}}, true},
      {"another sect", 35, {{0, 99, 0, 3607}}, false},
      {"no arts", 36, {}, false},
  };
  ASSERT_NE(Own()->FPlayer, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenewFight(fight);
    fight.FBattleKind = 1;
    fight.FPlayers[0].Gauge = 43;
    wb_DZ_Fight = &fight;
    Own()->FPlayer->FSectId = c.sect;
    wb_Role1->FArts = {};
    for (size_t i = 0; i < c.arts.size(); ++i) wb_Role1->FArts[i] = c.arts[i];
    records->Define(58179, 30);
    const auto [uses, notices] = Use(58179);
    EXPECT_EQ(notices, c.chosen ? Notes{} : Notes{"资格不符,无法使用"});
    EXPECT_EQ(fight.FItemCommand.Item == 58179, c.chosen);
  }
}

// The duel card 33780 on the ring map arms the spar click with the duel-card cursor;
// elsewhere it does nothing.
TEST_F(Consumables, TheDuelCardArmsTheSparOnTheRingMap) {
  ASSERT_NE(wb_Cursor, nullptr);
  for (const uint16_t map : {2806, 2807}) {
    SCOPED_TRACE(map);
    wb_Cursor->Reset();
    wb_SceneCtrl->FMapNo = map;
    Own()->SetMapNo(map);
    records->Define(33780, 20);
    Use(33780);
    EXPECT_EQ(wb_Cursor->Kind, map == 2807 ? 105 : 0);
    EXPECT_EQ(static_cast<bool>(wb_Cursor->ClickAction), map == 2807);
  }
  // With nobody under the mouse the spar asks no one.
  Sent();
  wb_Cursor->ClickAction(TMouseButton::mbLeft, 0);
  EXPECT_TRUE(Sent().empty());
}

// What the bag hands to the battle: a thrown weapon becomes the item command as on the
// item bar; a battle-only item (kind 38) and the summoning item 45030 clear the chosen
// command and its pending item.
TEST_F(Consumables, TheBattleCommandAfterBagItems) {
  struct Case {
    const char* name;
    uint16_t item;
    uint8_t kind;
    size_t uses;
    std::vector<std::string> sent;  // besides the use
    bool chosen;                    // the item is the battle's item command
    bool reset;                     // the pending command was cleared
  };
  const Case cases[] = {
      {"a thrown weapon", 16001, 6, 0, {}, true, false},
      {"a weapon never thrown", 16013, 6, 0, {}, false, false},
      {"a battle-only item", 28500, 38, 1, {}, false, true},
      {"the little ghost", 45030, 35, 0, {std::string("\x97\x2C", 2)}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenewFight(fight);
    fight.FBattleKind = 1;
    fight.FPlayers[0].Gauge = 43;
    fight.FPendingItemId = 58027;
    fight.FCmdState.Selection[0] = 5;
    wb_DZ_Fight = &fight;
    records->Define(c.item, c.kind);
    wb_Role1->ClearBag();
    Carry(c.item);
    // The dispatcher's type rule, with the entry on the page of the usable items.
    if (Twb_Role::SectionOfItem(c.item) != 3) wb_Role1->Bag(3) = wb_Role1->Bag(Twb_Role::SectionOfItem(c.item));
    ShowPage(3);
    Sent();
    form->UseFromSlot(0);
    std::vector<std::string> other;
    size_t uses = 0;
    for (const std::string& m : Sent()) {
      if (!m.empty() && m[0] == 0x0B) ++uses;
      else other.push_back(m);
    }
    EXPECT_EQ(uses, c.uses);
    EXPECT_EQ(other, c.sent);
    EXPECT_EQ(fight.FItemCommand.Item == c.item, c.chosen);
    EXPECT_EQ(fight.FPendingItemId == 0 && fight.FCmdState.Selection[0] == 0, c.reset);
  }
  wb_DZ_Fight = nullptr;
}

}  // namespace

namespace {

// The martial-art items ask the learning rules before they are used.
TEST_F(AtOnce, ManualsAskTheLearningRules) {
  wb_Role1->FArts = {};
  wb_Role1->FArtCount = 0;
  wb_Role1->FCombatExp = 99'999'999;
  EXPECT_EQ(Use(58998), (std::pair<size_t, Notes>{0, {"『条件不合，无法使用』！"}}));
  wb_Role1->FCombatExp = 100'000'000;
  EXPECT_EQ(Use(58998), (std::pair<size_t, Notes>{1, {}}));
  EXPECT_TRUE(Hidden());
  wb_Role1->FArtCount = 50;
  EXPECT_EQ(Use(58998), (std::pair<size_t, Notes>{0, {"可以学习的特殊武功已经满了"}}));
  wb_Role1->FArtCount = 0;
  // A scroll's refusal, and a secret manual the character cannot read.
  wb_Role1->FArts[0] = {0, 1, 0, 4021};
  EXPECT_EQ(Use(58662), (std::pair<size_t, Notes>{0, {"身上已有此套武学"}}));
  EXPECT_EQ(Use(58669), (std::pair<size_t, Notes>{0, {"条件不足,无法阅读"}}));
  // A manual that may be read asks first.
  Online(216'000);
  ASSERT_NE(wb_OKCancelForm, nullptr);
  EXPECT_EQ(Use(33612).second, Notes{});
  EXPECT_NE(wb_OKCancelForm->Prompt.find("武功200级，确定要使用吗？」"), std::string::npos);
}

// Tools, seeds, crafting items and items aimed with the cursor.
struct Tools : Consumables {
  Twb_Group group;
  void TearDown() override {
    Own()->FGroup = nullptr;
    Consumables::TearDown();
  }
  TRoleBagEntry& Entry(int page) { return wb_Role1->Bag(page).Entries[0]; }
  bool HiddenOnce() {
    const bool hidden = Hidden();
    if (wb_MenuHandler) wb_MenuHandler->HideQueue.clear();
    return hidden;
  }
  // The right button again on the entry as it lies now.
  std::pair<size_t, Notes> Again(int page) {
    ShowPage(page);
    form->UseFromSlot(0);
    return {Uses().size(), Notices()};
  }
};

// The state each item leaves its entry in, and what a second click on it does: taken
// up (4) and taken up again, marked sent (0x11) and ignored, or free again (0) after
// its chooser opened, so that the chooser opens again.
TEST_F(Tools, TheCraftingStateCycle) {
  struct Case {
    const char* name;
    uint16_t item;
    int page;
    uint16_t map;
    uint16_t sect;
    Notes notices;
    uint8_t state;
    bool hidden;
    size_t commands;  // 5F item commands sent on each click
    bool secondIgnored;
  };
  const Case cases[] = {
      {"gathering item marked sent", 44201, 4, 1000, 0, {}, 0x11, true, 0, true},
      {"pick on the mining island", 45007, 3, 9122, 0, {}, 4, true, 0, false},
      {"rod on the mining island", 45001, 3, 9122, 0, {}, 0, false, 0, false},
      {"class chooser", 45006, 3, 1000, 0, {}, 0, true, 1, false},
      {"workbench tool", 45003, 3, 1000, 0, {}, 4, true, 1, false},
      {"sect bowl without a sect", 58098, 3, 1000, 0, {}, 0, true, 0, false},
      {"sect bowl of another sect", 58098, 3, 1000, 5, {"你不是恒山派"}, 0, true, 0, false},
      {"sect bowl of a player sect", 58098, 3, 1000, 120, {}, 0, true, 0, false},
  };
  ASSERT_NE(Own()->FPlayer, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Own()->SetMapNo(c.map);
    Own()->FPlayer->FSectId = c.sect;
    if (wb_MenuHandler) wb_MenuHandler->HideQueue.clear();
    records->Define(c.item, 20);
    wb_Role1->ClearBag();
    Carry(c.item);
    if (c.page == 4) wb_Role1->Bag(4) = wb_Role1->Bag(3);
    const std::string command = std::string("\x5F", 1) + static_cast<char>(c.item & 0xFF) +
                                static_cast<char>(c.item >> 8) + std::string("\x07\x00\x05", 3);
    const auto commands = [&command](const std::vector<std::string>& sent) {
      return static_cast<size_t>(std::count(sent.begin(), sent.end(), command));
    };
    Sent();
    ShowPage(c.page);
    form->UseFromSlot(0);
    std::vector<std::string> sent = Sent();
    EXPECT_EQ(Notices(), c.notices);
    EXPECT_EQ(commands(sent), c.commands);
    EXPECT_EQ(Entry(c.page).State, c.state);
    EXPECT_EQ(HiddenOnce(), c.hidden);
    ShowPage(c.page);
    form->UseFromSlot(0);
    sent = Sent();
    EXPECT_EQ(commands(sent), c.secondIgnored ? 0u : c.commands);
    EXPECT_EQ(Notices(), c.secondIgnored ? Notes{} : c.notices);
    for (const std::string& m : sent) EXPECT_NE(m[0], 0x0B) << "no use message";
    EXPECT_EQ(HiddenOnce(), c.hidden && !c.secondIgnored);
    EXPECT_EQ(Entry(c.page).State, c.state);
  }
  Own()->FPlayer->FSectId = 0;
  Own()->SetMapNo(1000);
}

// The skill tools stop before the families in a group and without their skill; seeds
// of the advanced skills need their grade.
TEST_F(Tools, SkillToolsAndSeedsRefuse) {
  struct Case {
    uint16_t item;
    bool grouped;
    Notes notices;
  };
  const Case cases[] = {
      {45205, true, {"组队中 不能工作"}},
      {45205, false, {"无此进阶技能 无法使用此工具"}},
      {45401, false, {"无此进阶技能 无法使用此工具"}},
      {59601, true, {"组队中 不能工作"}},
      {59601, false, {"此进阶技能等级不足 无法种植"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Own()->FGroup = c.grouped ? &group : nullptr;
    const auto [uses, notices] = Use(c.item, c.item >= 59601 ? 4 : 3);
    EXPECT_EQ(uses, 0u);
    EXPECT_EQ(notices, c.notices);
    EXPECT_EQ(Entry(c.item >= 59601 ? 4 : 3).State, 0);
  }
}

// The aimed items load their cursor files into their screen cursors and show the
// kind; a blocking state refuses the throws before the cursor changes.
TEST_F(Tools, AimedItemsLoadTheirCursors) {
  TTempFolder folder;
  std::string why;
  ASSERT_TRUE(fixtures::WriteDemoCursors(folder.Real(), why)) << why;
  const std::string savedFolder = wb_ProgramFolder;
  wb_ProgramFolder = folder.Client();
  THostNull host;
  SetHost(&host);
  ASSERT_NE(Own()->FPlayer, nullptr);
  Own()->FPlayer->FOrgId = 3;
  struct Case {
    const char* name;
    uint16_t item;
    bool riding;
    Notes notices;
    int32_t kind;
    std::vector<int> slots;  // screen cursors that got their pictures
    bool oneShot;            // the next map click goes to the cursor's kind
  };
  const Case cases[] = {
      {"fireworks text cursor", 37007, false, {}, 44, {44}, false},
      {"campfire", 45028, false, {"找个好地方，起个火烤肉去罗"}, 51, {51}, true},
      {"meat for the campfire", 45029, false, {"放置营火堆上即可烤肉"}, 51, {51, 52}, true},
      {"sand castle", 63012, false, {}, 102, {102}, true},
      {"snowball", 58107, false, {}, 57, {57}, true},
      {"snowball on horseback", 58107, true, {"骑马不能进行雪球pk"}, 0, {}, false},
      {"give cursor", 37380, false, {}, 71, {71}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wb_Cursor->Reset();
    wb_Cursor->SetKind(0);
    wb_Cursor->OneShot = 0;
    for (int slot : {44, 51, 52, 57, 71, 102}) host.SetCursorImage(slot, {}, 0);
    Own()->FRiding = c.riding ? 1 : 0;
    records->Define(c.item, 20);
    const auto [uses, notices] = Use(c.item);
    EXPECT_EQ(uses, 0u);
    EXPECT_EQ(notices, c.notices);
    EXPECT_EQ(wb_Cursor->Kind, c.kind);
    for (int slot : c.slots) EXPECT_GT(host.CursorFrames(slot), 0u) << slot;
    if (c.oneShot) { EXPECT_EQ(wb_Cursor->OneShot, 1); }
    EXPECT_EQ(HiddenOnce(), c.notices.empty() || c.item == 45028 || c.item == 45029);
  }
  Own()->FRiding = 0;
  Own()->FPlayer->FOrgId = 0;
  SetHost(nullptr);
  wb_ProgramFolder = savedFolder;
}

// Fireworks go up at the mouse and the view flashes 70 frames; the small-game item
// starts game 50.
TEST_F(Tools, FireworksAndTheSmallGame) {
  ASSERT_NE(wb_MapCtrl, nullptr);
  wb_MapCtrl->FCelebrationCount = 0;
  records->Define(37130, 20);
  records->Define(58464, 20);
  const auto [uses, notices] = Use(37130);
  EXPECT_EQ(uses, 1u);
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(wb_MapCtrl->FCelebrationCount, 70);
  EXPECT_TRUE(std::any_of(wb_MapCtrl->FFireworks.Groups.begin(), wb_MapCtrl->FFireworks.Groups.end(),
                          [](const TFireworkGroup& g) { return g.Kind == 2; }));
  EXPECT_TRUE(HiddenOnce());
  std::vector<std::string> reported;
  TNotBuiltSink saved = SetNotBuiltSink([&](const std::string& what) { reported.push_back(what); });
  Use(58464);
  SetNotBuiltSink(saved);
  EXPECT_EQ(wb_SceneCtrl->FSmallGame, 50u);
  EXPECT_TRUE(HiddenOnce());
  wb_SceneCtrl->FSmallGame = 0;
  wb_SceneCtrl->FSceneKind = 0;
}

// Each request's bytes with the serial fixed at 1000 (step 3), what the player reads,
// and whether the entry left the bag.
TEST_F(Tools, RequestsOfTheirOwn) {
  struct Case {
    const char* name;
    uint16_t item;
    std::function<void()> setUp;
    std::vector<std::string> sent;
    Notes notices;
    bool removed;
  };
  ASSERT_NE(Own()->FPlayer, nullptr);
  const Case cases[] = {
      {"bag action", 37268, [] {}, {std::string("\x98\x96\x11\x00\x05", 5)}, {}, true},
      {"festive request", 40774, [] {}, {std::string("\x98\x03\x01", 3)}, {}, false},
      {"beggar item in town", 40420, [this] {
         Own()->FPlayer->FSectId = 26;
         Own()->SetMapNo(2001);
       }, {}, {"必须在野外才能使用"}, false},
      {"beggar item in the wild", 40420, [this] { Own()->SetMapNo(2000); }, {std::string("\x94\x04", 2)}, {}, false},
      {"beggar item of another sect", 40420, [this] { Own()->FPlayer->FSectId = 25; }, {}, {"非丐帮"}, false},
      {"serial request", 48013, [] {}, {std::string("\x57\x05\xEB\x03\x00\x00", 6)}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.setUp();
    sender.SetSerial(1000);
    if (wb_MapCtrl) wb_MapCtrl->FCelebrationCount = 0;
    records->Define(c.item, 20);
    wb_Role1->ClearBag();
    Carry(c.item);
    ShowPage(3);
    Sent();
    form->UseFromSlot(0);
    std::vector<std::string> sent = Sent();
    // The serial request ends with its check byte.
    if (c.item == 48013 && sent.size() == 1 && sent[0].size() == 7) sent[0].pop_back();
    EXPECT_EQ(sent, c.sent);
    EXPECT_EQ(Notices(), c.notices);
    EXPECT_EQ(wb_Role1->CountBagItem(c.item) == 0, c.removed);
    EXPECT_TRUE(HiddenOnce());
    if (c.item == 40774) { EXPECT_EQ(wb_MapCtrl->FCelebrationCount, 70); }
  }
  Own()->FPlayer->FSectId = 0;
  Own()->SetMapNo(1000);
}

// The wedding item goes once per 5,000 ms; the little ghost is summoned in battle.
TEST_F(Tools, WeddingItemOncePerFiveSecondsAndTheSummon) {
  const auto wedding = [this](uint32_t now) {
    wb_NowTime = now;
    records->Define(40386, 20);
    wb_Role1->ClearBag();
    Carry(40386);
    ShowPage(3);
    form->UseFromSlot(0);
    size_t n = 0;
    for (const std::string& m : Sent()) n += m.rfind(std::string("\x8A\x0A", 2), 0) == 0;
    return n;
  };
  EXPECT_EQ(wedding(100000), 1u);
  EXPECT_EQ(wedding(104999), 0u);
  EXPECT_EQ(wedding(105000), 1u);

  RenewFight(fight);
  fight.FBattleKind = 1;
  wb_DZ_Fight = &fight;
  records->Define(45030, 35);
  wb_Role1->ClearBag();
  Carry(45030);
  ShowPage(3);
  Sent();
  form->UseFromSlot(0);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x97\x2C", 2)});
  EXPECT_EQ(Notices(), Notes{"小鬼己经被召唤"});
  EXPECT_TRUE(HiddenOnce());
  fight.FBattleKind = 6;
  records->Define(45030, 35);
  Use(45030);
  EXPECT_TRUE(Notices().empty());
  wb_DZ_Fight = nullptr;
}

}  // namespace

namespace {

// The jade items name themselves and are used, unless a jade's effect lasts.
TEST_F(Tools, JadeItemsWaitForTheirEffect) {
  struct Case {
    uint16_t item;
    bool lasting;
    Notes notices;
    size_t uses;
  };
  const Case cases[] = {
      {48034, false, {"使用七彩玄玉"}, 1},
      {48037, false, {"使用小七彩玄玉"}, 1},
      {58636, false, {"使用玄玉"}, 1},
      {63064, false, {"使用精致玄玉"}, 1},
      {48034, true, {"七彩玄玉效用仍在"}, 0},
      {63064, true, {"精致玄玉效用仍在"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    SessionValue(&TItemsState::FJadeEffect) = c.lasting ? 1 : 0;  // the items keep the jade's effect
    records->Define(c.item, 20);
    const auto [uses, notices] = Use(c.item);
    EXPECT_EQ(uses, c.uses);
    EXPECT_EQ(notices, c.notices);
    EXPECT_EQ(HiddenOnce(), c.uses == 1);
  }
  SessionValue(&TItemsState::FJadeEffect) = 0;
}

}  // namespace

#include <limits>

#include "engine/tables/ShortString.h"
#include "hud/ControlForm.h"
#include "items/ListPopAsks.h"
#include "items/Ozm_Treasure.h"
#include "items/Qor_RepairBox.h"
#include "ui/TextInputForm.h"
#include "features/guardians/GuardiansState.h"
#include "items/ItemsState.h"

namespace {

// The rows of the item families that read the stage's values, the control panel and
// the ship, each at its boundary; the server's values arrive as its messages.
struct FamilyRows : AtOnce {
  std::vector<std::string> notBuilt;
  TNotBuiltSink savedSink;
  void SetUp() override {
    AtOnce::SetUp();
    savedSink = SetNotBuiltSink([this](const std::string& what) { notBuilt.push_back(what); });
  }
  void TearDown() override {
    SetNotBuiltSink(savedSink);
    if (wb_OzmForm && wb_OzmForm->FShown) wb_OzmForm->CloseList();
    wb_StageCtrl->wb_ServerClock = 0;
    AtOnce::TearDown();
  }
  struct TOutcome {
    std::vector<std::string> Sent;  // every request, the use message included
    Notes Notices;
    bool Hidden = false;
  };
  // Carries the item (and the others), presses the right button on it.
  TOutcome Press(uint16_t item, const std::vector<uint16_t>& others = {}) {
    wb_Role1->ClearBag();
    for (uint16_t n : others) {
      if (GetItemRecordIndex(n) == 0) records->Define(n, 20);
    }
    if (GetItemRecordIndex(item) == 0) records->Define(item, 20);
    Carry(item);
    for (uint16_t n : others) Carry(n);
    ShowPage(3);
    if (wb_MenuHandler) wb_MenuHandler->HideQueue.clear();
    Sent();
    form->UseFromSlot(0);
    TOutcome o;
    o.Sent = Sent();
    o.Notices = Notices();
    o.Hidden = Hidden();
    return o;
  }
  static size_t UseCount(const TOutcome& o) {
    return static_cast<size_t>(std::count_if(o.Sent.begin(), o.Sent.end(), [](const std::string& m) {
      return !m.empty() && m[0] == 0x0B;
    }));
  }
  // The guardian records of 169/186: kind, level, ..., piety at 9, the enshrinement
  // date-time at 12, for slots 1 and 2.
  void Guardians(uint8_t kind1, double date1, uint8_t kind2, double date2) {
    std::string payload(1, static_cast<char>(186));
    for (const auto& [kind, date] : {std::pair{kind1, date1}, std::pair{kind2, date2}}) {
      std::string record(24, '\0');
      record[0] = static_cast<char>(kind);
      record[1] = 3;
      record[9] = 40;
      std::memcpy(record.data() + 12, &date, sizeof date);
      payload += record;
    }
    Handle(169, payload);
  }
  // The server's clock of 169/151 kind 60 at a second of some day.
  void ServerClockAt(int32_t second) {
    const double clock = 46001.0 + second / 86'400.0;
    std::string bytes(sizeof clock, '\0');
    std::memcpy(bytes.data(), &clock, sizeof clock);
    Handle(169, std::string{static_cast<char>(151), 60} + bytes);
  }
};

TEST_F(FamilyRows, OrganisationItemsNeedAnOrganisation) {
  ASSERT_NE(Own()->FPlayer, nullptr);
  Own()->FPlayer->FOrgId = 0;
  TOutcome o = Press(37152);
  EXPECT_EQ(UseCount(o), 0u);
  EXPECT_EQ(o.Notices, Notes{"你不属于任何组织,无法使用此功能"});
  EXPECT_TRUE(o.Hidden);
  Own()->FPlayer->FOrgId = 3;
  o = Press(37155);
  EXPECT_EQ(UseCount(o), 1u);
  EXPECT_TRUE(o.Notices.empty());
  EXPECT_TRUE(o.Hidden);
  Own()->FPlayer->FOrgId = 0;
}

// 28263 ends quietly once the panel offers fifty martial-art places; below it goes on
// to the path by type, which sends the use.
TEST_F(FamilyRows, ArtPlaceItemStopsAtFiftyPlaces) {
  ASSERT_NE(wb_ControlForm, nullptr);
  const uint16_t saved = wb_ControlForm->FSlotValue;
  wb_ControlForm->FSlotValue = 50;
  TOutcome o = Press(28263);
  EXPECT_EQ(UseCount(o), 0u);
  EXPECT_TRUE(o.Notices.empty());
  wb_ControlForm->FSlotValue = 49;
  EXPECT_EQ(UseCount(Press(28263)), 1u);
  wb_ControlForm->FSlotValue = saved;
}

// The captain's ship repair: only the captain uses it, never in battle; the bag is
// hidden in every case.
TEST_F(FamilyRows, ShipRepairForTheCaptainOnly) {
  const struct {
    int32_t ShipId;  // the own figure's aboard-ship id; -1: the own id
    bool Battle;
    const char* Notice;  // nullptr: used
  } cases[] = {{0, false, "你不是船长，无法使用"}, {77, false, "你不是船长，无法使用"},
               {-1, true, "战斗中不能使用"}, {-1, false, nullptr}};
  for (const auto& c : cases) {
    Own()->FOnShipId = c.ShipId < 0 ? Own()->FId : c.ShipId;
    RenewFight(fight);
    wb_DZ_Fight = c.Battle ? &fight : nullptr;
    const TOutcome o = Press(58212);
    EXPECT_EQ(UseCount(o), c.Notice ? 0u : 1u) << c.ShipId;
    EXPECT_EQ(o.Notices, c.Notice ? Notes{c.Notice} : Notes{}) << c.ShipId;
    EXPECT_TRUE(o.Hidden) << c.ShipId;
  }
  wb_DZ_Fight = nullptr;
  Own()->FOnShipId = 0;
}

// A clay figure works in battle only, one at a time: its use marks the battle's word.
TEST_F(FamilyRows, ClayFigureMarksTheBattle) {
  EXPECT_EQ(Press(58603).Notices, Notes{"非战斗中,无法使用"});
  RenewFight(fight);
  wb_DZ_Fight = &fight;
  fight.FPlayers[0].InnerPower = 250;
  wb_Role1->FEvilAura = 10000;
  const TOutcome o = Press(58603);
  EXPECT_EQ(UseCount(o), 1u);
  EXPECT_TRUE(o.Notices.empty());
  EXPECT_EQ(fight.FClayFigureCount, 58603);
  fight.FClayFigureCount = 0;
  fight.FPlayers[0].InnerPower = 249;
  EXPECT_EQ(Press(58603).Notices, Notes{"内力不足"});
  EXPECT_EQ(fight.FClayFigureCount, 0);
  wb_DZ_Fight = nullptr;
}

// The guardian items find their god among the server's two records.
TEST_F(FamilyRows, GuardianItemsReadTheServersRecords) {
  ASSERT_NE(wb_OzmForm, nullptr);
  // Slot 2 holds god 1 (item 37186), slot 1 god 4.
  Guardians(4, 0, 1, 0);
  TOutcome o = Press(37186);
  EXPECT_EQ(UseCount(o), 0u);
  EXPECT_TRUE(o.Notices.empty());
  EXPECT_TRUE(o.Hidden);
  EXPECT_EQ(list_pop::SelectedGuardianSlot(), 2);
  // The guardian window shows the god of that slot.
  ASSERT_NE(SessionSlot(&TGuardiansState::wb_God_Angel), nullptr);
  SessionSlot(&TGuardiansState::wb_God_Angel)->Close();
  // An enshrined god is not called.
  Guardians(4, 0, 1, 46001.5);
  o = Press(37186);
  EXPECT_EQ(o.Notices, Notes{"守护神寄祀中..."});
  EXPECT_TRUE(o.Hidden);
  // No god of the item: the item goes on and is used by its type.
  EXPECT_EQ(UseCount(Press(37187)), 1u);
  // In battle it is refused first.
  RenewFight(fight);
  wb_DZ_Fight = &fight;
  EXPECT_EQ(Press(37186).Notices, Notes{"战斗中不能使用此物品"});
  wb_DZ_Fight = nullptr;
}

// 37162 asks for a god while a slot is free; 37163 lists the kept gods, or goes on
// when there are none.
TEST_F(FamilyRows, GuardianCallAndDismissCountTheSlots) {
  Guardians(4, 0, 1, 0);
  TOutcome o = Press(37162);
  EXPECT_EQ(o.Notices, Notes{"守护神数量已达上限"});
  EXPECT_TRUE(o.Sent.empty());
  EXPECT_TRUE(o.Hidden);
  Guardians(4, 0, 0, 0);
  o = Press(37162);
  ASSERT_EQ(o.Sent.size(), 2u);
  EXPECT_EQ(o.Sent[0][0], 0x0B);
  EXPECT_EQ(o.Sent[1], std::string("\x31\x8C", 2));
  EXPECT_TRUE(o.Hidden);
  // Dismissing: the list of the kept gods (list pop-up 36).
  o = Press(37163);
  EXPECT_EQ(UseCount(o), 0u);
  ASSERT_NE(wb_OzmForm, nullptr);
  EXPECT_TRUE(wb_OzmForm->FShown);
  EXPECT_EQ(wb_OzmForm->FTitle, "确定要送走守护神？");
  EXPECT_EQ(wb_OzmForm->FRowValues, (std::vector<int32_t>{1}));
  wb_OzmForm->CloseList();
  Guardians(0, 0, 0, 0);
  EXPECT_EQ(UseCount(Press(37163)), 1u);
  EXPECT_FALSE(wb_OzmForm->FShown);
  // Records cut short change neither slot.
  Guardians(4, 0, 1, 0);
  Handle(169, std::string(1, static_cast<char>(186)) + std::string(47, '\x02'));
  TUiGuardianSlot g;
  ASSERT_TRUE(list_pop::GuardianSlot(1, g));
  EXPECT_EQ(g.Deity, 4);
  ASSERT_TRUE(list_pop::GuardianSlot(2, g));
  EXPECT_EQ(g.Deity, 1);
}

// The secret books rest from 20:00:00 to 22:00:00 of the server's day, by the clock
// the server sends (169/151 kind 60); a clock that is no date-time is refused.
TEST_F(FamilyRows, ServerClockDecidesTheEventHours) {
  records->Define(57001, 20).KindParam = 3500;
  ServerClockAt(22 * 3600);
  EXPECT_EQ(Press(57001).Notices, Notes{"活动期间无法使用"});
  ServerClockAt(22 * 3600 + 1);
  const Notes later = Press(57001).Notices;
  ASSERT_EQ(later.size(), 1u);
  EXPECT_NE(later[0], "活动期间无法使用");
  const double kept = wb_StageCtrl->wb_ServerClock;
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), 1e300, -1e7}) {
    std::string bytes(sizeof bad, '\0');
    std::memcpy(bytes.data(), &bad, sizeof bad);
    Handle(169, std::string{static_cast<char>(151), 60} + bytes);
    EXPECT_EQ(wb_StageCtrl->wb_ServerClock, kept);
  }
  // Cut short: nothing changes either.
  Handle(169, std::string{static_cast<char>(151), 60, 0, 0});
  EXPECT_EQ(wb_StageCtrl->wb_ServerClock, kept);
}

// The treasure map opens its reader on sea zone 6 at (8736, 2304) in mode 1 and
// remembers the entry; a greeting card does nothing while its reader is open.
TEST_F(FamilyRows, ReadersOpenOnceWithTheirData) {
  TOutcome o = Press(58100);
  ASSERT_NE(SessionSlot(&TItemsState::wb_Treasure), nullptr);
  EXPECT_EQ(SessionSlot(&TItemsState::wb_Treasure)->FX, 8736);
  EXPECT_EQ(SessionSlot(&TItemsState::wb_Treasure)->FY, 2304);
  EXPECT_EQ(SessionSlot(&TItemsState::wb_Treasure)->FMode, 1);
  EXPECT_TRUE(o.Hidden);
  EXPECT_EQ(UseCount(o), 0u);
  SessionSlot(&TItemsState::wb_Treasure)->Close();
  ASSERT_EQ(SessionSlot(&TItemsState::wb_ReadBeatifyCard), nullptr);
  EXPECT_EQ(UseCount(Press(37125)), 1u);
  ASSERT_NE(SessionSlot(&TItemsState::wb_ReadBeatifyCard), nullptr);
  o = Press(37125);
  EXPECT_EQ(UseCount(o), 0u);
  EXPECT_TRUE(o.Notices.empty());
  EXPECT_FALSE(o.Hidden);
  SessionSlot(&TItemsState::wb_ReadBeatifyCard)->Close();
}

// The feeding items wait for the control panel's wound limit, which no message fills:
// they end with no prompt, no use and no notice.
TEST_F(FamilyRows, FeedingItemsEndWithoutAWoundLimit) {
  ASSERT_NE(wb_TextInputForm, nullptr);
  SetShortStr(records->Define(40788, 20).Name, "Pellet");
  wb_TextInputForm->Prompt.clear();
  const auto o = Press(40788, {40788, 40788});
  EXPECT_TRUE(wb_TextInputForm->Prompt.empty());
  EXPECT_EQ(UseCount(o), 0u);
  EXPECT_TRUE(o.Notices.empty());
}

// A choice list stops at 300 rows with the bag full of what it lists.
TEST_F(FamilyRows, ChoiceListsStopAt300Rows) {
  ASSERT_NE(wb_OzmForm, nullptr);
  records->Define(57001, 20);
  wb_Role1->ClearBag();
  records->Define(58522, 20);
  Carry(58522);
  while (wb_Role1->AddBagItem(57001, 7, 0, 3)) {
  }
  ASSERT_GT(wb_Role1->Bag(3).Used, 300);
  ShowPage(3);
  form->UseFromSlot(0);
  EXPECT_TRUE(wb_OzmForm->FShown);
  EXPECT_EQ(wb_OzmForm->FRowValues.size(), 300u);
  EXPECT_EQ(wb_OzmForm->FRows.size(), 300u);
}

}  // namespace

namespace {

using MoreServices = AtOnce;

TEST_F(MoreServices, BlockingStateAtSeaAndWithCargo) {
  Own()->FOnShipId = 5;
  EXPECT_EQ(form->BlockingState(1), 3);
  Own()->FOnShipId = 0;
  EXPECT_EQ(form->BlockingState(1), 0);
  EXPECT_EQ(form->BlockingState(2), 0);
  // The companions in their order: the mercenary (the second follower) alone, then the
  // cargo before it, then the escorted person (the first follower) before both.
  Own()->SetNamedCart(43001, "阿福");
  EXPECT_EQ(form->BlockingState(2), 6);
  records->Define(47150, 20);
  Carry(47150);
  EXPECT_EQ(form->BlockingState(2), 5);
  Own()->SetCart(51019);
  EXPECT_EQ(form->BlockingState(2), 2);
  Own()->RemoveCart();
  Own()->RemoveNamedCart();
  EXPECT_EQ(form->BlockingState(2), 5);
  EXPECT_EQ(form->BlockingState(1), 0) << "companions do not block riding";
}

// The great manuals empty both pools and arm the cursor in their own mode.
TEST_F(MoreServices, GreatManualsArmTheirCursorMode) {
  constexpr uint16_t kArt = 3500;
  Twb_Role& r = *wb_Role1;
  const auto ready = [&r] {
    r.FArts = {};
    r.FArts[0].ArtNo = kArt;
    r.FArts[0].Level = 150;
    r.FLearnPoints = 65200;
    r.FEssenceMax = r.FEssence = 1000;
    r.FSpiritMax = r.FSpirit = 1000;
    r.FVitalityMax = 9000;
    r.FCombatExp = 20'000'000;
    r.FSectSkill = 100;
    r.FLifelongSectMember = 1;
    for (TRoleBasicSkill& b : r.FBasicSkills) b.Level = 100;
  };
  ASSERT_NE(wb_Cursor, nullptr);
  ready();
  EXPECT_TRUE(form->CheckGrandManual(kArt));
  EXPECT_EQ(wb_Cursor->Kind, 65);
  EXPECT_EQ(r.FEssence, 0);
  EXPECT_EQ(r.FSpirit, 0);
  ready();
  EXPECT_TRUE(form->CheckSectElderManual(kArt));
  EXPECT_EQ(wb_Cursor->Kind, 67);
  // A refusal leaves the pools and the cursor alone.
  ready();
  r.FLearnPoints = 65199;
  wb_Cursor->SetKind(0);
  EXPECT_FALSE(form->CheckGrandManual(kArt));
  EXPECT_EQ(Notices(), Notes{"学点不足"});
  EXPECT_EQ(r.FEssence, 1000);
  EXPECT_EQ(wb_Cursor->Kind, 0);
}

// The 煞气 stores use their entry and move the count by 500,000, within 32 bits.
TEST_F(MoreServices, KillingAuraCallbacksStayInRange) {
  using F = void (*)(bool, int32_t);
  constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
  const struct {
    F Call;
    int32_t Before, After;
  } cases[] = {{Twb_ItemForm::OnStoreKillingAura, 600'000, 100'000},
               {Twb_ItemForm::OnTakeKillingAura, 0, 500'000},
               {Twb_ItemForm::OnTakeKillingAura, kTop - 100, kTop}};
  records->Define(58399, 20);
  for (const auto& c : cases) {
    wb_Role1->ClearBag();
    Carry(58399);
    Sent();
    wb_Role1->FEvilAura = c.Before;
    c.Call(false, 0);
    EXPECT_EQ(wb_Role1->FEvilAura, c.Before);
    EXPECT_TRUE(Uses().empty());
    c.Call(true, 0);
    EXPECT_EQ(wb_Role1->FEvilAura, c.After) << c.Before;
    EXPECT_EQ(Uses().size(), 1u) << c.Before;
  }
  wb_Role1->FEvilAura = 0;
}

TEST_F(MoreServices, SectManualCopyOfTheOwnSectSendsItsRequest) {
  ASSERT_NE(Own()->FPlayer, nullptr);
  Own()->FPlayer->FSectId = 27;
  Sent();
  form->UseSectManualCopy(33542);
  EXPECT_EQ(Sent(), (std::vector<std::string>{std::string("\xA3\x01", 2)}));
  EXPECT_TRUE(Notices().empty());
  form->UseSectManualCopy(33617);  // sect 14's
  EXPECT_EQ(Notices(), Notes{"此抄本非所属门派的物品"});
  EXPECT_TRUE(Sent().empty());
  Own()->FPlayer->FSectId = 0;
}

}  // namespace
