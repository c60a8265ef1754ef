// Message 190's small features: martial-art manuscripts, gun ammunition, the couple
// and child wishes, the player finder, expiring practice bonuses, inlays and the
// lifelong NPC sect. Each handler's reader stands after the sub-code.
#include <string>
#include <vector>

#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "features/martial/StudyWugon.h"
#include "net/PayloadReader.h"
#include "scene/SceneCtrl.h"
#include "shell/handlers/Feature190.h"
#include "shell/handlers/HandlerLookups.h"
#include "shell/stage/StageContext.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"

using handlers::KnownName;

namespace {

bool AtSea(int32_t Map) {
  const auto in = [Map](int32_t a, int32_t b) { return Map >= a && Map <= b; };
  return Map == 9122 || in(9801, 9825) || in(10100, 10102) || in(10200, 10201) || in(10300, 10311) ||
         in(10400, 10404);
}

constexpr uint16_t kAmmunition = 58214;

}  // namespace

void OnManuscriptArts(TStageContext&, TPayloadReader& r) {
  if (r.AtEnd()) {
    AddNotice("未记录武功无法开启抄本", 0);
    return;
  }
  std::vector<TOzm_StudyWugon::TTeachArt> arts;
  while (!r.AtEnd()) arts.push_back({r.U16("a martial art"), 100});
  TOzm_StudyWugon::Open(2, 0, TOzm_StudyWugon::MasterNpcName(), arts);
}

void OnManuscriptsRemoved(TStageContext&, TPayloadReader&) {
  if (wb_Role1) wb_Role1->RemoveManuscriptItems();
}

void OnArtLevelsScaled(TStageContext&, TPayloadReader&) {
  if (wb_Role1) wb_Role1->ScaleSkillLevels(4, 5);
}

// 9 loads the gun with one round of the bag's ammunition, 10 takes one out. The gun's
// value keeps the rounds left in bits 2..7 and the rounds loaded in bits 10..15.
void OnGunLoaded(TStageContext&, TPayloadReader& r) {
  const bool loading = r.CurrentSubCode() == 9;
  r.U16("the gun");
  const uint16_t value = r.U16("the gun's value");
  r.U8("the gun's tag");
  const int remaining = (value >> 2) & 0x3F;
  const int loaded = (value >> 10) & 0x3F;
  AddNotice(std::string(loading ? "装弹成功" : "取弹成功") + " 目前剩余弹发" + std::to_string(remaining) + " 已装过弹发" +
                std::to_string(loaded),
            0);
  if (Twb_Role* role = wb_Role1) {
    if (loading)
      role->RemoveBagItem(kAmmunition, 0, 0, 200);
    else
      role->AddBagItem(kAmmunition, 0, 0, 200);
  }
  // The command panel keeps no selected gun entry: the swap of the gun in the bag
  // follows the bag's own messages.
}

void OnCoupleMessage(TStageContext&, TPayloadReader& r) {
  switch (r.CurrentSubCode()) {
    case 11: r.NonNegative32("the requester"); break;
    case 12:
    case 14:
      r.NonNegative32("the partner");
      r.U8("the answer");
      break;
    case 15:
      while (!r.AtEnd()) {
        r.NonNegative32("character a");
        r.NonNegative32("character b");
        r.U8("the action");
      }
      break;
    default: break;
  }
  NotBuilt("world", "The couple request, hearts and the child wish");
}

void OnSlotMachinePrize(TStageContext&, TPayloadReader& r) {
  r.U16("the prize item");
  NotBuilt("features/minigames", "The slot machine's prize");
}

void OnPlayerFound(TStageContext&, TPayloadReader& r) {
  const uint32_t player = static_cast<uint32_t>(r.NonNegative32("the player"));
  const uint16_t map = r.U16("the map");
  int32_t x = r.NonNegative32("the x");
  int32_t y = r.NonNegative32("the y");
  if (player == 0) {
    AddNotice("搜寻不到此人的下落", 0);
    return;
  }
  std::string where;
  if (AtSea(map)) {
    where = "行踪  但此人正在海外 位置将不会显示于地图";
    x = y = -2000;
  } else if (map >= 9501 && map <= 9521) {
    where = "行踪  此人正在" + Twb_SceneCtrl::GetMapName(map) + "的耕种区";
  } else {
    where = "行踪  位置将显示于地图(用绿点表示)";
  }
  if (Twb_SceneCtrl* scene = wb_SceneCtrl) {
    scene->FFinderTime = wb_NowTime;
    scene->FFinderMap = map;
    scene->FFinderX = x;
    scene->FFinderY = y;
  }
  AddNotice("你已成功找到" + KnownName(player) + where, 0);
}

void OnCampingItemUsed(TStageContext&, TPayloadReader&) {
  constexpr uint16_t kCampingItem = 58204;
  Twb_Role* role = wb_Role1;
  if (!role) return;
  const int32_t before = role->CountBagItem(kCampingItem);
  role->RemoveBagItemsInState(kCampingItem, 0, 1);
  if (role->CountBagItem(kCampingItem) == before) role->RemoveBagItemsInState(kCampingItem, 20, 1);
}

void OnLifelongSectResult(TStageContext&, TPayloadReader& r) {
  Twb_Role* role = wb_Role1;
  switch (r.CurrentSubCode()) {
    case 20: {
      if (r.AtEnd()) return;
      const uint8_t result = r.U8("the result");
      if (result == 1) {
        if (role) role->FLifelongSectMember = 1;
        AddNotice("设定终身NPC门派成功", 0);
      } else if (result == 2) {
        AddNotice("设定终身NPC门派失败", 0);
      }
      break;
    }
    case 21:
      if (role) role->FLifelongSectMember = 1;
      break;
    case 52:
      if (role) role->FLifelongSectMember = 0;
      break;
    default: break;
  }
}

void OnSkillBonusEnded(TStageContext&, TPayloadReader& r) {
  Twix_HighLevelSkill* skill = wb_HighLevelSkill;
  switch (r.CurrentSubCode()) {
    case 27:
      AddNotice("法国面包饱食度时效已过", 0);
      if (skill) skill->FBread = 0;
      break;
    case 28:
      AddNotice("矿泉水饮水度时效已过", 0);
      if (skill) skill->FWater = 0;
      break;
    default:
      AddNotice("你的熟练度加倍加成状态 已经结束了", 0);
      if (skill) skill->FProficiencyMode = 0;
      break;
  }
}

void OnInlayDone(TStageContext& Stage, TPayloadReader& r) {
  OnItemGiven(Stage, r);
  AddNotice("武防镶嵌成功", 0);
}

void OnItemGiven(TStageContext&, TPayloadReader& r) {
  const uint16_t item = r.U16("the item");
  const uint16_t value = r.U16("the value");
  const uint8_t tag = r.U8("the tag");
  if (wb_Role1) wb_Role1->AddBagItem(item, value, 0, tag);
}
