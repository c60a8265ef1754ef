// Item-bar uses that reach the battle, the command panel and the choice dialog: the
// ice talisman's art requirement, the character firework's text question and the
// ancient weapon's attribute list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShortCutUseWorld.h"
#include "items/ItemUseChecks.h"
#include "items/Ozm_Form.h"
#include "scene/Ozm_LetCharFire.h"
#include "ui/TextInputForm.h"
#include "scene/SceneStayState.h"
#include "support/ModuleSession.h"

namespace {

using namespace shortcut_test;

constexpr uint8_t kBattleItem = 30;

// Sect 36 and art 3607 or 3616 at level 50 let 58179 become the battle command; the bar
// ignores it otherwise, without a word.
TEST(ItemBarRemainders, TheIceTalismanAsksTheArtRequirement) {
  struct TCase {
    const char* Name;
    uint16_t Sect;
    std::vector<TRoleArtRecord> Arts;
    bool Chosen;
  };
  const std::vector<TCase> cases = {
      {"3616 at 50", 36, {{0, 50, 0, 3616}}, true},
      {"3616 at 49", 36, {{0, 49, 0, 3616}}, false},
      {"3607 at 10, then 3616 at 60", 36, {{0, 10, 0, 3607}, {0, 60, 0, 3616}}, true},
      {"another sect", 35, {{0, 99, 0, 3607}}, false},
      {"no arts", 36, {}, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    GateTable::PressOnce(
        58179,
        [&c](GateTable& t) {
          t.Define(58179, kBattleItem);
          TDZ_Fight& f = t.Fight(1);
          f.FPlayers[0].Gauge = 43;
          t.SetSect(c.Sect);
          for (size_t i = 0; i < c.Arts.size(); ++i) t.role.FArts[i] = c.Arts[i];
        },
        [&c](GateTable& t, const GateTable::TOutcome& o) {
          EXPECT_TRUE(o.Notices.empty());
          EXPECT_EQ(t.FFight->FItemCommand.Item == 58179, c.Chosen);
          EXPECT_EQ(t.FCursor.ShortcutSlot, c.Chosen ? 0 : 255);
        });
  }
}

class ItemBarFirework : public ShortCutUse {
 protected:
  void SetUp() override {
    AnswerSettings(FStay.Modules);
    ShortCutUse::SetUp();
    wb_CommandForm = &FCommandPanel;
    wb_TextInputForm = &FPrompt;
    FOwn->PlaceAt(640, 480, 0);
    Fill(3, 37012, 0);
  }
  void TearDown() override {
    SessionValue(&TSceneStayState::wb_TextFireShow).Clear();
    wb_TextInputForm = nullptr;
    ShortCutUse::TearDown();
  }
  // The text fireworks are the stay's: the test's world holds the scene's stay.
  TModuleSession FStay{{RegisterSceneStayState}};
  Twb_TextInputForm FPrompt;
};

// 37012 on the bar asks its text; the answer launches it over the own figure and
// tells the server, a cancel puts the firework back on the slot it came from.
TEST_F(ItemBarFirework, TheTextLaunchesAndACancelGivesTheSlotBack) {
  const TOutcome asked = Use(3);
  EXPECT_TRUE(asked.Sent.empty());
  EXPECT_EQ(FPrompt.Prompt, "请输入烟火要产生的字(最多8个字)");
  EXPECT_EQ(role.FItemBar[3].Item, 0);
  ASSERT_TRUE(static_cast<bool>(FPrompt.OnText));
  FPrompt.OnText(true, "恭喜发财");
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  const std::string& m = sent[0];
  // 8E, kind 2, item 37012, value 0, extra 200, the own place, then after the random
  // style, the effect 6 and the check byte: the ids around and the text.
  EXPECT_EQ(ToHex(m.substr(0, 14)), "8E 02 94 90 00 00 C8 80 02 00 00 E0 01 00");
  EXPECT_EQ(static_cast<uint8_t>(m[16]), 6);
  EXPECT_EQ(m.substr(m.size() - 8), "恭喜发财");
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_TextFireShow).Active, 1);
  EXPECT_EQ(role.FItemBar[3].Item, 0) << "the launched firework leaves its slot";

  Fill(3, 37012, 0);
  Use(3);
  FPrompt.OnText(false, "");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(role.FItemBar[3].Item, 37012);
  EXPECT_EQ(role.FItemBar[3].Wear, 200);
  EXPECT_EQ(role.FItemBar[3].Set, 1);
}

class ItemBarAttributes : public ShortCutUse {
 protected:
  void SetUp() override {
    ShortCutUse::SetUp();
    wb_OzmForm = &FChoice;
    AttrWeaponTables() = {};
  }
  void TearDown() override {
    AttrWeaponTables() = {};
    wb_OzmForm = nullptr;
    ShortCutUse::TearDown();
  }
  TOzm_Form FChoice;
};

// 44097 lists the two attributes of the first record whose key is the held weapon's
// key, in a list that stays open after a choice.
TEST_F(ItemBarAttributes, TheListTakesTheRecordOfTheHeldWeaponsKey) {
  struct TCase {
    const char* Name;
    uint16_t RecordItem, RecordKey;
    size_t Rows;
  };
  const std::vector<TCase> cases = {
      {"the record of the key", 11180, 77, 2},
      {"no record of the key", 11180, 78, 0},
      {"the same key under another number still counts", 12181, 77, 2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    FChoice.CloseList();
    FChoice.FRows.clear();
    AttrWeaponTables().Weapons[4] = {c.RecordItem, c.RecordKey, 15, 2, 16, 3};
    role.FEquip[5] = {11180, 77, 0, 0};
    Fill(0, 44097, 0, kConsumable);
    EXPECT_TRUE(Use().Notices.empty());
    EXPECT_TRUE(FChoice.FShown);
    EXPECT_EQ(FChoice.FTitle, "上古武器属性");
    EXPECT_EQ(FChoice.FRows.size(), c.Rows);
    EXPECT_FALSE(FChoice.FCloseOnChoose);
    EXPECT_EQ(FChoice.FLineHeight, 39);
    EXPECT_EQ(FChoice.FTextTop, 76);
  }
}

}  // namespace
