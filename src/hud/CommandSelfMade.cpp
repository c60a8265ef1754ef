// Creating a martial art of one's own: the requirements of each grade, the answer to
// the self-challenge that must come first, and the answer to the recording fee.
#include <array>
#include <cstdint>
#include <string>

#include "engine/util/FrameClock.h"
#include "hud/CommandCommon.h"
#include "hud/CommandForm.h"
#include "net/requests/FightRequests.h"
#include "net/requests/GameHallRequests.h"
#include "net/requests/MartialRequests.h"
#include "platform/Random.h"
#include "scene/SceneCtrl.h"
#include "world/OwnRequests.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"

namespace {

struct TGradeNeeds {
  uint32_t CombatExp;
  uint16_t BasicInnerForce;
  uint32_t Fame;
  uint32_t JianghuExp;
  uint8_t Insight;
  uint16_t LearnPoints;
};
constexpr std::array<TGradeNeeds, 3> kGrades{{
    {5'000'000, 60, 2'000, 2'000, 45, 65'200},
    {10'000'000, 80, 5'000, 5'000, 50, 65'200},
    {20'000'000, 100, 10'000, 10'000, 55, 65'200},
}};
constexpr int32_t kSelfFightGround = 11002;

}  // namespace

uint8_t Twb_CommandForm::CheckArtCreationGrade(int32_t grade) {
  if (grade < 1 || grade > 3 || !wb_Role1) return 0;
  const Twb_Role& r = *wb_Role1;
  const TGradeNeeds& n = kGrades[static_cast<size_t>(grade - 1)];
  if (r.FCombatExp < n.CombatExp) return 1;
  if (r.FBasicSkills[command_common::kBasicInnerForce].Level < n.BasicInnerForce) return 2;
  if (r.FFame < n.Fame) return 3;
  if (r.FJianghuExp < n.JianghuExp) return 4;
  if (r.FInsight < n.Insight) return 5;
  if (r.FLearnPoints < n.LearnPoints) return 6;
  return 0;
}

uint8_t Twb_CommandForm::ArtClassOfKind(int32_t kind) {
  switch (kind) {
    case 0: return 11;
    case 1: return 14;
    case 2: return 12;
    case 3: return 15;
    case 4: return 13;
    case 11: return 18;
    default: return 0;
  }
}

void Twb_CommandForm::SelfChallengeAnswered(bool ok, int32_t kind) {
  if (!ok) {
    if (wb_MsgSender) SendWugonMsg(*wb_MsgSender, 10, std::string());
    // The weapon-kind window hid itself for the question; given up, it would stay
    // hidden and refuse every combo invitation.
    RaiseGameEvent(TSelfMadeKindsCloseAsked{});
    return;
  }
  if (wb_CommandForm) wb_CommandForm->FArtCreationCode = ArtClassOfKind(kind);
  if (!wb_MsgSender) return;
  SendWugonMsg(*wb_MsgSender, 13, std::string(1, static_cast<char>(kind)));
  SendAttack(*wb_MsgSender, OwnFigureId(), 0, 1, 1, 0, 9, 1, 3, kSelfFightGround, Random(65536), 0, 0);
  if (wb_SceneCtrl) {
    wb_SceneCtrl->FFightPending = 1;
    wb_SceneCtrl->FFightRequestTime = wb_NowTime;
  }
}

void Twb_CommandForm::RecordArtConfirmed(bool ok) {
  if (ok && wb_MsgSender) SendGameHallMsg(*wb_MsgSender, 5, std::string());
}
