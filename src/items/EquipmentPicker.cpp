// The equipment picker of the choice dialog: the bag's pieces that a repair, a hole
// punch, a stone remover, an upgrade, a swap, an added hole, an enchantment or a
// crafting recipe may take, one line each, numbered across the four bag sections. The
// pick checks the piece and sends one request; the hover describes it.
//
// The picked piece comes from the dialog's row arrays (item, value, tag); a line
// outside them sends nothing and is logged.
#include <algorithm>
#include <string>

#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "engine/util/Ranges.h"
#include "engine/util/WireBytes.h"
#include "items/ItemInfoForm.h"
#include "items/ItemsState.h"
#include "items/ListPopKit.h"
#include "items/Ozm_Form.h"
#include "net/requests/ItemsRequests.h"
#include "net/requests/OtherRequests.h"
#include "ui/OKCancelForm.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"

namespace {

// FContext holds one of these numbers: a small mode (1 or 2) or a value from the 37xxx groups. The
// groups do not overlap, so the order of the tests in EquipmentFits and ShowEquipmentPicker does
// not matter. Several requests send FContext as a 16-bit word, which all of these fit.
constexpr int32_t kRepairMode = 1, kCraftMode = 2, kRepairItem = 37419;
constexpr int32_t kPunchFirst = 37407, kPunchLast = 37414;
constexpr int32_t kRemoverFirst = 37415, kRemoverLast = 37417;
constexpr int32_t kUpgradeFirst = 37512, kUpgradeLast = 37515;
constexpr uint16_t kUpgradeLimit = 18;
constexpr uint16_t kPanelText = 31;
constexpr const char* kAtLimit = "已经到该物品最大上限无法使用";

// One line of the list put together again from the three row arrays; Tag is the bag entry's Wear.
struct TPickEntry {
  uint16_t Item = 0, Value = 0;
  uint8_t Tag = 0;
};

// The bag entry of a picked line (from 1), checked against the row arrays.
bool EntryOf(const TOzm_Form& f, int32_t row, TPickEntry& e) {
  // The shortest of the three arrays sets the bound, so an accepted line has an entry in each of
  // them.
  const size_t n = std::min({f.FRowValues.size(), f.FRowValues2.size(), f.FRowValues3.size()});
  if (row < 1 || static_cast<size_t>(row) > n) {
    WriteLog("equipment picker: line " + std::to_string(row) + " outside its " + std::to_string(n) + " entries");
    return false;
  }
  const size_t i = static_cast<size_t>(row - 1);
  e.Item = static_cast<uint16_t>(f.FRowValues[i]);
  e.Value = static_cast<uint16_t>(f.FRowValues2[i]);
  e.Tag = static_cast<uint8_t>(f.FRowValues3[i]);
  return true;
}

// The five bytes that stand for a piece in the requests built here: item word, value word, tag.
std::string Piece(const TPickEntry& e) { return WordToBytes(e.Item) + WordToBytes(e.Value) + static_cast<char>(e.Tag); }

// An item without a record gives 0, and then every tag counts as full quality.
uint8_t FullQuality(uint16_t item) { return GetItemRecordIndex(item) != 0 ? GetItemRecord(item).FullValue : 0; }
int32_t RecordHoleLimit(uint16_t item) {
  return GetItemRecordIndex(item) != 0 ? static_cast<int32_t>(GetItemRecord(item).LevelValue) : 0;
}

// The holes the stone record of a piece's value counts; 0 without a record.
int32_t StoneHoles(uint16_t value) {
  // Index 0 means no record was found, hence the test for more than 0.
  const int at = FindEquipStoneEntry(value);
  return at > 0 ? EquipStoneTable[static_cast<size_t>(at)].HoleCount : 0;
}

// Holes punched, in two bits of the value.
int32_t ValueHoles(uint16_t value) { return (value >> 2) & 3; }

// At the limit the notice replaces both counts. A limit of 0 also lands there, since 0 holes
// already reach it.
void HolePanel(const TOzm_Form& f, int32_t holes, int32_t limit) {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(f.FHoverPicture, f.Left + 298, f.Top, true);
  const int32_t x = f.Left + 315, y = f.Top + 30;
  if (holes >= limit) {
    p.DrawText(0, x, y, 1, kAtLimit, 16, 168, 0, kPanelText, 0);
    return;
  }
  p.DrawText(0, x, y, 1, "目前该装备打洞数: " + std::to_string(holes), 16, 168, 0, kPanelText, 0);
  p.DrawText(0, x, y + 30, 1, "该装备洞数上限: " + std::to_string(limit), 16, 168, 0, kPanelText, 0);
}

}  // namespace

