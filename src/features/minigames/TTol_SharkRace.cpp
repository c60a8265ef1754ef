// The race's model: the server's sub-codes, the standings and the placing of the
// racers' sprites by their reported distances.
#include "features/minigames/TTol_SharkRace.h"

#include <algorithm>
#include <cmath>

#include "engine/MrgFile.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "features/minigames/CasinoRules.h"
#include "features/minigames/Tol_Kit.h"
#include "hud/HudState.h"
#include "hud/Tol_SharkRaceMenu.h"
#include "platform/Random.h"
#include "scene/SceneCtrl.h"
#include "ui/kits/Tol_Ani.h"
#include "world/Role.h"

namespace {

// Sizes in bytes. A roster record is lane 1, id 4, colour 1, speed 8; a progress record is id 4,
// speed 8, section 1, distance 2; a result record is id 4, wins 2, losses 2.
constexpr size_t kRosterHead = 3, kRosterRecord = 14, kProgressRecord = 15, kResultRecord = 8;
constexpr size_t kNamePad = 17;

// Callers check the length first: substr throws when at lies past the end of the payload.
int32_t RaceU32(const std::string& p, size_t at) { return static_cast<int32_t>(BytesToU32(std::string_view(p).substr(at, 4))); }

double RaceSpeed(const std::string& p, size_t at) {
  const double v = WireToDouble(std::string_view(p).substr(at, 8));
  return std::isfinite(v) ? v : 0.0;
}

// The frame interval of a racer's sprite by its speed, before the random part.
uint32_t RaceFrameInterval(double Speed) {
  if (Speed < 30) return 200;
  if (Speed < 40) return 175;
  if (Speed < 50) return 150;
  if (Speed < 60) return 125;
  return 100;
}

}  // namespace

std::string SharkNumeral(int32_t N) {
  static const char* const kNumerals[10] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
  if (N >= 1 && N <= 10) return kNumerals[N - 1];
  return std::to_string(N);
}

int TTol_SharkRace::IndexOfRacer(int32_t Id) const {
  // Only the records the roster filled: the cleared ones all carry id 0.
  for (int i = 0; i < RacerCount; ++i)
    if (Racers[static_cast<size_t>(i)].Id == Id) return i;
  return -1;
}

// Lanes share the height evenly, and Count + 1 leaves room below the last one. With 4 racers in
// state 3 the spacing is 290 / 5 = 58, so lane 1 gives 90 + 58 - 12 = 136. The result depends on
// State, so a new state has to be set before sprites are launched into it.
int32_t TTol_SharkRace::LaneY(int32_t Lane, int32_t Count) const {
  if (State == 1 || State == 4) return 90 + Lane * (270 / (Count + 1)) - 12;
  if (State == 3) return 90 + Lane * (290 / (Count + 1)) - 12;
  return -12;
}

// A section counts 1000, and 600 reported units cover it. Section 2 at distance 240 leaves 2000 -
// 400 = 1600, shown as 2000: the value goes up to the next multiple of 500, and an exact multiple
// also moves up one step.
int32_t TTol_SharkRace::DistanceToGoal(int32_t Section, int32_t Distance) {
  const int32_t v = (4 - Section) * 1000 - static_cast<int32_t>(std::lround(Distance * 5.0 / 3.0));
  return v + 500 - v % 500;
}

// The roster has to come before the others can do their work: it fills the racers and sprites that
// they look up by id. Unknown sub-codes are ignored.
void TTol_SharkRace::OnMessage(uint8_t SubCode, const std::string& Payload) {
  switch (SubCode) {
    case 28: OnRoster(Payload); break;
    case 31: OnWithdrawal(Payload); break;
    case 32: OnProgress(Payload); break;
    case 33: OnResults(Payload); break;
    case 36: OnBitten(Payload); break;
    case 37: OnAttack(Payload); break;
    default: break;
  }
}

