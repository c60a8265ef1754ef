// The martial-arts list: the lists built from the known arts (self-made arts, firearms,
// repeated category codes, the cap of 50 a list), the tabs and arrows, and the choice
// requests with the battle refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FakeScene.h"
#include "battle/DZ_Fight.h"
#include "battle/KFManager.h"
#include "engine/util/GameNotice.h"
#include "hud/WugonForm.h"
#include "support/LentItemRecords.h"
#include "text/ChineseType.h"
#include "ui/DialogDriver.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PlayerManager.h"
#include "world/Role.h"

namespace {

struct TArt {
  std::array<uint8_t, 3> Codes{};
  uint8_t ListFlag = 0;
  uint8_t SubKind = 0;
};

// The martial-arts manager's tables, filled by hand: the standard arts of Arts, named
// "art<id>", and every known art above 9999 as an own self-made art of SelfMadeGrade.
struct TArtTables {
  std::map<uint16_t, TArt> Arts;
  uint8_t SelfMadeGrade = 3;
  TSC_KFManager Kf;

  void Fill(const Twb_Role& Role) {
    Kf.Atrs.clear();
    Kf.Names.clear();
    for (const auto& [id, art] : Arts) {
      TKFAtrRec r{};
      r.Id = id;
      for (size_t i = 0; i < 3; ++i) r.Group[i] = art.Codes[i];
      r.ListFlag = art.ListFlag;
      r.SubKind = art.SubKind;
      Kf.Atrs.push_back(r);
      TKFNameRec n{};
      n.Id = id;
      Name(n.Name, id);
      Kf.Names.push_back(n);
    }
    Kf.AtrCount = static_cast<uint16_t>(Kf.Atrs.size());
    Kf.NameCount = static_cast<uint16_t>(Kf.Names.size());
    Kf.Names.push_back(TKFNameRec{});
    Kf.IndexTables();
    Kf.FSelfMadeRecords.clear();
    for (int32_t k = 0; k < Role.FArtCount; ++k) {
      const uint16_t id = Role.FArts[static_cast<size_t>(k)].ArtNo;
      if (id <= 9999) continue;
      TSC_KFManager::TSelfMadeRecord self{};
      self[0] = static_cast<uint8_t>(id & 0xFF), self[1] = static_cast<uint8_t>(id >> 8);
      self[2] = static_cast<uint8_t>(SelfMadeGrade - 1);
      Name(&self[9], id);
      Kf.FSelfMadeRecords.push_back(self);
    }
  }
  // A length byte and the name's bytes.
  static void Name(uint8_t* Out, uint16_t Id) {
    const std::string n = "art" + std::to_string(Id);
    Out[0] = static_cast<uint8_t>(n.size());
    std::copy(n.begin(), n.end(), Out + 1);
  }
};

class WugonList : public TDialogDriverTest {
 protected:
  void SetUp() override {
    TDialogDriverTest::SetUp();
    FOldKf = std::exchange(wb_KFManager, &Table.Kf);
    FOldNotices = SetNoticeSink({[this](const std::string& t, int) { Notices.push_back(t); }, nullptr});
    wb_Role1 = &Role;
    wb_SceneState = &Scene;
    wb_PlayerManager = &Players;
    wb_ManManager = &Mans;
    Mans.FOwnMan = Mans.GetByIndex(Mans.AddMan(5000));
    Role.FId = 5000;
    Form = Window<Twb_WugonForm>(150, 30, 523, 458);
  }
  void TearDown() override {
    wb_DZ_Fight = nullptr;
    wb_ManManager = nullptr;
    wb_PlayerManager = nullptr;
    wb_SceneState = nullptr;
    wb_Role1 = nullptr;
    SetNoticeSink(FOldNotices);
    wb_KFManager = FOldKf;
    TDialogDriverTest::TearDown();
  }
  void Know(std::initializer_list<std::pair<uint16_t, uint16_t>> arts) {
    Role.FArtCount = 0;
    for (const auto& [id, level] : arts) {
      Role.FArts[Role.FArtCount].ArtNo = id;
      Role.FArts[Role.FArtCount].Level = level;
      ++Role.FArtCount;
    }
  }
  std::vector<uint16_t> List(int c) const {
    const auto& l = Form->FLists[static_cast<size_t>(c)];
    return {l.begin(), l.begin() + Form->FCounts[static_cast<size_t>(c)]};
  }
  void SelectCategory(int c) {
    for (int t = 0; t < Form->FTabCount; ++t)
      if (Form->FTabCategories[static_cast<size_t>(t)] == c) Form->FSelectedTab = t;
    Form->RebuildSkillLists();
  }
  std::vector<std::string> SentHex() {
    std::vector<std::string> out;
    for (const std::string& m : Bench.Sent()) out.push_back(sender_test::ToHex(m));
    return out;
  }
  std::string LastNotice() const { return Notices.empty() ? std::string() : Notices.back(); }

