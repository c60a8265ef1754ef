// What the pet that is out carries and the errands it runs (183/34-39, 43, 44): the
// items on the pet and those moved onto it or off it, errand results, money moved
// between the player and the pet, job-skill training, and other players' pets
// visiting. A payload that ends early stops the handler at the missing field.
#include <array>
#include <string>
#include <utility>

#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "features/pets/PetBankForm.h"
#include "features/pets/PetsState.h"
#include "hud/MapFormRules.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "scene/SceneCtrl.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PetItemStore.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/cs_Pet.h"
#include "world/session/SessionContext.h"
#include "world/WorldState.h"

namespace {

constexpr uint16_t kBackpack = 58205;

// Three texts for each errand kind, in the order under way, success, failure. OnPetErrandResult
// computes its index from this order, so a new text must not break the groups.
const std::array<const char*, 18> kErrandTexts = {
    "Q宝帮忙贩卖物品中....", "Q宝卖掉物品带回来",     "Q宝没将物品卖掉！",     "Q宝帮忙购买物品中....",
    "Q宝购买物品回来了。",   "Q宝没买到你要的物品！", "Q宝帮忙寄放物品中.....", "Q宝帮你把物品寄放好了。",
    "Q宝没帮你寄放物品！",   "Q宝帮忙修复物品中....", "Q宝帮你把物品修好了。", "Q宝没修理物品！",
    "Q宝帮忙送东西中....",   "Q宝帮你把物品送出去了。", "Q宝送东西失败！",     "Q宝帮忙寻人中....",
    "Q宝找到",               "Q宝找不到你想找的人！",
};
// Indexed by the skill number less one; skill 0 is handled apart in OnPetTrainingResult.
const std::array<const char*, 6> kJobSkillNames = {"贩卖物品技能", "购买物品技能", "寄放物品技能",
                                                   "修复物品技能", "送东西技能",   "寻人技能"};

// An item without a record weighs nothing, so it leaves the pet's load unchanged both when added
// and when taken off.
int32_t Weight(uint16_t item) { return GetItemRecordIndex(item) ? GetItemRecord(item).Weight : 0; }

// Five bytes on the wire: item and value of two each, then the tag. The Has(5) loops below depend
// on this size.
TPetItem ReadEntry(TPayloadReader& r) {
  TPetItem e;
  e.Item = r.U16("the item");
  e.Value = r.U16("the value");
  e.Tag = r.U8("the tag");
  return e;
}

}  // namespace

void TPetsState::OnPetCarriedItems(TSessionContext&, TPayloadReader& r) {
  SessionValue(&TWorldState::wb_PetItems).ClearGrids();
  while (!r.AtEnd()) {
    const TPetItem e = ReadEntry(r);
    if (e.Item == kBackpack)
      if (Tcs_Pet* pet = OwnPet()) pet->FCarriesBackpack = 1;
    // The load grows only by what Add accepted.
    if (SessionValue(&TWorldState::wb_PetItems).Add(e)) SessionValue(&TWorldState::wb_PetItems).FLoad += Weight(e.Item);
  }
}

void TPetsState::OnPetItemStored(TSessionContext& c, TPayloadReader& r) {
  if (r.AtEnd()) return note_form::Notice("将物品放于宠物身上失败", 2);
  Twb_Role* role = c.Role();
  // What waited for this answer goes back to the bag first.
  TPetsState* pets = PetsState();
  // The exchange empties the waiting list as it is read, so the same items cannot be returned to
  // the bag twice.
  const std::string waiting = pets ? std::exchange(pets->FPutItems, std::string()) : std::string();
  TPayloadReader pending(waiting, r.Code());
  // An incomplete entry at the end is left unread here, so it cannot stop the handler before the
  // server's own list is processed.
  while (pending.Has(5)) {
    const TPetItem e = ReadEntry(pending);
    if (role) role->AddBagItem(e.Item, e.Value, 0, e.Tag);
  }
  // With three items waiting and two confirmed, all three have returned to the bag by now and two
  // leave it for the pet. The third stays with the player.
  while (!r.AtEnd()) {
    const TPetItem e = ReadEntry(r);
    SessionValue(&TWorldState::wb_PetItems).FLoad += Weight(e.Item);
    if (role) role->RemoveBagItem(e.Item, e.Value, 0, e.Tag);
    SessionValue(&TWorldState::wb_PetItems).Add(e);
  }
  note_form::Notice("已成功将物品放于宠物身上", 2);
}