void TTol_SharkRace::OnRoster(const std::string& p) {
  // A dropped roster leaves the race as it was: racers and their sprites together.
  if (p.size() < kRosterHead) {
    WriteErrorLog("shark race roster without its section backgrounds: dropped");
    return;
  }
  Racers = {};
  RacerCount = 0;
  // Stays 0 when the player's own role is not in the roster; the view then follows the first
  // racer.
  OwnRacer = 0;
  for (size_t s = 0; s < kRosterHead; ++s) {
    const auto bg = static_cast<uint8_t>(p[s]);
    if (bg > 4) {
      WriteErrorLog("shark race: background " + std::to_string(bg) + " of section " + std::to_string(s + 1) +
                    " outside 0..4: dropped");
      // With -1 the section has no background of its own, and OnProgress keeps the one already
      // shown.
      SectionBackgrounds[s] = -1;
      continue;
    }
    SectionBackgrounds[s] = bg;
  }
  const int32_t own = OwnRoleId();
  // Whole records only, at most kRacers: 59 bytes hold 3 + 4 x 14, so four racers, and a trailing
  // part of a record is ignored.
  const auto count = static_cast<int>(std::min<size_t>(kRacers, (p.size() - kRosterHead) / kRosterRecord));
  for (int i = 0; i < count; ++i) {
    const size_t at = kRosterHead + static_cast<size_t>(i) * kRosterRecord;
    TShark_Data& r = Racers[static_cast<size_t>(i)];
    r.Section = static_cast<uint8_t>(p[0]);
    r.Lane = static_cast<uint8_t>(p[at]);
    r.Id = RaceU32(p, at + 1);
    r.Colour = static_cast<uint8_t>(p[at + 5]);
    r.Speed = RaceSpeed(p, at + 6);
    r.GaveUp = false;
    TTol_SmallMenu* menu = SessionSlot(&THudState::wb_SmallMenu);
    r.Name = menu ? menu->EntrantName(r.Id) : std::string();
    if (r.Id == own) OwnRacer = static_cast<uint8_t>(i);
  }
  RacerCount = count;
  // Sprites and Bites are rebuilt in the order of Racers, because one index is used for all three.
  Sprites.clear();
  Bites.clear();
  Twb_MrgFile archive(kTolArchive);
  for (int i = 0; i < count; ++i) {
    const TShark_Data& r = Racers[static_cast<size_t>(i)];
    const std::string colour = SharkColourName(r.Colour);
    auto sprite = std::make_unique<TTol_GameUnit>(colour, 8, &Field);
    sprite->SetUp(580, LaneY(r.Lane, count), kSharkW, kSharkH, 0, TTol_GameUnit::Swim);
    sprite->SpeedFactor = 100;
    sprite->SwimSpeed = 2 * r.Speed;
    sprite->TargetY = sprite->PosY;
    Sprites.push_back(std::move(sprite));
    auto bite = std::make_unique<TTol_Ani>(archive, colour + "J", 16, 1);
    bite->EndMode = 2;
    Bites.push_back(std::move(bite));
  }
  State = 1;
}

void TTol_SharkRace::OnWithdrawal(const std::string& p) {
  if (p.size() < 4) return;
  const int i = IndexOfRacer(RaceU32(p, 0));
  if (i < 0) return;
  // The record stays in place so that the indices remain valid. The flag takes the racer out of
  // the others' ranks in Standings.
  Racers[static_cast<size_t>(i)].GaveUp = true;
  AddNotice(RacerName(i) + "放弃比赛！", 0);
}

