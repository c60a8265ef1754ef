// The war field of battle kind 19 as its HUD drives the battle: the squad picked or
// watched by a click, the siege weapons and skills aimed on the HUD's small map, what
// a skill refuses to aim at, and the HUD's state after a release.
#include <cstdint>
#include <string>

#include "battle/BattleWire.h"
#include "battle/DZ_Fight.h"
#include "battle/FightRules.h"
#include "engine/util/EngineLog.h"
#include "engine/util/FrameClock.h"
#include "battle/Qor_Warkind_19_Form.h"
#include "net/Commute.h"
#include "platform/Random.h"

namespace {

using fight_rules::In;
using fight_rules::Notice;
using fight_rules::OneOf;

// The HUD's small map: its corner on the screen and the part of it a click aims on.
constexpr int32_t kMapLeft = 729, kMapTop = 19;
constexpr int32_t kMapRight = 789, kMapBottom = 169;
// The two siege arts aimed on the small map.
constexpr int32_t kSiegeArtA = 408901, kSiegeArtB = 409101;
constexpr uint8_t kCooldownSlot = 2;

constexpr uint8_t kWarMessage = 0xD1;
constexpr uint8_t kChoiceMessage = 0x06, kCastMessage = 0x07, kZoneMessage = 0x0E;

void PutU16(std::string& Out, uint32_t V) {
  Out += static_cast<char>(V & 0xFF);
  Out += static_cast<char>((V >> 8) & 0xFF);
}

void PutU32(std::string& Out, uint32_t V) {
  PutU16(Out, V & 0xFFFF);
  PutU16(Out, V >> 16);
}

// The small map's rows from its top, twelve or thirteen pixels each, name the zones
// 23 down to 1 in odd steps; the right half of the map takes the even zone after.
// Outside the rows (the top line and below 190) the first zone is taken.
int32_t MiniMapZone(int32_t X, int32_t Y) {
  static constexpr int32_t kRowEnds[] = {13, 25, 37, 50, 63, 75, 87, 100, 113, 125, 137, 190};
  int32_t zone = 1;
  if (Y >= 1) {
    int32_t z = 23;
    for (int32_t end : kRowEnds) {
      if (Y <= end) {
        zone = z;
        break;
      }
      z -= 2;
    }
  }
  return X > 30 ? zone + 1 : zone;
}

Tqor_Warkind_19_Form* Hud() { return wb_Warkind19Form; }

}  // namespace

bool TDZ_Fight::OwnLeadsWarFieldSquad() const {
  const Tqor_Warkind_19_Form* hud = Hud();
  const TWarFieldSquad* squad = hud ? hud->SelectedSquad() : nullptr;
  return squad && squad->LeaderId != 0 && squad->LeaderId == OwnCharacterId();
}

bool TDZ_Fight::CheckModeTarget(int32_t Row, int32_t Column) {
  const Tqor_Warkind_19_Form* hud = Hud();
  if (!hud) return true;
  const int32_t slot = hud->FSelectedSlot;
  if (const TWarFieldSkillSlot* s = hud->SelectedSlot(); s && s->Kind == kCooldownSlot) {
    const int64_t passed = int64_t{wb_NowTime} - int64_t{s->LastUse};
    if (passed < int64_t{s->Cooldown} * 1000) return false;
  }
  const Human& o = FPlayers[0];
  const bool ownCell = Row == o.Y && Column == o.X;
  const TWarFieldHero* hero = WarFieldHero(hud->FHero);
  switch (hero ? hero->Type : 0) {
    case 1:
      if (slot == 2 && ownCell) {
        Notice("不能对自己施展");
        return false;
      }
      return true;
    case 3:
    case 4:
      if (ownCell && o.EffectId == (hero->Type == 3 ? kSiegeArtA : kSiegeArtB)) {
        Notice("请点选「小地图」");
        return false;
      }
      return true;
    case 13: return !(ownCell && OneOf(o.EffectId, {413101, 413301}));
    case 14: return !(ownCell && OneOf(o.EffectId, {413501, 413601}));
    case 15: return !(ownCell && o.EffectId == 413901);
    default: return true;
  }
}