// The mirror of OnPetItemStored: the waiting items leave the bag first, then the confirmed ones
// are added. With three waiting and two confirmed, the bag ends up with those two.
void TPetsState::OnPetItemTaken(TSessionContext& c, TPayloadReader& r) {
  if (r.AtEnd()) return note_form::Notice("将宠物身上物品取回失败", 2);
  Twb_Role* role = c.Role();
  TPetsState* pets = PetsState();
  const std::string waiting = pets ? std::exchange(pets->FTakeItems, std::string()) : std::string();
  TPayloadReader pending(waiting, r.Code());
  while (pending.Has(5)) {
    const TPetItem e = ReadEntry(pending);
    if (role) role->RemoveBagItem(e.Item, e.Value, 0, e.Tag);
  }
  while (!r.AtEnd()) {
    const TPetItem e = ReadEntry(r);
    SessionValue(&TWorldState::wb_PetItems).FLoad -= Weight(e.Item);
    if (role) role->AddBagItem(e.Item, e.Value, 0, e.Tag);
    SessionValue(&TWorldState::wb_PetItems).Remove(e);
  }
  note_form::Notice("已成功从宠物身上取回物品", 2);
}

namespace {

// The own pet's errand ends, however its answer ends: the errand and outing marks
// are cleared even when the answer is cut short, so that the pet is not left busy.
struct TErrandEnd {
  ~TErrandEnd() {
    // Looked up when the answer ends rather than when it begins, so no pointer is held across the
    // handler. FErrandResult is left alone, because the handler has just set it.
    Tcs_Pet* pet = OwnPet();
    if (!pet) return;
    pet->FErrandMarks.fill(0);
    pet->FSkillFlags.fill(0);
    pet->FPlayOuting = 0;
    pet->FPlayOutingStarted = 0;
  }
};

// The index is not checked, so callers must keep it between 0 and 17. The result is 1 for success
// and 0 for failure.
void ErrandNotice(int text, uint8_t result) {
  note_form::Notice(kErrandTexts[static_cast<size_t>(text)], 2);
  if (Tcs_Pet* pet = OwnPet()) pet->FErrandResult = result;
}

void SetResult(uint8_t result) {
  if (Tcs_Pet* pet = OwnPet()) pet->FErrandResult = result;
}

void StorePetMoney(TPayloadReader& r) {
  // Read before the role is checked: the item entries follow the money, and the reader must move
  // past it even without a role.
  const int32_t money = r.I32("the pet money");
  if (GameContext().Role()) GameContext().Role()->SetPetMoney(money);
}

bool Overseas(uint16_t map) {
  // Both ends of each range count.
  return map == 9122 || (map >= 9801 && map <= 9825) || (map >= 10100 && map <= 10102) || map == 10200 ||
         map == 10201 || (map >= 10300 && map <= 10311) || (map >= 10400 && map <= 10404);
}

// The place a farm map lies in; empty for other maps.
std::string FarmPlace(uint16_t map) {
  // Village decides which name table Entry points into: map 9504 falls in the third row and takes
  // region 5, while 9520 takes village 11. The rows cover 9501 to 9521 without a gap, the same
  // range that PersonFound tests.
  struct TFarm {
    uint16_t First, Last;
    bool Village;
    int16_t Entry;
  };
  static constexpr TFarm kFarms[] = {
      {9501, 9501, false, 1},  {9502, 9502, false, 4},  {9503, 9505, false, 5},  {9506, 9506, false, 6},
      {9507, 9507, false, 11}, {9508, 9508, false, 10}, {9509, 9509, false, 12}, {9510, 9512, false, 13},
      {9513, 9513, false, 14}, {9514, 9515, false, 22}, {9516, 9516, false, 19}, {9517, 9517, false, 7},
      {9518, 9518, false, 32}, {9519, 9519, true, 6},   {9520, 9520, true, 11},  {9521, 9521, true, 7},
  };
  for (const TFarm& f : kFarms)
    if (map >= f.First && map <= f.Last)
      return f.Village ? worldmap::NameText(worldmap::TNameTable::Villages, f.Entry)
                       : Twb_SceneCtrl::GetRegionName(f.Entry);
  return {};
}

void PersonFound(TPayloadReader& r) {
  // All four fields are read before anything is stored or shown, so a short payload leaves the
  // last search result untouched.
  const int32_t id = r.I32("the player");
  const uint16_t map = r.U16("the map");
  int32_t x = r.I32("the x");
  int32_t y = r.I32("the y");
  std::string text = "你的宠物已成功找到" + KnownPlayerName(id);
  if (Overseas(map)) {
    text += "行踪  但此人正在海外 位置将不会显示于地图";
    // Replaces the real coordinates, as the text has just said that the position will not appear
    // on the map.
    x = y = -2000;
  } else if (map >= 9501 && map <= 9521) {
    text += "行踪  此人正在" + FarmPlace(map) + "的耕种区";
  } else {
    text += "行踪  位置将显示于地图(用绿点表示)";
  }
  // Kept with the current time, so the age of the find can be told.
  SessionValue(&TWorldState::wb_PetSearch) = TPetSearchResult{wb_NowTime, map, x, y};
  note_form::Notice(text, 2);
  SetResult(1);
}

}  // namespace

