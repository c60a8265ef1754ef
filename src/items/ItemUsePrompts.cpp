// The text prompts of the seeking, hunting and wishing items, the two guardian deity
// lists and the ancient weapon's attribute list.
#include "items/ItemUsePrompts.h"

#include <algorithm>
#include <string>

#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "items/ItemUseChecks.h"
#include "items/ListPopAsks.h"
#include "items/ListPopKit.h"
#include "items/Ozm_Form.h"
#include "items/WeaponAttributeText.h"
#include "net/requests/MallRequests.h"
#include "net/requests/OtherRequests.h"
#include "net/requests/SeaRequests.h"
#include "net/requests/ServiceRequests.h"
#include "platform/SysUtils.h"
#include "text/TrimSpaces.h"
#include "ui/Cursor.h"
#include "ui/Editor.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/CommandState.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"

namespace itemprompts {

namespace {

constexpr uint16_t kSeekItem = 48021;
constexpr uint16_t kDevotionItem = 37284;
constexpr uint16_t kLevelItem = 37338;
constexpr uint16_t kWeaponAttributeItem = 44097;
constexpr int32_t kWishCursor = 58;
constexpr uint8_t kTopLevel = 10;

const char* const kDeityNames[] = {"二郎神", "水  神", "哪  咤", "雷震子", "花  神", "土地公"};

// The length constructor keeps a zero byte, which a conversion from a C string would drop.
std::string U8(uint32_t v) { return std::string(1, static_cast<char>(v & 0xFF)); }
// Low byte first: 37284 is 0x91A4 and goes out as A4 91. U32 builds on this, so its four bytes
// follow the same order.
std::string U16(uint32_t v) { return U8(v) + U8(v >> 8); }
std::string U32(uint32_t v) { return U16(v) + U16(v >> 16); }

// Does nothing while the form or its editor is absent. The form is shared, so a limit set for one
// prompt remains until another call changes it.
void SetPromptLimit(int32_t Limit) {
  if (wb_TextInputForm && wb_TextInputForm->Editor) wb_TextInputForm->Editor->SetMaxLength(Limit);
}

// The deity list of either item: the occupied slots, with devotion out of 100 or
// level out of 10.
void ListDeities(TOzm_Form& f, bool Devotion) {
  // An open list keeps its rows.
  if (f.FShown) return;
  f.SetBounds(290, 115, 274, 184);
  f.FPicKey = "cwugon1";
  f.FTitleTop = 35;
  f.FSubTitleTop = 64;
  f.FTitleColor = 31;
  f.FSubTitleColor = 0xF800;
  f.FRowColor = 2113;
  f.FSubTitleLeft = 64;
  f.FRowLeft = 72;
  f.FTitle = "请选择守护神";
  f.FSubTitle = Devotion ? " 守护神    虔诚度" : " 守护神    等级";
  // Empty slots and kinds outside 1 to 6 are skipped; the kind test also guards the index into
  // kDeityNames.
  for (int slot = 1; slot <= 2; ++slot) {
    TUiDeity d;
    if (!list_pop::GuardianDeity(slot, d) || d.Kind < 1 || d.Kind > 6) continue;
    const std::string name = kDeityNames[d.Kind - 1];
    f.AddOption(name + "    " + (Devotion ? std::to_string(d.Devotion) + "/100" : std::to_string(d.Level) + "/10"));
    // Row numbers and slots can differ: with slot 1 empty, row 1 is slot 2. The slot is therefore
    // kept beside the row, and RowSlot reads it back.
    f.FRowValues.push_back(slot);
  }
  // The handler holds a reference to the form, so the form must outlive it.
  if (Devotion) f.FOnChoose = [&f](int32_t i) { PickDeityDevotion(f, i); };
  else f.FOnChoose = [&f](int32_t i) { PickDeityLevel(f, i); };
  f.SetTextTop(93);
  f.SetLineHeight(25);
  f.ShowList(1);
}

// The slot of row Index, 0 for a row outside the list.
int RowSlot(const TOzm_Form& f, int32_t Index) {
  // Rows are counted from 1. Since 0 is never a slot, the callers can use it to mean no choice.
  if (Index < 1 || static_cast<size_t>(Index) > f.FRowValues.size()) return 0;
  return f.FRowValues[static_cast<size_t>(Index - 1)];
}

// Five bytes in all: for item 37284 and slot 2 they are 31 AC A4 91 02.
void SendOffering(uint16_t Item, int Slot) {
  if (wb_MsgSender)
    SendRawMsg(*wb_MsgSender, std::string{'\x31', '\xAC'} + U16(Item) + U8(static_cast<uint32_t>(Slot)));
}

}  // namespace

// Looks the typed name up among the known players and asks for the search by player id. The same
// pending tag goes into the request and into the bag removal, so both refer to the same entry;
// without a command state it is 0.
void SeekPlayerEntered(bool Ok, const std::string& Name) {
  if (!Ok) return;
  const Twb_Player* p = wb_PlayerManager ? wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfName(Name)) : nullptr;
  if (!p) {
    AddNotice("此人目前不在线上", 0);
    return;
  }
  const uint8_t tag = wb_CommandState ? wb_CommandState->FPendingItemTag : 0;
  if (wb_MsgSender) SendExtraMsg(*wb_MsgSender, 14, U32(static_cast<uint32_t>(p->FId)) + U8(tag));
  if (wb_Role1) wb_Role1->RemoveBagItem(kSeekItem, 0, 0, tag);
}