// Kinds 1..4 pair with the upgrade modes 37512..37515. Kind 0 matches none of them, so other items
// never pass that filter.
uint8_t GetUpgradeKind(uint16_t item) {
  switch (item) {
    case 25086: return 1;
    case 26103: return 2;
    case 22097: return 3;
    case 27176: return 4;
    default: return 0;
  }
}

// Reads the mode from FContext and the recipe's item from FPickerItem, so both must be set before
// the bag is filtered. The value plays no part, and a mode without a rule of its own accepts every
// piece.
bool TOzm_Form::EquipmentFits(uint16_t item, uint16_t, uint8_t tag) const {
  const int32_t mode = FContext;
  int limit = 0;
  if (mode == kRepairMode || Within(mode, kRemoverFirst, kRemoverLast) || mode == kRepairItem)
    return LookupItemExtra(item, limit) != 0 && limit != 0;
  // Crafting takes only the recipe's own item, and only when its tag equals the full quality
  // exactly.
  if (mode == kCraftMode) return item == FPickerItem && GetItemRecordIndex(item) != 0 && tag == FullQuality(item);
  // Mode 37407 takes pieces of class 1, and so on up to 37414 for class 8. The comparison comes
  // first because the lookup call in it fills limit.
  if (Within(mode, kPunchFirst, kPunchLast)) return LookupItemExtra(item, limit) == mode - 37406 && limit != 0;
  if (Within(mode, kUpgradeFirst, kUpgradeLast)) return GetUpgradeKind(item) == mode - 37511;
  return true;
}

// Stores the mode and recipe, chooses the handlers, gathers the fitting bag pieces as rows and
// shows the list. An unknown mode returns before any row is added. The recipe number matters only
// to PickCraftEquipment, which sends it on.
void TOzm_Form::ShowEquipmentPicker(int32_t mode, uint16_t recipeItem, int32_t recipe) {
  SetBounds(280, 140, 275, 326);
  FContext = mode;
  FPickerItem = recipeItem;
  FPickerRecipe = recipe;
  // Hover handlers count lines from 0 and pick handlers from 1, which is why the hover methods add
  // 1 before calling EntryOf.
  TRowHandler hover = [this](int32_t i) { ShowHoveredItem(i); };
  TRowHandler pick;
  if (mode == kRepairMode || mode == kRepairItem) pick = [this](int32_t r) { PickRepairTarget(r); };
  else if (mode == kCraftMode) pick = [this](int32_t r) { PickCraftEquipment(r); };
  else if (Within(mode, kPunchFirst, kPunchLast)) {
    pick = [this](int32_t r) { PickHolePunchTarget(r); };
    hover = [this](int32_t i) { DrawHolePunchInfo(i); };
  } else if (Within(mode, kRemoverFirst, kRemoverLast)) pick = [this](int32_t r) { PickGemRemovalTarget(r); };
  else if (Within(mode, kUpgradeFirst, kUpgradeLast)) pick = [this](int32_t r) { PickUpgradeTarget(r); };
  else return;
  FPicKey = "cwugon2";
  FTitle = "请选择武器装备";
  FTitleColor = 2113;
  FTitleTop = 42;
  FRowColor = kPanelText;
  FOnChoose = std::move(pick);
  FOnHover = std::move(hover);
  if (wb_Role1) {
    for (int s = 1; s <= 4; ++s) {
      const TRoleBagSection& bag = wb_Role1->Bag(s);
      for (int32_t i = 0; i < bag.Used && i < TRoleBagSection::kEntries; ++i) {
        // This break leaves only the current section; the arrays stay full, so the later sections
        // stop at their first entry too.
        if (FRowValues.size() >= kPickerEntries) break;
        const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
        if (e.Item == 0 || GetItemRecordIndex(e.Item) == 0 || !EquipmentFits(e.Item, e.Value, e.Wear)) continue;
        const std::string name = GetItemRecord(e.Item).NameText();
        // The name and the three values are added together for each piece. EntryOf relies on this:
        // row n of the list must be index n - 1 in every array.
        AddOption(name);
        FRowTexts.push_back(name);
        FRowValues.push_back(e.Item);
        FRowValues2.push_back(e.Value);
        FRowValues3.push_back(e.Wear);
      }
    }
  }
  if (FHoverPicture <= 0) FHoverPicture = WidgetPaint().PictureNo("add004");
  SetLineHeight(20);
  SetTextTop(58);
  ShowList(2);
}

