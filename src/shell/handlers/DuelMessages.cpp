// Code 50: challenges between players (sub-codes 0 and 2), the sect-skill notes of a
// battle (3 to 11), the light overlays (130, ShowMessages.cpp); the rest of the family
// is the activities' (ActivityMessages.cpp).
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "battle/DZ_Fight.h"
#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "features/mall/Tol_LogoutStudy.h"
#include "features/martial/qor_DrillWugon.h"
#include "hud/CommandForm.h"
#include "net/PayloadReader.h"
#include "platform/Clock.h"
#include "shell/MainForm.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/OKCancelForm.h"
#include "world/Group.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "features/martial/MartialState.h"
#include "features/mall/MallState.h"

namespace {

constexpr int kNoticeColour = 2;
constexpr int32_t kBoostSeconds = 300;

// The first live unit of the id among the units in use; null when none.
Human* LiveUnitOf(TDZ_Fight& fight, int32_t id) {
  const int32_t count = std::min<int32_t>(fight.FPlayerCount, TDZ_Fight::kUnits);
  for (int32_t i = 0; i < count; ++i) {
    Human& u = fight.FPlayers[static_cast<size_t>(i)];
    if (u.Used && u.Id == id) return &u;
  }
  return nullptr;
}

void Arm(KTime& timer, int32_t seconds) {
  timer.FArmed = 1;
  timer.StartInterval();
  timer.FEffectStart = Now();
  timer.FDuration = seconds;
  timer.FRunning = 1;
}

// A player may take a challenge while it can act and leads its party, if in one.
bool CanTakeChallenge(const Twb_Man& own) {
  if (own.FAction == 2 || own.FAction == 3) return false;
  return !own.FGroup || own.FGroupLead;
}

// A challenge (sub-codes 0 and 2): the challenger's id follows when the message holds
// it.
void OnDuelMessage(TStageContext&, TPayloadReader& r) {
  const int32_t challenger = r.Whole().size() >= 5 ? static_cast<int32_t>(r.U32("the challenger id")) : 0;
  const Twb_Player* p =
      wb_PlayerManager ? wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfId(challenger)) : nullptr;
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (!p || !own || !CanTakeChallenge(*own) || !wb_OKCancelForm) return;
  // The answer to a challenge is the confirmation 31 with the challenger's id; the
  // request C1 07 02 is another one.
  wb_OKCancelForm->Confirm(challenger, p->GetName() + "想向你挑战，接战否？", Twb_CommandForm::DuelAnswered);
}

// Sub-code 1 carries nothing the client acts on.
void OnDuelIgnored(TStageContext&, TPayloadReader&) {}

void OnSectSkillNotice(TStageContext&, TPayloadReader& r) {
  const auto s = static_cast<uint8_t>(r.CurrentSubCode());
  TDZ_Fight* fight = wb_DZ_Fight;
  // The notes 3 to 9 belong to a battle: outside one they are dropped unread.
  if (s <= 9 && !fight) return;
  switch (s) {
    case 3: {
      const uint8_t skill = r.U8("the sect skill");
      if (fight) fight->FPlayers[0].SectPoints = skill;
      break;
    }
    case 4: {
      const int32_t id = static_cast<int32_t>(r.U32("the character id"));
      r.Skip(1, "the byte before the duration");
      const uint8_t duration = r.U8("the duration");
      if (Human* u = fight ? LiveUnitOf(*fight, id) : nullptr) {
        // The unit's second interval timer carries the sect skill; the battle frees it.
        if (!u->PlayerObject) u->PlayerObject = new KTime();
        Arm(*u->PlayerObject, duration);
      }
      break;
    }
    case 5: {
      const int32_t id = static_cast<int32_t>(r.U32("the character id"));
      if (Human* u = fight ? LiveUnitOf(*fight, id) : nullptr) {
        if (u->PlayerObject) u->PlayerObject->FRunning = 0;
        AddNotice(u->Name.Str() + "门派技能结束", kNoticeColour);
      }
      break;
    }
    case 6:
      AddNotice("门技自动集气(停止)", kNoticeColour);
      if (fight) fight->FPlayers[0].SectCharging = 0;
      break;
    case 7:
      if (!wb_Role1) break;
      Arm(*wb_Role1->FSectBoostTimer, kBoostSeconds);
      wb_Role1->FSectBoostActive = 1;
      if (fight) {
        wb_Role1->FSavedAction = fight->FPlayers[0].Speed;
        fight->FPlayers[0].Speed = 1;
      }
      break;
    case 8:
      if (!wb_Role1) break;
      wb_Role1->FSectBoostTimer->FRunning = 0;
      wb_Role1->FSectBoostActive = 0;
      if (fight) fight->FPlayers[0].Speed = wb_Role1->FSavedAction;
      wb_Role1->FSavedAction = 1;
      break;
    case 10:
      if (!wb_Role1) break;
      wb_Role1->FBattleEntryMark1 = 1;
      wb_Role1->FBattleEntryMark2 = 1;
      break;
    case 11:
      if (Form1) Form1->FSectSceneSwitch = 1;
      break;
    default:
      break;
  }
}