  // The list reads the tables filled for it.
  void Rebuild() {
    Table.Fill(Role);
    Form->RebuildSkillLists();
  }

  TArtTables Table;
  TSC_KFManager* FOldKf = nullptr;
  TRequestBench Bench;
  TNoticeSink FOldNotices;
  std::vector<std::string> Notices;
  Twb_Role Role;
  TFakeScene Scene;
  Twb_PlayerManager Players;
  Twb_ManManager Mans;
  Twb_WugonForm* Form = nullptr;
};

// The tab pictures in the traditional spelling drop a final "s" only: the special
// techniques' "wuspec" and the unique arts' "wuonly" are the same in both.
TEST_F(WugonList, TheTabPicturesOfEachSpelling) {
  int no = 500;
  for (const char* key : {"wug021s", "wug021", "wuspec", "wuspe", "wuonly", "wuonl"}) Paint.Numbers[key] = no++;
  const int saved = wb_ChineseType;
  const struct {
    int Type;
    int Blade, Special, Unique;
  } cases[] = {{0, 500, 502, 504}, {1, 501, 502, 504}};
  for (const auto& c : cases) {
    wb_ChineseType = c.Type;
    const auto* form = Window<Twb_WugonForm>(150, 30, 523, 458);
    EXPECT_EQ(form->FTabPictures[0], c.Blade) << c.Type;
    EXPECT_EQ(form->FTabPictures[15], c.Special) << c.Type;
    EXPECT_EQ(form->FTabPictures[16], c.Unique) << c.Type;
  }
  wb_ChineseType = saved;
}

TEST_F(WugonList, ListsTakeEachArtByItsCodesFlagsAndKinds) {
  Table.Arts = {{1101, {{1, 1, 0}}},            // a repeated code: twice in the blade list
                {1201, {{3, 12, 0}}},           // sword and dodging
                {2203, {{6, 0, 0}}},            // code 6 of art 2203 adds nothing; a special technique
                {3001, {{6, 0, 0}, 0, 3}},      // sub-kind 3: not under code 6 either
                {3002, {{6, 16, 0}, 0, 1}},     // a code above 15 adds nothing
                {5522, {{2, 0, 0}, 1, 0}}};     // separate list only
  Know({{1101, 5}, {1201, 7}, {2203, 1}, {3001, 1}, {3002, 2}, {5522, 9}, {10001, 4}, {4444, 1}});
  Rebuild();
  EXPECT_EQ(List(0), (std::vector<uint16_t>{1101, 1101}));
  EXPECT_EQ(List(2), (std::vector<uint16_t>{1201, 10001}));  // the self-made art by its grade 3
  EXPECT_EQ(List(5), (std::vector<uint16_t>{3002}));
  EXPECT_EQ(List(11), (std::vector<uint16_t>{1201}));
  EXPECT_EQ(List(13), (std::vector<uint16_t>{10001}));      // and always under 拆招卸力
  EXPECT_EQ(List(15), (std::vector<uint16_t>{2203, 3001, 3002}));
  EXPECT_EQ(List(16), (std::vector<uint16_t>{5522}));
  EXPECT_EQ(Form->FTabCount, 7);  // 4444 is unknown to the tables
}

// The manager's tables as the files and the server fill them.
TEST_F(WugonList, TheManagerTablesFillTheLists) {
  TSC_KFManager kf;
  auto atr = [](int32_t id, std::array<uint8_t, 3> groups, uint8_t listFlag, uint8_t subKind) {
    TKFAtrRec r{};
    r.Id = id, r.ListFlag = listFlag, r.SubKind = subKind;
    for (size_t i = 0; i < 3; ++i) r.Group[i] = groups[i];
    return r;
  };
  kf.Atrs = {atr(1101, {1, 0, 0}, 0, 0), atr(1201, {3, 13, 0}, 0, 0), atr(1511, {6, 0, 0}, 0, 1),
             atr(5522, {15, 0, 0}, 1, 0)};
  kf.AtrCount = 4;
  kf.IndexTables();
  TSC_KFManager::TSelfMadeRecord self{};
  self[0] = 10001 & 0xFF, self[1] = 10001 >> 8, self[2] = 1;  // kind 1: grade 2
  kf.FSelfMadeRecords = {self};
  TSC_KFManager* const saved = std::exchange(wb_KFManager, &kf);
  Know({{1101, 5}, {1201, 7}, {1511, 3}, {5522, 9}, {10001, 4}, {4444, 1}});
  Form->RebuildSkillLists();
  wb_KFManager = saved;
  EXPECT_EQ(List(0), (std::vector<uint16_t>{1101}));
  EXPECT_EQ(List(1), (std::vector<uint16_t>{10001}));  // under its grade
  EXPECT_EQ(List(2), (std::vector<uint16_t>{1201}));
  EXPECT_EQ(List(5), (std::vector<uint16_t>{1511}));
  EXPECT_EQ(List(12), (std::vector<uint16_t>{1201}));
  EXPECT_EQ(List(13), (std::vector<uint16_t>{10001}));
  EXPECT_EQ(List(15), (std::vector<uint16_t>{1511}));
  EXPECT_EQ(List(16), (std::vector<uint16_t>{5522}));
  EXPECT_EQ(Form->FTabCount, 8);  // 4444 has no attributes
}

TEST_F(WugonList, EachListStopsAtFifty) {
  Table.Arts[1101] = {{1, 1, 1}};
  Know({});
  for (int i = 0; i < 50; ++i) {
    const uint16_t id = static_cast<uint16_t>(1000 + i);
    Table.Arts[id] = {{1, 1, 1}};
    Role.FArts[static_cast<size_t>(i)].ArtNo = id;
  }
  Role.FArtCount = 50;
  Rebuild();
  EXPECT_EQ(Form->FCounts[0], 50);
  EXPECT_EQ(List(0).back(), 1016);  // 17 arts of three entries fill it
}

TEST_F(WugonList, NoArtsShowsTheEmptyPictureAndNothingElse) {
  Paint.Numbers["frm002s"] = 7;
  auto* form = Window<Twb_WugonForm>(150, 30, 523, 458);
  Know({});
  form->RebuildSkillLists();
  EXPECT_EQ(form->FBackground, 7);
  EXPECT_EQ(form->FTabCount, 0);
  for (Twb_WugonLabel* r : form->FRows) EXPECT_FALSE(r->Visible);
  for (Twb_CardButton* b : form->FTabButtons) EXPECT_FALSE(b->Visible);
}

TEST_F(WugonList, ArrowsFollowTheListAndTheTabStrip) {
  for (int c = 0; c < 11; ++c) Table.Arts[static_cast<uint16_t>(1000 + c)] = {{static_cast<uint8_t>(c + 1), 0, 0}};
  for (int i = 0; i < 5; ++i) Table.Arts[static_cast<uint16_t>(1100 + i)] = {{1, 0, 0}};
  Know({{1000, 1}, {1001, 1}, {1002, 1}, {1003, 1}, {1004, 1}, {1005, 1}, {1006, 1}, {1007, 1}, {1008, 1},
        {1009, 1}, {1010, 1}, {1100, 1}, {1101, 1}, {1102, 1}, {1103, 1}, {1104, 1}});
  Rebuild();
  // Eleven tabs: only the strip's down arrow, and after one step only its up arrow.
  EXPECT_FALSE(Form->FTabsUp->Visible);
  EXPECT_TRUE(Form->FTabsDown->Visible);
  Form->ScrollTabsDown();
  EXPECT_TRUE(Form->FTabsUp->Visible);
  EXPECT_FALSE(Form->FTabsDown->Visible);
  // Six blade arts: the list's down arrow, then its up arrow only.
  EXPECT_FALSE(Form->FListUp->Visible);
  EXPECT_TRUE(Form->FListDown->Visible);
  Form->ScrollListDown();
  EXPECT_TRUE(Form->FListUp->Visible);
  EXPECT_FALSE(Form->FListDown->Visible);
  EXPECT_EQ(Form->FRows[4]->Caption, "art1104 1级");
}

// In a battle the rows of the category the held weapon fights with show their Ctrl+F
// key; closing the list there clears the battle's chosen command.
TEST_F(WugonList, InBattleTheHeldWeaponsRowsHintTheirKeysAndTheCloseResets) {
  TLentItemRecords items(29000);
  items.Define(20002, 2);  // a sword: category 2
  Table.Arts = {{1201, {{3, 0, 0}}}, {1202, {{3, 0, 0}}}, {1101, {{1, 0, 0}}}};
  Know({{1201, 12}, {1202, 3}, {1101, 4}});
  Rebuild();
  std::unique_ptr<TDZ_Fight> fight = std::make_unique<TDZ_Fight>();
  struct TCase {
    const char* Name;
    bool Battle;
    uint16_t Weapon;
    int Category;
    std::vector<std::string> Hints;
  };
  const std::vector<TCase> cases = {
      {"out of battle", false, 20002, 2, {"", ""}},
      {"the sword's rows", true, 20002, 2, {"Ctrl+F1", "Ctrl+F2"}},
      {"another category", true, 20002, 0, {""}},
      {"bare hands fight with 搏击格斗", true, 0, 2, {"", ""}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    wb_DZ_Fight = c.Battle ? fight.get() : nullptr;
    Role.FEquip[5].Item = c.Weapon;
    SelectCategory(c.Category);
    std::vector<std::string> hints;
    for (const auto* row : Form->FRows)
      if (row->Visible) hints.push_back(row->Hint);
    EXPECT_EQ(hints, c.Hints);
  }
  wb_DZ_Fight = fight.get();
  fight->FPendingItemId = 58027;
  fight->FCmdState.Selection[0] = 5;
  Form->FCloseButton->OnPress(0, 0);
  EXPECT_EQ(fight->FPendingItemId, 0);
  EXPECT_EQ(fight->FCmdState.Selection[0], 0);
  wb_DZ_Fight = nullptr;
}

TEST_F(WugonList, ClicksChooseDropAndRefuse) {
  Table.Arts = {{1201, {{3, 0, 0}}}, {1202, {{3, 0, 0}}}, {5522, {{0, 0, 0}, 1, 0}}};
  Know({{1201, 12}, {1202, 3}, {5522, 1}});
  Role.FArtSlots[2] = 1201;
  Role.FArtSlots[9] = 5522;
  Rebuild();
  SelectCategory(2);
  EXPECT_EQ(Form->FRows[0]->Caption, "art1201 12级");
  EXPECT_TRUE(Form->FRows[0]->FChosen);

  Form->OnArtClick(0);  // the chosen art again: dropped
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"61 02 00 00"}));
  EXPECT_FALSE(Form->FRows[0]->FChosen);
  Form->OnArtClick(1);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"61 02 B2 04"}));
  EXPECT_TRUE(Form->FRows[1]->FChosen);

  SelectCategory(16);  // the firearm in a slot is marked under 绝学; clicking drops its slot
  EXPECT_TRUE(Form->FRows[0]->FChosen);
  Form->OnArtClick(0);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"61 01 00 00"}));

  SelectCategory(2);
  std::unique_ptr<TDZ_Fight> fightBlock = std::make_unique<TDZ_Fight>();
  TDZ_Fight& fight = *fightBlock;
  wb_DZ_Fight = &fight;
  fight.FBattleKind = 9;
  Form->OnArtClick(1);
  EXPECT_EQ(LastNotice(), "自创武功时不能换武功");
  Role.SetSectId(19);
  fight.FBattleKind = 10;
  Form->OnArtClick(1);
  EXPECT_EQ(LastNotice(), "门派竞技不可用此武功");
  EXPECT_TRUE(SentHex().empty());
}

}  // namespace