void TOzm_Form::PickRepairTarget(int32_t row) {
  TPickEntry e;
  if (!EntryOf(*this, row, e)) return;
  // A piece without a record has full quality 0, so it is answered as intact and never sent.
  if (e.Tag >= FullQuality(e.Item)) {
    AddNotice("此物品良率完整,无须修复", 0);
    return;
  }
  std::string data = ByteString({0x9F, 0x39}) + Piece(e);
  // The last byte tells the two ways of repair apart: 1 for the repair mode, 2 for the repair
  // item.
  if (FContext == kRepairMode) data += '\x01';
  else if (FContext == kRepairItem) data += '\x02';
  SendRaw(data);
}

// No check of the piece is repeated here, because EquipmentFits let only full-quality copies of
// the recipe's item into the list.
void TOzm_Form::PickCraftEquipment(int32_t row) {
  TPickEntry e;
  if (!EntryOf(*this, row, e)) return;
  if (wb_MsgSender) SendCompose(*wb_MsgSender, FPickerRecipe, e.Item, e.Value, e.Tag);
}

void TOzm_Form::PickHolePunchTarget(int32_t row) {
  TPickEntry e;
  if (!EntryOf(*this, row, e)) return;
  int limit = 0;
  // Only limit is used from the lookup. If it is 0 the pick is refused, as no hole count is below
  // it.
  LookupItemExtra(e.Item, limit);
  if (StoneHoles(e.Value) >= limit) {
    AddNotice(kAtLimit, 0);
    return;
  }
  // Punching and stone removal share the leading bytes 0x31 0xBB; the byte after them is 1 for
  // punching and 2 for removal.
  SendRaw(ByteString({0x31, 0xBB}) + '\x01' + Piece(e) + WordToBytes(static_cast<uint16_t>(FContext)));
}

// The mode selects the hole: 37415 looks at Hole1, 37416 at Hole2 and 37417 at Hole3. A piece
// whose value has no stone record keeps flag 0 and is refused like one with an empty hole.
void TOzm_Form::PickGemRemovalTarget(int32_t row) {
  TPickEntry e;
  if (!EntryOf(*this, row, e) || !Within(FContext, kRemoverFirst, kRemoverLast)) return;
  const int at = FindEquipStoneEntry(e.Value);
  uint8_t flag = 0;
  if (at > 0) {
    const EquipStoneRecord& s = EquipStoneTable[static_cast<size_t>(at)];
    flag = FContext == kRemoverFirst ? s.Hole1 : FContext == kRemoverFirst + 1 ? s.Hole2 : s.Hole3;
  }
  if (flag == 0) {
    AddNotice("无法敲除，没有相对应的镶嵌石", 0);
    return;
  }
  SendRaw(ByteString({0x31, 0xBB}) + '\x02' + Piece(e) + WordToBytes(static_cast<uint16_t>(FContext)));
}

void TOzm_Form::PickUpgradeTarget(int32_t row) {
  TPickEntry e;
  if (!EntryOf(*this, row, e)) return;
  // The whole value is compared: 17 still goes out, 18 is refused.
  if (e.Value >= kUpgradeLimit) {
    AddNotice("已达上限", 0);
    return;
  }
  SendRaw(ByteString({0x31, 0xBF}) + WordToBytes(static_cast<uint16_t>(FContext)) + Piece(e));
}

