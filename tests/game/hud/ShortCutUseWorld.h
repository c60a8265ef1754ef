#pragma once
// A world for pressing the item short-cut slots: the own character on a map, its bag
// and bar, the advanced-skill record, the cursor, the requests sent, the notices shown
// and the places not built that a press reached.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "hud/HudState.h"
#include "engine/util/NotBuilt.h"
#include "features/crafting/Fep_ComChooseForm1.h"
#include "features/crafting/Fep_ComChooseForm2.h"
#include "hud/Tol_SharkRaceMenu.h"
#include "hud/ShortCutImage.h"
#include "net/requests/MsgSender.h"
#include "support/SentBytes.h"
#include "support/FakeKeys.h"
#include "ui/Cursor.h"
#include "game/world/EquipWorld.h"
#include "world/Group.h"
#include "world/Horse.h"
#include "world/Wix_HighLevelSkill.h"

namespace shortcut_test {


using sender_test::Hex;
using sender_test::ToHex;

constexpr uint8_t kConsumable = 26;  // a kind of bag section 3 with no kind rule of its own
constexpr uint8_t kBook = 25;

class ShortCutUse : public EquipWorld {
 protected:
  void SetUp() override {
    EquipWorld::SetUp();
    wb_MsgSender->SetCheckKeys(&FKeys);
    FSavedSkills = SessionSlot(&TWorldState::wb_HighLevelSkill);
    SessionValue(&TWorldState::wb_HighLevelSkill) = &FSkills;
    FSavedCursor = wb_Cursor;
    wb_Cursor = &FCursor;
    FSavedNotBuilt = SetNotBuiltSink([this](const std::string& what) { FNotBuilt.push_back(what); });
    SetMap(1000);
    FOwn->SetMapNo(1000);
    FScene->FSceneKind = 1;
  }
  void TearDown() override {
    SetNotBuiltSink(FSavedNotBuilt);
    wb_Cursor = FSavedCursor;
    SessionValue(&TWorldState::wb_HighLevelSkill) = FSavedSkills;
    if (THudState* hud = SessionState<THudState>()) hud->wb_SharkRaceMenu = nullptr;
    if (FOwn) FOwn->FGroup = nullptr;
    EquipWorld::TearDown();
  }
  // The item at bag position Pos, reserved by bar slot S, as the bar fills a slot.
  // The item gets a record of its kind; use mode 1 lets the kind rule use it.
  void Fill(int s, uint16_t item, int32_t pos = 0, uint8_t kind = kConsumable, uint8_t useMode = 1) {
    Define(item, kind).UseEffectKind = useMode;
    Put(3, static_cast<size_t>(pos), item, 9, 20, 3);
    role.FItemBar[static_cast<size_t>(s)] = TRoleItemBarSlot{item, 3, 9, 1, static_cast<uint16_t>(pos), 0, 1};
  }
  void Press(int s = 0) {
    Twb_ShortCutImage image;
    image.Tag = s;
    image.RightMouseDown({}, 0, 0);
  }
  // The item numbers of the use requests sent.
  std::vector<int> Uses() {
    std::vector<int> out;
    for (const std::string& m : FLast)
      if (m.size() >= 3 && static_cast<uint8_t>(m[0]) == 0x0B) out.push_back(uint8_t(m[1]) | uint8_t(m[2]) << 8);
    return out;
  }
  // Everything sent by the press, as hex, and the notices it showed.
  struct TOutcome {
    std::vector<std::string> Notices;
    std::vector<std::string> Sent;
  };
  TOutcome Use(int s = 0) {
    Press(s);
    FLast = Sent();
    TOutcome o{Notices(), {}};
    for (const std::string& m : FLast) o.Sent.push_back(ToHex(m));
    return o;
  }
  void Party(bool lead) {
    FOwn->FGroup = &FGroup;
    FOwn->FGroupLead = lead ? 1 : 0;
  }
  sender_test::TFakeKeys FKeys;
  Twix_HighLevelSkill FSkills;
  Twb_Cursor FCursor;
  Twb_Group FGroup;
  std::vector<std::string> FLast;
  std::vector<std::string> FNotBuilt;

 private:
  Twix_HighLevelSkill* FSavedSkills = nullptr;
  Twb_Cursor* FSavedCursor = nullptr;
  TNotBuiltSink FSavedNotBuilt;
};

constexpr uint16_t kProbe = 28062;  // a plain item of standard use

// One press in a world of its own, for the tables of cases.
class GateTable : public ShortCutUse {
 public:
  void TestBody() override {}
  using ShortCutUse::AnswerSettings;
  using ShortCutUse::FFight;
  using ShortCutUse::FOwn;
  using ShortCutUse::FScene;
  using ShortCutUse::FSkills;
  using ShortCutUse::FCommandPanel;
  using ShortCutUse::FCursor;
  using ShortCutUse::FNotBuilt;
  using ShortCutUse::SetMap;
  using ShortCutUse::Fight;
  using ShortCutUse::Fill;
  using ShortCutUse::Define;
  using ShortCutUse::Put;
  using ShortCutUse::Party;
  using ShortCutUse::SetSect;
  using ShortCutUse::TearDown;
  using ShortCutUse::SetUp;
  using ShortCutUse::Use;
  using ShortCutUse::Uses;
  using ShortCutUse::role;
  using ShortCutUse::TOutcome;

  // One press of slot 0 holding the item, in a world of its own that Setup prepares;
  // Check sees the world and what the press did.
  static void PressOnce(uint16_t Item, const std::function<void(GateTable&)>& Setup,
                        const std::function<void(GateTable&, const TOutcome&)>& Check) {
    GateTable t;
    t.SetUp();
    t.Fill(0, Item);
    Setup(t);
    const TOutcome o = t.Use();
    Check(t, o);
    t.TearDown();
  }
};


}  // namespace shortcut_test
