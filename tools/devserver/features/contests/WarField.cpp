// The team battle of the war field (map 17001, tools/fixtures/WarFieldWriter): the war
// herald's check takes the player onto the field, and the scenario's [teambattle]
// plays one scripted battle there, a step apart each: the two teams' roster (252/3,
// mode 3) and the battle start (252/4, kind 1) with the headquarters (252/35), the
// own items (252/11) and a ground effect around the own hero (252/31); the own hero's move onto the shop cells (252/22); his skill on
// the foe (252/24); the foe's plain attack and its hurt (252/33, 252/8); two blows on
// the headquarters (252/8 on NPC 60328); then the table cleared (252/47) and the way
// back to the scenario's map.
#include <string>

#include "devserver/features/contests/WarField.h"
#include "fixtures/demo/contests/ContestsDemo.h"
#include "fixtures/WarFieldWriter.h"

namespace {

constexpr uint8_t kWarFieldCode = 252;
constexpr int32_t kWarHeadquartersIndex = 3;
constexpr int32_t kWarHeadquartersLife = 3000;
constexpr uint16_t kWarOwnSkill = 4080;  // the demo hero's second skill
constexpr uint16_t kWarItem = 10002;     // the wooden sword of the demo's tables
// The animated ground effect (picture 60267) laid around the own hero's first cell.
constexpr uint16_t kWarGroundEffect = 4086;

}  // namespace

bool TDevWarField::OnWarFieldEvent(int event) {
  if (event != fixtures::DemoWarFieldEvent || FScenario.TeamBattle.Step == 0) return false;
  FWarFieldAsked = true;
  FWarFieldSent = 0;
  Log("   the war field: the team battle begins");
  return true;
}

void TDevWarField::TickWarField(uint64_t elapsedMs) {
  using namespace fixtures;
  if (!FWarFieldAsked) return;
  if (FWarFieldSent == 0) FWarFieldBase = elapsedMs;
  const auto& battle = FScenario.TeamBattle;
  const auto own = static_cast<int32_t>(OwnId());
  TWarFighterSpec me;
  me.Id = own, me.Hero = 1, me.Side = 1, me.Points = 1, me.Gold = 250, me.Column = 70, me.Row = 44;
  TWarFighterSpec foe;
  foe.Id = battle.FoeId, foe.Hero = battle.FoeHero, foe.Side = 2, foe.Column = 62, foe.Row = 40;
  const int32_t hq = WarNpcId(kWarHeadquartersIndex, kDemoWarHeadquarters);
  while (FWarFieldAsked && elapsedMs - FWarFieldBase >= FWarFieldSent * static_cast<uint64_t>(battle.Step)) {
    const size_t step = FWarFieldSent++;
    switch (step) {
      case 0: SendMapChange(kDemoWarFieldMap, kDemoWarFieldX, kDemoWarFieldY, 4); break;
      case 1:
        Send(kWarFieldCode, WarRosterMessage({me}, {foe}));
        Send(kWarFieldCode, WarBattleStartMessage(1, {me, foe}));
        Send(kWarFieldCode, WarNpcEntersMessage(hq, 2, 50, 45, kWarHeadquartersLife, kWarHeadquartersLife));
        Send(kWarFieldCode, WarItemsMessage(own, {{0, 0}, {0, 0}, {kWarItem, 2}}));
        Send(kWarFieldCode, WarGroundEffectMessage(me.Column, me.Row, kWarGroundEffect, 1));
        Log("   the war field: the teams, the battle start, the headquarters and a ground effect");
        break;
      case 2:
        Send(kWarFieldCode, WarMoveMessage(own, me.Column, me.Row, 73, 44));
        Log("   the war field: the own hero walks onto the shop cells");
        break;
      case 3:
        Send(kWarFieldCode, WarSkillMessage(own, kWarOwnSkill, foe.Column, foe.Row));
        Log("   the war field: the own hero's skill on the foe");
        break;
      case 4:
        Send(kWarFieldCode, WarAttackMessage(foe.Id, 73, 44, 2));
        Send(kWarFieldCode, WarLifeMessage(own, 450));
        Log("   the war field: the foe strikes the own hero");
        break;
      case 5:
      case 6:
        Send(kWarFieldCode, WarLifeMessage(hq, step == 5 ? 2500 : 2000));
        Log("   the war field: the headquarters is struck");
        break;
      default:
        FWarFieldAsked = false;
        Send(kWarFieldCode, WarClearMessage());
        SendMapChange(FScenario.Map, FScenario.MapX, FScenario.MapY, 4);
        Log("   the war field: the battle is over");
        break;
    }
  }
}