void TDZ_Fight::SendMiniMapCast(int32_t X, int32_t Y) {
  const int32_t zone = MiniMapZone(X, Y);
  if (FBattleKind != 19) return;
  const Human& o = FPlayers[0];
  // The cast carries the own id unsigned: a negative one has no place on the wire.
  if (o.Id < 0) {
    EngineLogError("the war field's small-map cast of a negative own id " + std::to_string(o.Id) + " is not sent");
    return;
  }
  if (Tqor_Warkind_19_Form* hud = Hud(); hud && In(hud->FPendingChoice, 1, 6)) {
    const uint8_t c = hud->FPendingChoice;
    const TWarFieldHero* hero = WarFieldHero(hud->FHero);
    std::string choice{static_cast<char>(kWarMessage), static_cast<char>(kChoiceMessage), static_cast<char>(c)};
    PutU16(choice, hero ? hero->Choices[static_cast<size_t>(c - 1)] : 0);
    PutU32(choice, static_cast<uint32_t>(OwnCharacterId()));
    CommuteSend(choice);
    hud->FPendingChoice = 0;
  }
  std::string cast{static_cast<char>(kWarMessage), static_cast<char>(kCastMessage)};
  PutU32(cast, static_cast<uint32_t>(o.Id));
  PutU16(cast, static_cast<uint32_t>(o.EffectId / 100));
  for (int k = 0; k < 2; ++k) {
    PutU16(cast, o.Y);
    PutU16(cast, o.X);
  }
  CommuteSend(cast);
  const int32_t r = Random(4);
  CommuteSend(std::string{static_cast<char>(kWarMessage), static_cast<char>(kZoneMessage),
                      static_cast<char>(4 * zone - r)});
}

void TDZ_Fight::WarFieldPress(int32_t X, int32_t Y) {
  Tqor_Warkind_19_Form* hud = Hud();
  if (!hud) return;
  if (hud->FState == 2) {
    const int32_t r = FCursorY, c = FCursorX;
    for (int32_t n = 0; n < kUnits; ++n) {
      const Human& u = FPlayers[n];
      if (u.Used == 0 || u.Y != r || u.X != c) continue;
      const int squad = hud->SquadLedBy(u.Id);
      if (squad == 0) continue;
      if (hud->FSelectedSquad != squad) hud->SelectSquad(squad);
      if (u.Id != OwnCharacterId()) Notice("锁定观看" + u.Name.Str());
      break;
    }
    return;
  }
  if (hud->FState != 3 || !OwnLeadsWarFieldSquad()) return;
  const TWarFieldWeapon* weapon = hud->SelectedWeapon();
  if (!weapon || !In(weapon->Kind, 3, 4) || !OneOf(FPlayers[0].EffectId, {kSiegeArtA, kSiegeArtB})) return;
  if (In(X, kMapLeft, kMapRight) && In(Y, kMapTop, kMapBottom)) SendMiniMapCast(X - kMapLeft, Y - kMapTop);
}

void TDZ_Fight::WarFieldRelease() {
  Tqor_Warkind_19_Form* hud = Hud();
  if (!hud) return;
  hud->FPendingChoice = 0;
  if (hud->FState != 2) {
    for (int32_t r = 0; r <= FGridLast; ++r)
      for (int32_t c = 0; c <= FGridLast; ++c) {
        CellRd* cell = Cell(r, c);
        cell->RangeMark = cell->AttackMark = cell->AreaMark = 0;
      }
    hud->FState = 2;
    return;
  }
  if (OwnLeadsWarFieldSquad()) return;
  const int own = hud->SquadLedBy(OwnCharacterId());
  if (own == 0) return;
  hud->SelectSquad(own);
  const TWarFieldSquad& squad = hud->FSquads[static_cast<size_t>(own - 1)];
  for (int k = 1; k <= 4; ++k) {
    const uint8_t b = squad.Settings[static_cast<size_t>(k - 1)];
    hud->SetSquadSetting(k, b != 0 ? b : 1);
  }
}

bool TDZ_Fight::WarFieldCellAllowed(int32_t Row, int32_t Column) {
  const Tqor_Warkind_19_Form* hud = Hud();
  if (!hud || hud->FState != 3 || !OwnLeadsWarFieldSquad()) return true;
  return CheckModeTarget(Row, Column);
}