// The hole class goes out as one byte before the piece. Class 0 ends the pick without a notice,
// and a piece below full quality is refused with one.
void TOzm_Form::PickSwapEquipment(int32_t row) {
  TPickEntry e;
  if (!EntryOf(*this, row, e)) return;
  int limit = 0;
  const int cls = GetEquipHoleClass(e.Item, limit);
  if (cls == 0) return;
  if (e.Tag < FullQuality(e.Item)) {
    AddNotice("完整物品方可置换", 0);
    return;
  }
  SendRaw(ByteString({0x31, 0xB9}) + static_cast<char>(cls) + Piece(e));
}

// Takes its limit from the hole class, while PickHoleEquipment takes it from the item record. Both
// count the punched holes from the value's bits, not from the stone table.
void TOzm_Form::PickHoleClassEquipment(int32_t row) {
  TPickEntry e;
  if (!EntryOf(*this, row, e)) return;
  int limit = 0;
  if (GetEquipHoleClass(e.Item, limit) == 0) return;
  if (ValueHoles(e.Value) >= limit) {
    AddNotice(kAtLimit, 0);
    return;
  }
  SendRaw(ByteString({0x31, 0xB8}) + Piece(e));
}

void TOzm_Form::PickHoleEquipment(int32_t row) {
  TPickEntry e;
  if (!EntryOf(*this, row, e)) return;
  // An item without a record has limit 0 and is refused as being at its limit.
  if (ValueHoles(e.Value) >= RecordHoleLimit(e.Item)) {
    AddNotice(kAtLimit, 0);
    return;
  }
  SendRaw(ByteString({0x9E, 0x51}) + Piece(e));
}

// Sends nothing itself. The question carries the line counted from 0 and ConfirmEnchantTarget adds
// the 1 back: row 3 travels as tag 2 and is read as row 3 again.
void TOzm_Form::PickEnchantTarget(int32_t row) {
  TPickEntry e;
  if (!EntryOf(*this, row, e) || !wb_OKCancelForm) return;
  const std::string name = GetItemRecordIndex(e.Item) != 0 ? GetItemRecord(e.Item).NameText() : std::string();
  wb_OKCancelForm->Confirm(row - 1, "确定选择「" + name + "」？",
                           [this](bool ok, int32_t tag) { ConfirmEnchantTarget(ok, tag); });
}

void TOzm_Form::ConfirmEnchantTarget(bool ok, int32_t tag) {
  TPickEntry e;
  // The entry is read from the row arrays again, so the request carries what the line holds when
  // the answer comes.
  if (!ok || !EntryOf(*this, tag + 1, e)) return;
  SendRaw(ByteString({0xA3, 0x15}) + WordToBytes(static_cast<uint16_t>(FContext)) + Piece(e));
}

void TOzm_Form::ShowHoveredItem(int32_t index) {
  if (!SessionSlot(&TItemsState::wb_ItemInfoForm)) return;
  // Skips the work while the description is already open for the same line.
  if (SessionSlot(&TItemsState::wb_ItemInfoForm)->Visible && index == FHoverIndex) return;
  TPickEntry e;
  if (!EntryOf(*this, index + 1, e)) return;
  SessionSlot(&TItemsState::wb_ItemInfoForm)->ShowItem(e.Item, e.Value, e.Tag, 210, 80, -1);
}

// Uses the same hole count and limit as PickHolePunchTarget, so the panel and the check on the
// pick agree. Change them together.
void TOzm_Form::DrawHolePunchInfo(int32_t index) {
  TPickEntry e;
  if (!EntryOf(*this, index + 1, e)) return;
  int limit = 0;
  LookupItemExtra(e.Item, limit);
  HolePanel(*this, StoneHoles(e.Value), limit);
}

void TOzm_Form::DrawHoleInfo(int32_t index) {
  TPickEntry e;
  if (!EntryOf(*this, index + 1, e)) return;
  int limit = 0;
  // Serves both kinds of hole limit: the class limit where the item has a hole class, otherwise
  // the record's.
  if (GetEquipHoleClass(e.Item, limit) == 0) limit = RecordHoleLimit(e.Item);
  HolePanel(*this, ValueHoles(e.Value), limit);
}