// The own name ends the prompt without a notice. The item stays in the bag here; the request only
// names it.
void HuntPlayerEntered(bool Ok, const std::string& Name) {
  if (!Ok || !wb_Role1) return;
  if (Name == wb_Role1->GetName()) return;
  const Twb_Player* found = nullptr;
  // Walks the player table up to FTop, skipping empty places, and stops at the first exact match.
  if (wb_PlayerManager)
    for (int32_t i = 0; i < wb_PlayerManager->FTop && !found; ++i) {
      const Twb_Player* p = wb_PlayerManager->GetByIndex(i);
      if (p && p->GetName() == Name) found = p;
    }
  if (!found) {
    AddNotice(Name + "不在线上...", 0);
    return;
  }
  // FHuntItem must have been filled before the prompt was opened; item, value and tag are taken
  // from it as they stand.
  const Twb_Role::TPendingItem& h = wb_Role1->FHuntItem;
  if (wb_MsgSender)
    SendServiceMsg(*wb_MsgSender, 0x57,
                   U32(static_cast<uint32_t>(found->FId)) + U16(h.Item) + U16(h.Value) + U8(h.Tag));
}

// Sends nothing itself. The accepted text is parked in the command state and the cursor is
// switched, so the wish is completed by a later step that reads FPendingText.
void WishEntered(bool Ok, const std::string& Text) {
  if (!Ok) {
    SetPromptLimit(kPromptLimit);
    return;
  }
  if (Text.empty() || TrimSpaces(Text).empty()) return;
  // Cut here as well as by the editor's limit, so the stored text never exceeds kWishLimit bytes.
  if (wb_CommandState) wb_CommandState->FPendingText = Text.substr(0, kWishLimit);
  if (wb_Cursor) {
    // 0xFF means that no short-cut slot is attached to the cursor; any other value names the slot
    // to be emptied.
    if (wb_Cursor->ShortcutSlot != 0xFF && wb_Role1) wb_Role1->ClearShortcutItem(wb_Cursor->ShortcutSlot);
    // The cursor file is loaded under its number before SetKind selects that number.
    Twb_Cursor::LoadCursorFile(kWishCursor, "cursor\\Cur62_02.ani");
    wb_Cursor->SetKind(kWishCursor);
    wb_Cursor->SetClickAction(nullptr);
  }
  SetPromptLimit(kPromptLimit);
}

void ListDeityDevotion(TOzm_Form& Dialog) { ListDeities(Dialog, true); }
void ListDeityLevel(TOzm_Form& Dialog) { ListDeities(Dialog, false); }

void PickDeityDevotion(const TOzm_Form& Dialog, int32_t Index) {
  const int slot = RowSlot(Dialog, Index);
  if (slot != 0) SendOffering(kDevotionItem, slot);
}

void PickDeityLevel(const TOzm_Form& Dialog, int32_t Index) {
  const int slot = RowSlot(Dialog, Index);
  if (slot == 0) return;
  TUiDeity d;
  // The level is read again at the moment of choice, not taken from the row's text, which may have
  // been built earlier.
  list_pop::GuardianDeity(slot, d);
  if (d.Level >= kTopLevel) {
    AddNotice("守护神等级已达上限", 0);
    return;
  }
  SendOffering(kLevelItem, slot);
}

// Choice 1 stands for the record's A pair and 2 for its B pair, matching the row order of
// ShowWeaponAttributeList. A refusal returns before CloseList, so the list stays open and the
// other attribute can still be chosen.
void PickWeaponAttribute(TOzm_Form& Dialog, int32_t Choice) {
  if (Choice != 1 && Choice != 2) return;
  const uint16_t value = wb_Role1 ? wb_Role1->FEquip[5].Value : 0;
  const auto& records = AttrWeaponTables().Weapons;
  // Matches on the weapon's value alone, unlike WeaponInFirstTable, which compares the item number
  // too.
  const auto rec = std::find_if(records.begin(), records.end(),
                                [value](const TAttrWeaponRecord& r) { return r.Value == value; });
  std::string request = std::string{'\x31', '\x72'} + U16(value) + U16(kWeaponAttributeItem);
  if (rec != records.end()) {
    const uint8_t kind = Choice == 1 ? rec->KindA : rec->KindB;
    const uint8_t level = Choice == 1 ? rec->LevelA : rec->LevelB;
    // Level 0 marks an attribute not yet set, so there is nothing to raise; levels 1 to 9 go
    // through and 10 is the top.
    if (level == 0) {
      AddNotice("尚未设定武器属性", 0);
      return;
    }
    if (level >= kTopLevel) {
      AddNotice("该属性等级已达上限", 0);
      return;
    }
    request += U8(kind);
  }
  if (wb_MsgSender) SendRawMsg(*wb_MsgSender, request);
  Dialog.CloseList();
}