void TTol_SharkRace::OnProgress(const std::string& p) {
  if (RacerCount == 0) return;
  for (size_t at = 0; at + kProgressRecord <= p.size(); at += kProgressRecord) {
    const int i = IndexOfRacer(RaceU32(p, at));
    if (i < 0 || i >= RacerCount) return;  // the rest and the standings are dropped
    TShark_Data& r = Racers[static_cast<size_t>(i)];
    r.Speed = RaceSpeed(p, at + 4);
    const auto section = static_cast<uint8_t>(p[at + 12]);
    // A section out of range keeps the racer's previous one; the rest of the record is still used.
    if (section >= 1 && section <= 3) r.Section = section;
    else WriteErrorLog("shark race: section " + std::to_string(section) + " outside 1..3: dropped");
    r.Distance = LeU16At(p, at + 13);
    TTol_GameUnit& s = *Sprites[static_cast<size_t>(i)];
    s.SwimSpeed = r.Speed;
    // Speed 45 gives 150 less 0 to 24, so 126 to 150 ms, and racers of equal speed need not
    // animate in step. The smallest base, 100, keeps the unsigned result above 0.
    s.FrameInterval = RaceFrameInterval(r.Speed) - static_cast<uint32_t>(Random(25));
  }
  const TShark_Data& own = Racers[OwnRacer];
  DistanceShown = DistanceToGoal(own.Section, own.Distance);
  // Ranks compare all racers, so they wait until every record has been stored.
  Standings();
  // The first progress message starts the race. State changes before the launches because LaneY
  // reads it.
  if (State == 1 || State == 2) {
    State = 3;
    Own().Stopped = false;
    for (int i = 0; i < RacerCount; ++i)
      Sprites[static_cast<size_t>(i)]->Launch(kRightEdge, LaneY(Racers[static_cast<size_t>(i)].Lane, RacerCount), 0);
  }
  bool changed = false;
  if (own.Section != 0) {
    const int32_t bg = own.Section <= 3 ? SectionBackgrounds[own.Section - 1u] : -1;
    if (bg >= 0 && bg != BackgroundIndex) {
      BackgroundIndex = static_cast<uint8_t>(bg);
      changed = true;
    }
  }
  PlaceRacers(changed);
}

// Rank: one more than the racers still in the race that are ahead (a higher section,
// or the same section further on); equal racers share the better rank.
void TTol_SharkRace::Standings() {
  // Three racers in one section at distances 300, 300 and 250 get ranks 1, 1 and 3. A racer who
  // gave up still gets a rank but pushes nobody down.
  for (int i = 0; i < RacerCount; ++i) {
    TShark_Data& r = Racers[static_cast<size_t>(i)];
    int ahead = 0;
    for (int j = 0; j < RacerCount; ++j) {
      const TShark_Data& o = Racers[static_cast<size_t>(j)];
      if (j == i || o.GaveUp) continue;
      if (o.Section > r.Section || (o.Section == r.Section && o.Distance > r.Distance)) ++ahead;
    }
    r.Rank = static_cast<uint8_t>(1 + ahead);
  }
  Rank = Racers[OwnRacer].Rank;
}

void TTol_SharkRace::PlaceRacers(bool BackgroundChanged) {
  const TShark_Data& own = Racers[OwnRacer];
  if (BackgroundChanged) {
    Own().Stopped = false;
    for (int i = 0; i < RacerCount; ++i) {
      const TShark_Data& r = Racers[static_cast<size_t>(i)];
      // The racers swim to the left, so a greater distance means a smaller x: a rival 60 ahead of
      // the own racer starts 60 pixels left of the right edge.
      int32_t x = kRightEdge - (r.Distance - own.Distance);
      if (r.Section > own.Section) x = kAhead;
      if (r.Section < own.Section) x = kBehind;
      Sprites[static_cast<size_t>(i)]->Launch(x, LaneY(r.Lane, RacerCount), 0);
    }
    if (BackgroundIndex != 1)
      for (auto& b : Branches) b->Visible = false;
  }
  // Read after the relaunch above, which clears Stopped. While the own sprite stands still, the
  // rivals are placed relative to it and move with the difference in speed.
  const bool following = Own().Stopped;
  for (int i = 0; i < RacerCount; ++i) {
    const TShark_Data& r = Racers[static_cast<size_t>(i)];
    TTol_GameUnit& s = *Sprites[static_cast<size_t>(i)];
    const bool isOwn = i == OwnRacer;
    if (following) {
      if (!isOwn) {
        s.TargetX = Own().PosX - (r.Distance - own.Distance);
        const double diff = std::fabs(r.Speed - own.Speed);
        s.SwimSpeed = diff;
        // Above 10 the factor cancels the difference: 20 gives 500, and 500 x 20 / 2000 is 5
        // pixels a step. Up to 10 it is held at 10000, which avoids a division by zero and turns
        // on MoveSwim's one-pixel minimum.
        s.SpeedFactor = diff > 10 ? static_cast<int32_t>(10000 / diff) : 10000;
      }
    } else {
      s.TargetX = r.GaveUp ? kBehind : kRightEdge - r.Distance;
      s.SwimSpeed = r.Speed;
      s.SpeedFactor = 90;
    }
    // Comes last because it overrides both cases above: a rival in another section heads for the
    // side of the field, whatever its distance.
    if (!isOwn && r.Section != own.Section) {
      s.TargetX = r.Section < own.Section ? kBehind : kAhead;
      s.SwimSpeed = r.Speed;
      s.SpeedFactor = 90;
    }
  }
}

