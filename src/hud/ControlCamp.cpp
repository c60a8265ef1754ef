// The control panel's part in the camp battles of the contest events: which station
// NPCs the own side attacks and with which battle kind, whether the own camp holds the
// current map, and the reshuffled places of the event NPCs of two map groups.
#include <array>
#include <vector>

#include "engine/util/Ranges.h"
#include "hud/ControlForm.h"
#include "net/requests/FightRequests.h"
#include "platform/Random.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/OwnRequests.h"

namespace {

// A run of station NPCs of one side and its battle kind; a run marked Paired adds the
// call's random 0 or 1 to the kind.
struct TStation {
  uint8_t Side;
  int32_t First, Last;
  int32_t Kind;
  bool Paired;
};
constexpr TStation kStations[] = {
    {1, 60030, 60030, 18001, false}, {1, 60031, 60031, 18002, false}, {1, 60038, 60040, 18005, true},
    {1, 60041, 60043, 18008, true},  {1, 60054, 60063, 18017, false}, {2, 60028, 60028, 18003, false},
    {2, 60029, 60029, 18004, false}, {2, 60032, 60034, 18011, true},  {2, 60035, 60037, 18014, true},
    {2, 60044, 60053, 18018, false},
};

// The camp that holds a map, 0 for maps of no camp.
int32_t CampOfMap(int32_t m) {
  if (Within(m, 3300, 3305) || m == 3307 || Within(m, 3309, 3317) || m == 3320 || m == 3321) return 1;
  if (Within(m, 1300, 1306) || Within(m, 1309, 1317)) return 2;
  if (Within(m, 2800, 2805) || Within(m, 2822, 2829)) return 3;
  if (Within(m, 8100, 8107) || Within(m, 8115, 8117) || Within(m, 8120, 8124)) return 4;
  return 0;
}

// 1..N in random order: each step takes the number at a random place of those left.
std::vector<int32_t> RandomOrderOf(int32_t n) {
  std::vector<int32_t> left, order;
  for (int32_t i = 1; i <= n; ++i) left.push_back(i);
  while (!left.empty()) {
    const auto at = static_cast<size_t>(Random(static_cast<int>(left.size())));
    order.push_back(left[at]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return order;
}

}  // namespace

void Twb_ControlForm::AttackCampNpc(int32_t Npc, int32_t X, uint8_t Mark, int32_t Y) const {
  const int32_t r = Random(2);
  for (const TStation& s : kStations) {
    if (s.Side != FBattleSide || !Within(Npc, s.First, s.Last)) continue;
    const int32_t kind = s.Kind + (s.Paired ? r : 0);
    if (wb_MsgSender)
      SendAttack(*wb_MsgSender, OwnFigureId(), 0, 1, 1, Npc & 0xFF, 3, (Npc >> 8) & 0xFF, Mark, kind, Random(99999),
                 X, Y);
    return;
  }
}

bool Twb_ControlForm::IsOwnCampMap() const {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  const int32_t camp = CampOfMap(own ? own->GetMapNo() : 0);
  return camp != 0 && camp == FCamp;
}

void Twb_ControlForm::ShuffleNpcPositions(int32_t Group) const {
  if ((Group != 1 && Group != 2) || !wb_NPCManager) return;
  const int32_t n = Group == 1 ? 4 : 5;
  const auto member = [Group](int32_t code) {
    return code != 0 && (Group == 1 ? code == 41231 : code == 41073 || code == 41074);
  };
  // The first n members of the group in list order. A map with fewer shuffles the
  // ones it has among their own places, so that none is sent to the map's corner.
  std::vector<Twb_NPC*> found;
  for (int32_t i = 0; i < Twb_NPCManager::kSlots && static_cast<int32_t>(found.size()) < n; ++i)
    if (Twb_NPC* npc = wb_NPCManager->GetByIndex(i); npc && member(npc->FCode)) found.push_back(npc);
  const std::vector<int32_t> order = RandomOrderOf(static_cast<int32_t>(found.size()));
  std::array<std::array<int32_t, 2>, 5> places{};
  for (size_t k = 0; k < found.size(); ++k)
    places[static_cast<size_t>(order[k] - 1)] = {found[k]->FX, found[k]->FY};
  for (size_t k = 0; k < found.size(); ++k) {
    Twb_NPC& npc = *found[k];
    npc.FX = npc.FAX = npc.FLegX = npc.FTargetX = npc.FBX = places[k][0];
    npc.FY = npc.FAY = npc.FLegY = npc.FTargetY = npc.FBY = places[k][1];
  }
}