void TPetsState::OnPetErrandResult(TSessionContext& c, TPayloadReader& r) {
  // It needs a name: an unnamed object would be destroyed at the end of this line. Made before the
  // first read, it clears the marks even when the payload is empty.
  const TErrandEnd end;
  const uint8_t kind = r.U8("the errand kind");
  // Kind 99 ends the errand with result 1 and no notice.
  if (kind == 99) return SetResult(1);
  if (kind < 1 || kind > 6) return;
  const uint8_t result = r.U8("the result");
  // Kind 4 gives 9, so its success text is 10 and its failure text 11.
  const int base = (kind - 1) * 3;
  // Searching for a person has its own result codes: 1 brings the position, 2 means not found, and
  // any other says that the person is in the same scene, which counts as success.
  if (kind == 6) {
    if (result == 1) return PersonFound(r);
    if (result == 2) return ErrandNotice(17, 0);
    note_form::Notice("你要找的人跟你同场景", 2);
    return SetResult(1);
  }
  if (result != 1) return ErrandNotice(base + 2, 0);
  // A success carries the pet's new money first, except for kind 5, and then item entries up to
  // the end of the payload.
  switch (kind) {
    case 1: {
      const int32_t money = r.I32("the pet money");
      // The gain must be taken before the new amount is stored: going from 500 to 800 shows 300.
      // In 64 bits the difference cannot overflow.
      const int64_t gain = static_cast<int64_t>(money) - (c.Role() ? c.Role()->GetPetMoney() : 0);
      if (c.Role()) c.Role()->SetPetMoney(money);
      while (!r.AtEnd()) SessionValue(&TWorldState::wb_PetItems).Remove(ReadEntry(r));
      note_form::Notice(std::string(kErrandTexts[1]) + std::to_string(gain) + "元。", 2);
      // Returns here because the notice with the amount takes the place of the plain one below.
      return SetResult(1);
    }
    case 2:
      StorePetMoney(r);
      while (!r.AtEnd()) SessionValue(&TWorldState::wb_PetItems).Add(ReadEntry(r));
      break;
    case 3:
      StorePetMoney(r);
      while (!r.AtEnd()) SessionValue(&TWorldState::wb_PetItems).Remove(ReadEntry(r));
      break;
    case 4:
      // Repaired items stay on the pet, so their entries are retagged, not added or removed.
      StorePetMoney(r);
      while (!r.AtEnd()) SessionValue(&TWorldState::wb_PetItems).Retag(ReadEntry(r));
      break;
    // Only kind 5, the delivery, arrives here. It brings no money field, so the entries start at
    // once.
    default:
      while (!r.AtEnd()) SessionValue(&TWorldState::wb_PetItems).Remove(ReadEntry(r));
      break;
  }
  ErrandNotice(base + 1, 1);
}

void TPetsState::OnPetMoneyResult(TSessionContext& c, TPayloadReader& r) {
  const uint32_t own = r.U32("the own money");
  const int32_t pet = r.I32("the pet money");
  Twb_Role* role = c.Role();
  if (!role) return;
  // Both amounts are new totals, not differences, and overwrite what the client had.
  role->FMoney = own;
  role->SetPetMoney(pet);
  // The notice appears only while the bank window is open; the amounts are stored either way.
  if (SessionSlot(&TPetsState::wb_PetBankForm)) note_form::Notice("宠物金额存取成功", 0);
}

void TPetsState::OnPetTrainingResult(TSessionContext& c, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  if (result == 1) {
    const uint8_t skill = r.U8("the skill");
    const Twb_Role* role = c.Role();
    const std::string name = role ? role->GetPetName() : std::string();
    // Skill 0 stands for the job skill of the pet's own species, so its name is looked up from the
    // pet's kind. Numbers 1 to 6 use the table, and higher ones give no notice.
    if (skill == 0) {
      std::string job;
      if (role) Twb_Role::GetPetSkillName(Twb_Role::WorkSkillOfSpecies(role->GetPetKind()), job);
      note_form::Notice(name + "已成功修练到" + job + "的职业技能", 0);
    } else if (skill <= kJobSkillNames.size()) {
      note_form::Notice(name + "已成功修练到" + kJobSkillNames[skill - 1u], 0);
    }
  } else {
    note_form::Notice("Q宝修行失败", 0);
  }
  // Success, failure and an unknown skill number all end the training.
  if (Tcs_Pet* pet = OwnPet()) {
    pet->FTraining = 0;
    pet->FOuting = 0;
  }
}

void TPetsState::OnPetTrainingMark(TSessionContext&, TPayloadReader&) {
  // The payload is not read: the arrival of the message is enough to set the mark.
  if (Tcs_Pet* pet = OwnPet()) pet->FTraining = 1;
}

void TPetsState::OnPetPlayerValue(TSessionContext&, TPayloadReader& r) {
  const int32_t id = r.I32("the player");
  const uint8_t kind = r.U8("the kind");
  // The pet belongs to another player, so the text starts with that owner's name, found by id.
  std::string text = KnownPlayerName(id);
  if (kind == 1) text += "的Q宝托送东西给你";
  else if (kind == 2) text += "的Q宝已找到你的行踪";
  note_form::Notice(text, 0);
  note_form::Notice(text, 0);
}