void TTol_SharkRace::OnResults(const std::string& p) {
  State = 4;
  for (int i = 0; i < RacerCount; ++i) {
    TTol_GameUnit& s = *Sprites[static_cast<size_t>(i)];
    s.Launch(kRightEdge, LaneY(Racers[static_cast<size_t>(i)].Lane, RacerCount), 0);
    s.SpeedFactor = 100;
    // With factor 100 this is a quarter of the speed in pixels a step, so speed 40 moves 10.
    s.SwimSpeed = 5 * Racers[static_cast<size_t>(i)].Speed;
  }
  BackgroundIndex = 4;
  FinishTime = wb_NowTime;
  // One line for each racer, an empty one, and the prize line at the end, which stays empty
  // without a stake of kind 1 or 2.
  ResultLines.assign(static_cast<size_t>(RacerCount) + 2, std::string());
  int k = 0;
  // The records are taken in the order sent, and k counts only those with a known id, so a skipped
  // record leaves no gap in the places.
  for (size_t at = 0; at + kResultRecord <= p.size() && k < RacerCount; at += kResultRecord) {
    const int i = IndexOfRacer(RaceU32(p, at));
    if (i < 0 || i >= RacerCount) continue;
    std::string name = RacerName(i);
    if (name.size() < kNamePad) name.resize(kNamePad, ' ');
    ResultLines[static_cast<size_t>(k)] = "第" + SharkNumeral(k + 1) + "名" + "  " + name + "  " +
                                          std::to_string(LeU16At(p, at + 4)) + "胜" +
                                          std::to_string(LeU16At(p, at + 6)) + "负";
    // The first placed gains one pixel a step: 20 x 100 / 2000.
    if (k == 0) Sprites[static_cast<size_t>(i)]->SwimSpeed += 20;
    ++k;
  }
  const uint8_t kind = wb_SceneCtrl ? wb_SceneCtrl->FRaceStakeKind : uint8_t{0};
  if (kind == 1 || kind == 2) {
    // The stake times the racers listed, multiplied in 64 bits: 1000 with four of them gives 4000.
    const int64_t prize = int64_t{wb_SceneCtrl ? wb_SceneCtrl->FRaceStake : 0} * k;
    ResultLines[static_cast<size_t>(RacerCount) + 1] = "恭喜第一名获得" + casino::CoinName(kind) + "  " + std::to_string(prize) + "两";
  }
}

void TTol_SharkRace::OnBitten(const std::string& p) {
  if (p.size() < 4) return;
  const int i = IndexOfRacer(RaceU32(p, 0));
  // An unknown id leaves the racer bitten before in place.
  if (i >= 0 && i < RacerCount) BittenRacer = i;
}

void TTol_SharkRace::OnAttack(const std::string& p) {
  // The animation plays even when the payload is short or an id is unknown; only the notice needs
  // both racers.
  if (Attack) Attack->Play(230, 75, 100, 0);
  if (p.size() < 8) return;
  const int attacker = IndexOfRacer(RaceU32(p, 0)), victim = IndexOfRacer(RaceU32(p, 4));
  if (attacker < 0 || victim < 0) return;
  AddNotice(RacerName(victim) + " 遭 " + RacerName(attacker) + "咬伤速度减慢", 0);
}
