// The server's messages about placed objects. Every record is read through the
// bounded reader: a record cut short ends the message with a log line, and what the
// records before it changed stays.
#include <string>

#include "engine/sound/SoundForm.h"
#include "engine/util/GameNotice.h"
#include "world/Wix_HighLevelSkill.h"
#include "net/PayloadReader.h"
#include "platform/Random.h"
#include "ui/Cursor.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/SceneState.h"

namespace {

constexpr uint16_t kWishItem = 58108;
constexpr uint16_t kCastleItem = 63012;

// The five sub-codes share one table, and a campfire's id there is the character id of its owner.
// Adding checks the id first, so an owner has at most one fire from these messages.
void CampfireMessage(uint8_t Sub, TPayloadReader& R) {
  using K = TOzm_ItemNpc;
  TOzm_ItemNpcManager unkept;
  TOzm_ItemNpcManager& t = PlacedObjects(K::kCampfire, unkept);
  switch (Sub) {
    case 20:
      while (!R.AtEnd()) {
        // The record is exactly ten bytes: four for the owner, two each for x and y, one each for
        // food and fire size. Reading through its own bounded reader keeps a field from running
        // into the next record.
        TPayloadReader rec = R.Sub(10, "a campfire");
        const int32_t id = rec.I32("the owner");
        const uint16_t x = rec.U16("x"), y = rec.U16("y");
        const uint8_t food = rec.U8("the food"), size = rec.U8("the fire size");
        // A fire already on the table is left as it is, so a repeated list does not reset it. Food
        // 0 is stored as variant 255, the same value a newly lit fire gets under sub-code 21: food
        // 0 with size 2 becomes variant 255, value 2.
        if (t.IndexOfId(id, K::kCampfire) < 0) t.Add(id, K::kCampfire, x, y, food == 0 ? 255 : food, size);
      }
      return;
    case 21: {
      const int32_t id = R.I32("the owner");
      const uint16_t x = R.U16("x"), y = R.U16("y");
      if (t.IndexOfId(id, K::kCampfire) < 0) t.Add(id, K::kCampfire, x, y, 255, 0);
      return;
    }
    case 22: t.SetCampfireFood(R.I32("the owner"), 1); return;
    case 23: {
      // The id is read in a statement of its own because C++ does not fix the order in which
      // arguments are evaluated; two reads inside one call could take the bytes in the wrong
      // order.
      const int32_t id = R.I32("the owner");
      t.SetCampfireSize(id, R.U8("the fire size"));
      return;
    }
    case 24: {
      const int32_t id = R.I32("the owner");
      t.SetCampfireFood(id, R.U8("the food"));
      return;
    }
    case 25: t.Remove(R.I32("the owner"), K::kCampfire); return;
    default: return;
  }
}

void CastleMessage(uint8_t Sub, TPayloadReader& R) {
  using K = TOzm_ItemNpc;
  TOzm_ItemNpcManager unkept;
  TOzm_ItemNpcManager& t = PlacedObjects(K::kSandCastle, unkept);
  switch (Sub) {
    case 90:
      while (!R.AtEnd()) {
        TPayloadReader rec = R.Sub(10, "a sand castle");
        const int32_t id = rec.I32("the builder");
        const uint16_t x = rec.U16("x"), y = rec.U16("y");
        const uint8_t look = rec.U8("the look"), value = rec.U8("the completion");
        t.Add(id, K::kSandCastle, x, y, look, value);
      }
      return;
    case 91: {
      const int32_t id = R.I32("the builder");
      t.UpdateValue(K::kSandCastle, id, R.U8("the completion"), 100);
      return;
    }
    case 92: {
      const int32_t id = R.I32("the builder");
      const uint16_t x = R.U16("x"), y = R.U16("y");
      // A castle just begun carries no completion in its message and starts at 15; the list under
      // sub-code 90 sends the value instead.
      t.Add(id, K::kSandCastle, x, y, R.U8("the look"), 15);
      if (id == OwnRoleId() && wb_Cursor) wb_Cursor->Reset();
      return;
    }
    case 93: t.Remove(R.I32("the builder"), K::kSandCastle); return;
    case 94:
      if (R.U8("the result") == 1) {
        if (wb_Role1) wb_Role1->RemoveBagItem(kCastleItem, 0, 0, 200);
      } else {
        AddNotice("堆沙堡失败");
      }
      return;
    case 95: {
      const int32_t id = R.I32("the builder");
      const uint32_t count = R.U32("the count");
      // Both fields are read before this test. A castle that is not on the table ends the message
      // here, without sound or chat line.
      if (t.IndexOfId(id, K::kSandCastle) < 0) return;
      t.FinishCastle(id);
      if (id == OwnRoleId()) PlaySoundEffect("sg16", false);
      // The chat line needs the builder in the player table, since the name comes from there. The
      // count is divided by 100 in whole numbers, so 1250 is shown as 12.
      if (wb_PlayerManager && wb_PlayerManager->IndexOfId(id) >= 0)
        AddNoticeChatLine("<沙堡讯息>" + KnownPlayerName(id) + "堆好沙堡，目前组织累计沙堡数为" + std::to_string(count / 100) + "个",
                          14, true, -1);
      return;
    }
    default: return;
  }
}

void WishTreeMessage(uint8_t Sub, TPayloadReader& R) {
  using K = TOzm_ItemNpc;
  TOzm_ItemNpcManager unkept;
  TOzm_ItemNpcManager& t = PlacedObjects(K::kWishTree, unkept);
  if (Sub == 162) {
    // The tree is stored under the map number as its id, which is how a later wish finds it. The
    // seconds split into two ranges: 60 gives variant 60 and value 0, while 256 gives variant 255
    // and value 1. From 300 on the value stays at 45, so it never meets the 46 that stands for
    // lights off.
    const uint16_t id = R.U16("the map"), x = R.U16("x"), y = R.U16("y"), w = R.U16("the seconds");
    uint8_t variant = 255, value = 46;  // 0: the lights are off
    if (w >= 1 && w <= 255) variant = static_cast<uint8_t>(w), value = 0;
    // Counts the shown number cannot hold stay dark.
    else if (w >= 256) value = static_cast<uint8_t>(std::min<int32_t>(w - 255, 45));
    // The sent point is moved left and up before placing: 500, 600 becomes 390, 310. The
    // subtraction is done in int, so a point near the map's edge may become negative without
    // wrapping.
    t.Add(id, K::kWishTree, x - 110, y - 290, variant, value);
    return;
  }
  // 163: someone's wish.
  const int32_t wisher = R.I32("the wisher");
  // The wish has no length of its own and takes all remaining bytes, so it has to be read after
  // the wisher.
  const std::string wish = R.Rest();
  TOzm_ItemNpc* tree = wb_SceneState ? t.GetByIndex(t.IndexOfId(wb_SceneState->FMapNo, K::kWishTree)) : nullptr;
  if (!tree) return;
  const std::string name = KnownPlayerName(wisher);
  const int32_t dx = Random(30) - 15, dy = Random(60) - 30;
  wb_SceneState->ShowTextFirework(tree->FLeft + 100 + dx, tree->FTop + 300 + dy, wish);
  // Only the own wish used up a wish item of the own bag.
  if (wisher == OwnRoleId() && wb_Role1) wb_Role1->RemoveBagItem(kWishItem, 0, 0, 200);
  tree->FShownNumber = 1;
  AddNoticeChatLine("<圣诞心愿>" + name + ":" + wish, 14, true, -1);
}

// The server takes an area back; the own work on it ends first, even when the area
// is not on this map's table.
void RecallArea(TOzm_ItemNpcManager& T, uint16_t Area) {
  // The area counts as the player's own either when it is the work area or when work is running on
  // it. The skill, the own character and the cursor are reset together, otherwise one of them
  // would still show work on an area that is gone.
  if (Twix_HighLevelSkill* skill = SessionSlot(&TWorldState::wb_HighLevelSkill);
      skill && (skill->FWorkArea == Area || (skill->FRunning && skill->FAreaId == Area))) {
    skill->FWorkArea = 0;
    skill->SetActionKind(1);
    skill->FRunning = 0;
    skill->FLastSlot = 0;
    if (Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr) own->FWorkState = 0;
    if (wb_Cursor) {
      wb_Cursor->SetKind(0);
      wb_Cursor->SetActionMode(0);
    }
    AddNotice("你的工作区已被回收了");
  }
  T.Remove(Area, TOzm_ItemNpc::kResourceArea);
}

// A stall record: owner, x, y, stall kind, value, goods count, then the goods (stall
// slot, item number) three bytes each.
void ReadStall(TOzm_ItemNpcManager& T, TPayloadReader& R, bool WithAd) {
  using K = TOzm_ItemNpc;
  // A stall record varies in length, so it is read straight from the message and not through a
  // fixed-size part. Every field must be consumed, even if unused, or the next stall would start
  // at the wrong byte. Four goods, for example, take twelve bytes.
  const int32_t owner = R.I32("the stall owner");
  const uint16_t x = R.U16("x"), y = R.U16("y");
  const uint8_t kind = R.U8("the stall kind"), value = R.U8("the stall value");
  const uint8_t goods = R.U8("the goods count");
  const std::string list = R.Bytes(size_t{goods} * 3, "the goods");
  TStallAdStage ad;
  if (WithAd) {
    const uint8_t lines = R.U8("the line count");
    for (uint8_t i = 0; i < lines; ++i) {
      // Surplus lines are still read, because the owner's name follows the last of them. With
      // seven lines sent, five are kept and LineCount becomes 5.
      std::string line = R.Text8("an advertisement line");
      // Lines past the fifth and bytes past fifty are not shown.
      if (i < K::kAdLines) ad.Lines[i] = line.substr(0, K::kAdLineBytes);
    }
    ad.LineCount = std::min<uint8_t>(lines, K::kAdLines);
    ad.OwnerName = R.Text8("the owner's name").substr(0, 20);
  }
  T.PlaceStall(owner, x, y, kind, value, list, WithAd ? &ad : nullptr);
}

}  // namespace