// The unique skills' points (43: skills 1..5, a byte each) and the points left (44).
void OnUniquePoints(TStageContext&, TPayloadReader& r) {
  if (r.CurrentSubCode() == 43) {
    // Each level is stored as it comes: a short body keeps the levels before its end.
    for (size_t k = 1; k <= 5; ++k) {
      const uint8_t level = r.U8("a unique skill's points");
      if (wb_Role1) wb_Role1->FResistances[k] = level;
    }
    return;
  }
  const uint16_t left = r.U16("the unique points left");
  if (wb_Role1) wb_Role1->FResistPoints = left;
}

// 23: the cap table of the proficiency allotment window, 8-byte records (art, level
// cap, value cap); a part record at the end and records past the table's 50 are
// dropped.
void OnAllotmentCaps(TStageContext&, TPayloadReader& r) {
  std::vector<Tqor_DrillWugon::TCap> caps;
  size_t dropped = 0;
  while (r.Left() >= 8) {
    const uint16_t art = r.U16("the art");
    const uint16_t levelCap = r.U16("the level cap");
    const uint32_t valueCap = r.U32("the value cap");
    if (caps.size() < Tqor_DrillWugon::kSlots) caps.push_back({levelCap, valueCap, art});
    else ++dropped;
  }
  if (r.Left() != 0 || dropped != 0)
    WriteLog("allotment caps: " + std::to_string(caps.size()) + " records kept, the rest dropped");
  if (SessionSlot(&TMartialState::wb_QorDrillWugon)) return SessionSlot(&TMartialState::wb_QorDrillWugon)->SetCaps(caps);
  // Without the training window the figures go to an open self-study window.
  if (TTol_LogoutStudy* study = SessionSlot(&TMallState::wb_TolLogoutStudy)) {
    for (size_t k = 0; k < caps.size(); ++k) {
      TRoleArtRecord& e = study->FStudyTable[k];
      e.Level = caps[k].LevelCap;
      e.Value3 = caps[k].ValueCap;
      e.ArtNo = caps[k].Art;
    }
  }
}

}  // namespace

void RegisterDuelHandlers(TDispatch& d) {
  d.Name(50, "OnDuelMessage");
  d.AddSub(50, 0, "OnDuelMessage", OnDuelMessage);
  d.AddSub(50, 1, "OnDuelMessage", OnDuelIgnored);
  d.AddSub(50, 2, "OnDuelMessage", OnDuelMessage);
  d.AddSubs(50, 3, 11, "OnSectSkillNotice", OnSectSkillNotice);
  d.AddSubs(50, 43, 44, "OnUniquePoints", OnUniquePoints);
  d.AddSub(50, 23, "OnAllotmentCaps", OnAllotmentCaps);
  // 130, the light overlays, is ShowMessages.cpp's; the other sub-codes from 12 are
  // the activities' (ActivityMessages.cpp).
}
