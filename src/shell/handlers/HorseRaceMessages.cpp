// The contest message's timed events that run on the map alone: the notice that an
// event cannot be started or joined yet with its next opening time (39, 71, 80), the
// holy-beast feeding reports (53, 54) and the horse race (81 to 86): its field, its
// state bytes, the runners' speed changes, the leaders and the walks of the others.
#include <initializer_list>
#include <string>

#include "battle/BattleRoster.h"
#include "engine/util/EngineLog.h"
#include "engine/util/GameNotice.h"
#include "features/contests/ContestEventRules.h"
#include "features/contests/ContestEventState.h"
#include "features/orgs/HolyBeast.h"
#include "net/PayloadReader.h"
#include "world/session/HandlerKit.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "world/BeastRecords.h"
#include "world/Man.h"
#include "world/Role.h"
#include "features/orgs/OrgsState.h"

namespace {

constexpr uint8_t kRaceResting = 80;
constexpr int32_t kHorseIds = 100'000'000;
// The two horse figures alternate by position: odd positions take the first.
constexpr int32_t kOddHorse = 100'020'708, kEvenHorse = 100'020'709;
constexpr uint32_t kRaceFee = 300;
constexpr uint16_t kFirstFeedingMap = 9601, kLastFeedingMap = 9613;

int32_t OwnMapNo() {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own ? own->GetMapNo() : 0;
}

// 39, 71, 80: the next opening time, after the refusal.
void OnEventClosed(TStageContext&, TPayloadReader& r) {
  const double opens = r.F64("the opening time");
  AddNotice("启动与加入时间不对", 0);
  const std::string when = OpeningTimeText(opens);
  if (when.empty()) {
    EngineLogError("contest message " + std::to_string(r.CurrentSubCode()) + ": an opening time no calendar has");
    return;
  }
  const std::string lead = r.CurrentSubCode() == kRaceResting ? "马匹正在休息中.." : "";
  AddNotice(lead + "下次开启时间为: " + when, 0);
}

// 53, 54: the contribution and the beast's total; on the feeding maps the total goes
// to the beast of the map (maps 9606..9613 feed beasts 1..8 again).
void OnFeedingReport(TStageContext&, TPayloadReader& r) {
  const int32_t contribution = r.NonNegative32("the contribution");
  const int32_t total = r.NonNegative32("the total");
  if (TContestEventState* s = ContestEvents()) s->LastContribution = static_cast<uint32_t>(contribution);
  const int32_t map = OwnMapNo();
  if (map >= kFirstFeedingMap && map <= kLastFeedingMap) {
    int32_t entry = map - 9600;
    if (entry >= 6) entry -= 5;
    if (TBeastRecord* beast = BeastRecordOfHeadquarters(entry)) beast->Experience = total;
    if (SessionSlot(&TOrgsState::wb_NewHoly)) SessionSlot(&TOrgsState::wb_NewHoly)->Experience = total;
  }
  if (r.CurrentSubCode() != 54) return;
  AddNotice("此次贡献喂养值:" + std::to_string(contribution), 2);
  AddNotice("圣兽累计喂养值:" + std::to_string(total), 2);
}

// 81: the field of seven runners; the fee is taken once it is announced.
void OnRaceField(TStageContext&, TPayloadReader& r) {
  TContestEventState* s = ContestEvents();
  for (size_t i = 0; i < TContestEventState::kRunners; ++i) {
    const int32_t id = r.NonNegative32("a runner");
    const uint8_t speed = r.U8("the runner's speed level");
    const uint8_t lane = r.U8("the runner's lane");
    if (!s) continue;
    TRaceRunner& entry = s->Runners[i];
    if (id >= kHorseIds) {
      entry = {i % 2 == 0 ? kOddHorse : kEvenHorse, speed, static_cast<uint8_t>(lane - 1)};
    } else if (Twb_Man* man = handlers::ManOnMap(id)) {
      entry = {id, speed, static_cast<uint8_t>(lane - 1)};
      man->RebaseWalkTiming();
      man->SetSpeedLevel(speed);
    }
    s->RaceRunning = 1;
    s->StartByte = 0;
  }
  if (wb_Role1 && wb_Role1->FMoney >= kRaceFee) wb_Role1->FMoney -= kRaceFee;
}

void OnRaceByte82(TStageContext&, TPayloadReader& r) {
  const uint8_t value = r.U8("the value");
  if (TContestEventState* s = ContestEvents()) s->RaceByte82 = value;
}

void OnRaceByte83(TStageContext&, TPayloadReader& r) {
  const uint8_t value = r.U8("the value");
  TContestEventState* s = ContestEvents();
  if (!s) return;
  s->RaceByte83 = value;
  s->RaceRunning = s->RaceFlagA = s->RaceFlagB = 1;
  s->Sprint = 0;
}

// 84: a player runner's new speed; the own runner sprints when it rises above the
// level the field gave it (a runner the field did not list counts as level 0).
void OnRaceSpeed(TStageContext& ctx, TPayloadReader& r) {
  const int32_t id = r.NonNegative32("the runner");
  const uint8_t level = r.U8("the speed level");
  if (id >= kHorseIds) return;
  Twb_Man* man = handlers::ManOnMap(id);
  TContestEventState* s = ContestEvents();
  if (!man || !s) return;
  if (id == ctx.OwnId()) {
    uint8_t stored = 0;
    for (const TRaceRunner& e : s->Runners)
      if (e.Id == id) {
        stored = e.Speed;
        break;
      }
    if (stored < level) {
      s->Sprint = 1;
      s->RaceByte82 = 0;
      AddNotice(man->GetName() + "加速冲刺", 0);
    } else {
      s->Sprint = 0;
      AddNotice(man->GetName() + "恢复一般速度", 0);
    }
  }
  man->RebaseWalkTiming();
  man->SetSpeedLevel(level);
}

// 85: the three leaders, then the own place.
void OnRaceLeaders(TStageContext&, TPayloadReader& r) {
  std::string text = "赛马目前领先名次:";
  for (int32_t n = 1; n <= 3; ++n) {
    text += " " + std::to_string(n) + ".";
    const int32_t id = r.NonNegative32("a leader");
    if (id >= kHorseIds) text += TeamHero(n).Name;
    else text += handlers::KnownName(id);
  }
  AddNotice(text, 0);
  const uint8_t place = r.U8("the own place");
  if (place > 10) r.Fail("the own place", "past the tenth");
  if (place >= 1 && place <= 7) AddNotice(std::string("您目前排名第") + PlaceNumeral(place), 2);
}

// 86: another player runner walks on from halfway to where the server saw it.
void OnRaceWalk(TStageContext& ctx, TPayloadReader& r) {
  const int32_t id = r.NonNegative32("the runner");
  const uint16_t x1 = r.U16("x1"), y1 = r.U16("y1"), x2 = r.U16("x2"), y2 = r.U16("y2");
  if (id >= kHorseIds || id == ctx.OwnId()) return;
  if (Twb_Man* man = handlers::ManOnMap(id)) man->WalkFromReported(x1, y1, x2, y2);
}

}  // namespace

void RegisterHorseRaceHandlers(TDispatch& d) {
  for (const uint8_t sub : std::initializer_list<uint8_t>{39, 71, 80}) d.AddSub(169, sub, "HandleContestMessage", OnEventClosed);
  d.AddSubs(169, 53, 54, "HandleContestMessage", OnFeedingReport);
  d.AddSub(169, 81, "HandleContestMessage", OnRaceField);
  d.AddSub(169, 82, "HandleContestMessage", OnRaceByte82);
  d.AddSub(169, 83, "HandleContestMessage", OnRaceByte83);
  d.AddSub(169, 84, "HandleContestMessage", OnRaceSpeed);
  d.AddSub(169, 85, "HandleContestMessage", OnRaceLeaders);
  d.AddSub(169, 86, "HandleContestMessage", OnRaceWalk);
}