void ShowWeaponAttributeList() {
  if (!wb_Role1) return;
  // The value is captured when the list is asked for. PickWeaponAttribute reads the worn weapon
  // again, so a weapon changed in between is judged by its own record.
  const uint16_t key = wb_Role1->FEquip[5].Value;
  listpop::Build("the ancient weapon's attributes from the item bar", [key](TOzm_Form& dialog) {
    TOzm_Form& f = listpop::Begin(dialog, listpop::TLook{"add005", 280, 120, 238, 130}, "上古武器属性", false, 25,
                                  2113, 31);
    const auto& records = AttrWeaponTables().Weapons;
    for (size_t k = 0; k < records.size(); ++k) {
      if (records[k].Value != key) continue;
      // The text function counts records from 1, hence k + 1. Stopping at the first match keeps
      // the list at two rows, which is what gives choices 1 and 2 their meaning.
      f.AddOption(GetWeaponAttributeText2(static_cast<int>(k + 1), 1));
      f.AddOption(GetWeaponAttributeText2(static_cast<int>(k + 1), 2));
      break;
    }
    f.FOnChoose = [&f](int32_t choice) { PickWeaponAttribute(f, choice); };
    // The single panel lays its rows out when shown; this list then takes its own
    // spacing and stays open after a choice.
    f.ShowList(1);
    f.FCloseOnChoose = false;
    f.SetLineHeight(39);
    f.SetTextTop(76);
  });
}

// Index is the entry's position within bag section 3, handed through the confirmation as its tag.
// The role is tested again because it may be gone by the time the player answers.
void UseManualConfirmed(bool Ok, int32_t Index) {
  if (Ok && wb_Role1) wb_Role1->UseBagItem(3, Index, 0);
}

void UseRestoreDollConfirmed(bool Ok, int32_t Index) { UseManualConfirmed(Ok, Index); }

void PickDoubling(const TOzm_Form& Dialog, int32_t Index) {
  if (Index < 1 || static_cast<size_t>(Index) > Dialog.FRowValues.size() || !wb_OKCancelForm) return;
  // Copied out of the row and captured by value, so the answer concerns the item that was shown
  // even if the list changes while the question is open.
  const auto item = static_cast<uint16_t>(Dialog.FRowValues[static_cast<size_t>(Index - 1)]);
  // Record index 0 stands for an unknown item; the question then shows empty brackets.
  const std::string name = GetItemRecordIndex(item) != 0 ? GetItemRecord(item).NameText() : std::string();
  wb_OKCancelForm->Confirm(Index, "确定要加倍吗?(" + name + ")", [item](bool Ok, int32_t) {
    if (Ok && wb_MsgSender) SendServiceMsg(*wb_MsgSender, 0x4F, U16(item));
  });
}

void PickGift(const TOzm_Form& Dialog, int32_t Index) {
  // For Index 0 this wraps to a huge number, which is harmless because Index < 1 is tested before
  // row is used.
  const auto row = static_cast<size_t>(Index - 1);
  // A row is spread over three parallel lists, so all three must reach it before any of them is
  // read.
  if (Index < 1 || row >= Dialog.FRowValues.size() || row >= Dialog.FRowValues2.size() ||
      row >= Dialog.FRowValues3.size())
    return;
  const auto value = static_cast<uint32_t>(Dialog.FRowValues2[row]);
  // A row holding 1000 is not sent; choosing it has no effect.
  if (value == 1000) return;
  // The request is the character 6, then two bytes from the first list, two from the second and
  // one from the third, six bytes together.
  if (wb_MsgSender)
    SendMallMsg(*wb_MsgSender, "6" + U16(static_cast<uint32_t>(Dialog.FRowValues[row])) + U16(value) +
                U8(static_cast<uint32_t>(Dialog.FRowValues3[row])));
}

// Starts the wait for a row's tip by noting the row and the time. Staying on the same row does not
// restart the clock, and while a tip is pending a move to another row is ignored until FTipPending
// is cleared elsewhere.
void NoteGiftHover(TOzm_Form& Dialog, int32_t Index, uint32_t Now) {
  if (Index == -1) return;
  if ((Dialog.FTipIndex != -1 && Dialog.FTipIndex == Index) || Dialog.FTipPending) return;
  Dialog.FTipIndex = Index;
  Dialog.FTipTime = Now;
  Dialog.FTipPending = true;
}

}  // namespace itemprompts