bool HandlePlacedGameMessage(uint8_t Sub, TPayloadReader& R) {
  // The comma runs the handler and then yields true: the result says whose sub-code it is, not
  // whether anything changed.
  if (Sub >= 20 && Sub <= 25) return CampfireMessage(Sub, R), true;
  if (Sub >= 90 && Sub <= 95) return CastleMessage(Sub, R), true;
  if (Sub == 162 || Sub == 163) return WishTreeMessage(Sub, R), true;
  return false;
}

bool HandlePlacedServiceMessage(uint8_t Sub, TPayloadReader& R) {
  using K = TOzm_ItemNpc;
  switch (Sub) {
    case 2: {
      TOzm_ItemNpcManager unkept;
      TOzm_ItemNpcManager& t = PlacedObjects(K::kResourceArea, unkept);
      while (!R.AtEnd()) {
        // Thirteen bytes: two for the item, four for the owner, two each for area, x and y, one
        // for the operation. Operations other than 1 and 2 are read and passed over.
        TPayloadReader rec = R.Sub(13, "a resource area");
        const uint16_t item = rec.U16("the item");
        const int32_t owner = rec.I32("the owner");
        const uint16_t area = rec.U16("the area"), x = rec.U16("x"), y = rec.U16("y");
        const uint8_t op = rec.U8("the operation");
        if (op == 1) t.AddResourceArea(item, owner, area, x, y);
        else if (op == 2) RecallArea(t, area);
      }
      return true;
    }
    case 26: case 46: {
      // Both sub-codes carry a list of stalls; only the records of 46 have the advertisement lines
      // and the owner's name at their end.
      TOzm_ItemNpcManager unkept;
      TOzm_ItemNpcManager& t = PlacedObjects(K::kStall, unkept);
      while (!R.AtEnd()) ReadStall(t, R, Sub == 46);
      return true;
    }
    case 27: case 47: {
      TOzm_ItemNpcManager unkept;
      TOzm_ItemNpcManager& t = PlacedObjects(K::kStall, unkept);
      while (!R.AtEnd()) t.RemoveStall(R.I32("the stall owner"));
      return true;
    }
    default: return false;
  }
}
