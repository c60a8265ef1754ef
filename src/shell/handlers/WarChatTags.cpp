// The side tags of chat lines on the war maps: a speaker of the war's sides is named
// by his combatant's name or his hero's, after the tag of his side. Every record read
// here may be missing (no war HUD, no battle, an empty place): the speaker then gets
// no tag and his line is shown as on any other map.
#include <algorithm>
#include <string>

#include "battle/DZ_Fight.h"
#include "battle/Qor_Warkind_19_Form.h"
#include "engine/util/Ranges.h"
#include "features/contests/WarMode.h"
#include "shell/stage/StageContext.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace {

// The maps where the sides fight under the two sect banners.
bool IsBannerMap(int32_t map) {
  return Within(map, 17128, 17129) || Within(map, 17164, 17172) || Within(map, 17174, 17175) || Within(map, 17316, 17333);
}

// The battle's units in use; the first is the own unit.
int32_t UnitCount() { return wb_DZ_Fight ? std::min<int32_t>(wb_DZ_Fight->FPlayerCount, TDZ_Fight::kUnits) : 0; }

const Human* Combatant(int32_t id) {
  for (int32_t i = 0; i < UnitCount(); ++i)
    if (wb_DZ_Fight->FPlayers[static_cast<size_t>(i)].Id == id) return &wb_DZ_Fight->FPlayers[static_cast<size_t>(i)];
  return nullptr;
}

}  // namespace

bool TStageContext::WarSideLine(int32_t speaker, const std::string& text, std::string& Line) const {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (!own) return false;
  const int32_t map = own->GetMapNo();
  if (wb_Warkind19Form && wb_Warkind19Form->HasMember(speaker)) {
    if (const Human* c = Combatant(speaker)) {
      if (Within(map, 17001, 17004)) {
        Line = "<雁门关> " + c->Name.Str() + ": " + text;
        return true;
      }
      if (IsBannerMap(map) && c->Side == wb_DZ_Fight->FPlayers[0].Side) {
        Line = (c->Side == 1 ? "<日月神教> " : "<沧浪孤舟> ") + c->Name.Str() + ": " + text;
        return true;
      }
    }
  }
  if (Within(map, 17011, 17090) && speaker != 0) {
    if (const TWarFieldSlot* m = WarFieldFighter(WarFieldSlotOf(speaker))) {
      const std::string hero = HeroDisplayName(m->Hero());
      if (hero.empty()) return false;
      Line = "<少林寺> " + hero + ": " + text;
      return true;
    }
  }
  return false;
}
