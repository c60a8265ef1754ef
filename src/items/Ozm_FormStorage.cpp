// Withdrawals from the stores listed in the choice dialog: the medicine box, the
// sect's store, the strong box and the storage box. A left click takes one piece, a
// right click asks how many; the dialog stays open and its lines follow the counts.
#include <algorithm>
#include <string>

#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "items/ItemFamilyKit.h"
#include "items/ItemInfoForm.h"
#include "items/ListPopAsks.h"
#include "items/ListPopKit.h"
#include "items/ListPops.h"
#include "items/Ozm_Form.h"
#include "items/StorageLists.h"
#include "net/Commute.h"
#include "net/requests/GameHallRequests.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/RequestBytes.h"
#include "ui/MenuHandler.h"
#include "ui/TextInputForm.h"
#include "world/FeatureWindowLink.h"
#include "world/Role.h"
#include "items/ItemsState.h"

using namespace listpop;

namespace {

constexpr int kMedicineTake = 153;
constexpr int kSectItemTake = 18, kSectStoreList = 19;
// The bag may be filled to exactly this number.
constexpr int32_t kCarryLimit = 300;

// Rows count from 1. Row 0 would wrap to a huge index, so callers refuse rows below 1 first.
size_t At(int32_t row) { return static_cast<size_t>(row - 1); }

// The quantity prompt gives the lock back to the dialog and lights its lines again.
void BackToDialog(TOzm_Form& f) {
  if (wb_MenuHandler) wb_MenuHandler->SetModal(1, &f);
  f.FHoverHighlight = true;
}

// A line that held Had pieces gave Taken: it goes when emptied, else shows the rest.
void AfterWithdrawal(TOzm_Form& f, int32_t row, int32_t had, int32_t taken, const std::string& head,
                     const char* mark, std::vector<int32_t>& counts) {
  // Works from the dialog's own numbers without waiting for a reply: 5 held and 2 taken leaves 3
  // on the line, while 5 taken removes it. The return keeps row from being used once its line has
  // gone.
  if (taken >= had) {
    RemoveLine(f, row);
    return;
  }
  counts[At(row)] = had - taken;
  SetLineText(f, row, head + mark + Num(had - taken));
}

// Lets the hover handlers leave an open description alone while the pointer stays on the same
// line.
bool DescriptionShownFor(const TOzm_Form& f, int32_t index) {
  return SessionSlot(&TItemsState::wb_ItemInfoForm) && SessionSlot(&TItemsState::wb_ItemInfoForm)->Visible && index == f.FHoverIndex;
}

// The sect store keeps "item@value@tag" per line.
struct TSectItem {
  uint16_t Item = 0, Value = 0;
  uint8_t Tag = 0;
};
// Reads "28300@5@2" as item 28300, value 5, tag 2. With fewer than two '@' the result stays all
// zero, and callers take item 0 as "no item". Each part must begin with a number, because
// std::stoul throws otherwise.
TSectItem SectItemOf(const std::string& text) {
  TSectItem out;
  const size_t a = text.find('@');
  // When the first '@' is missing, b becomes npos too, so the single test below covers both cases.
  const size_t b = a == std::string::npos ? a : text.find('@', a + 1);
  if (b == std::string::npos) return out;
  out.Item = static_cast<uint16_t>(std::stoul(text.substr(0, a)));
  out.Value = static_cast<uint16_t>(std::stoul(text.substr(a + 1, b - a - 1)));
  out.Tag = static_cast<uint8_t>(std::stoul(text.substr(b + 1)));
  return out;
}

void StrongBoxWindow(int mode) { OpenStrongBoxWindow(static_cast<uint8_t>(mode)); }

// Whether the bag takes Pieces more of the record; refusals show their notice.
bool BagTakes(const TStoreListRecord& rec, int32_t pieces) {
  const Twb_Role* role = wb_Role1;
  if (!role) return false;
  const int32_t carried = role->CountItemsWithoutSection5();
  // Two refusals with different notices: a bag already above 300 stops here, while 298 carried
  // plus 3 more stops at the next test. 297 plus 3 passes.
  if (carried > kCarryLimit) {
    AddNotice("空间或负重不足", 0);
    return false;
  }
  if (carried + pieces > kCarryLimit) {
    AddNotice("空间不足", 2);
    return false;
  }
  // Held in 64 bits so that the product with pieces below does not overflow 32 bits.
  const int64_t weight = GetItemRecordIndex(rec.Item) ? GetItemRecord(rec.Item).Weight : 0;
  if (role->GetLoad() + weight * pieces > role->GetMaxLoad()) {
    AddNotice("空间或负重不足", 0);
    return false;
  }
  return true;
}

// The amount arrives as ready bytes because its width differs: PickStorageOne passes a single byte
// 01, PickStorageCount a number packed by U16. The size byte comes from the session's StorageSize.
void SendStorageTake(uint8_t size, const TStoreListRecord& rec, const std::string& amount) {
  if (!wb_Commute) return;
  wb_Commute->SendMsg(std::string{'\x31', '\x78'} + static_cast<char>(size) + wb_req::U16(rec.Item) + wb_req::U16(rec.Value) +
                      static_cast<char>(rec.Tag) + amount);
}

const TStoreListRecord* StorageRecordOfLine(const TOzm_Form& f, int32_t row) {
  if (row < 1 || At(row) >= f.FRowValues2.size()) return nullptr;
  // The line holds a record number counted from 1, not an index: number 4 is table[3]. The pointer
  // returned leads into the session's table, so a callback that runs later should look the record
  // up again, as PickStorageCount does.
  const int32_t rec = f.FRowValues2[At(row)];
  const auto& table = SessionValue(&TItemsState::wb_StoreTables).Storage;
  return rec >= 1 && static_cast<size_t>(rec) <= table.size() ? &table[static_cast<size_t>(rec - 1)] : nullptr;
}

}  // namespace

// ---- Medicine box ----

void TOzm_Form::PickMedicineBoxAction(int32_t row) {
  if (row == 1) {
    itemkit::OpenHeadquartersItemForm(3);
    return;
  }
  // Any row other than 1 gets here. The chest is tested first so that an empty one gives a notice
  // instead of an empty list.
  if (!wb_Role1 || wb_Role1->ChestIsEmpty()) {
    AddNotice("药箱是空的", 0);
    return;
  }
  BuildOzmListPop(255, 103, {});
}

void TOzm_Form::TakeMedicine(int32_t row) {
  if (row < 1 || At(row) >= FRowValues.size() || At(row) >= FRowValues2.size() || !wb_Role1) return;
  const auto item = static_cast<uint16_t>(FRowValues[At(row)]);
  // Asks the role's chest as it is now; the number on the line may be older.
  if (wb_Role1->GetChestItemCount(item) <= 0) return;
  const int32_t had = FRowValues2[At(row)];
  if (wb_MsgSender) SendGameHallMsg(*wb_MsgSender, kMedicineTake, wb_req::U16(item) + wb_req::U16(1));
  // The line is changed right after sending. FRowValues2 holds the counts in this list, so it is
  // the one passed on; with 1 piece left the line goes.
  AfterWithdrawal(*this, row, had, 1, Pad("%-12s", ItemName(item)), "x ", FRowValues2);
}

void TOzm_Form::AskMedicineCount(int32_t row) {
  if (row < 1 || At(row) >= FRowValues.size() || At(row) >= FRowValues2.size() || !wb_TextInputForm) return;
  // The lines stay unlit while the prompt is open; BackToDialog lights them again whatever the
  // answer.
  FHoverHighlight = false;
  const auto item = static_cast<uint16_t>(FRowValues[At(row)]);
  const int32_t had = FRowValues2[At(row)];
  // The count captured above serves only the prompt's text. The answer reads it again, since
  // single withdrawals change it.
  wb_TextInputForm->AskNumber(
      "请输入要提领「" + ItemName(item) + "」的数量" + "(1.." + Num(had) + ")", 65535, [this, item](bool ok, int32_t n) {
        BackToDialog(*this);
        // The line may have moved or gone while the prompt was open.
        const int32_t line = FPicked;
        // FPicked is taken as the line at the time of the answer and must still hold the same
        // item; otherwise the request is dropped without a notice.
        if (!ok || n <= 0 || line < 1 || At(line) >= FRowValues.size() || FRowValues[At(line)] != item) return;
        if (!wb_Role1 || wb_Role1->GetChestItemCount(item) <= 0) return;
        const int32_t had = FRowValues2[At(line)];
        // Too large a number is lowered rather than refused: 50 asked with 20 on the line sends 20
        // and removes the line.
        n = std::min(n, had);
        if (wb_MsgSender) SendGameHallMsg(*wb_MsgSender, kMedicineTake, wb_req::U16(item) + wb_req::U16(n));
        AfterWithdrawal(*this, line, had, n, Pad("%-12s", ItemName(item)), "X", FRowValues2);
      });
}

void TOzm_Form::ShowRowItemInfoB(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= FRowValues.size() || !SessionSlot(&TItemsState::wb_ItemInfoForm)) return;
  if (DescriptionShownFor(*this, index)) return;
  const auto item = static_cast<uint16_t>(FRowValues[static_cast<size_t>(index)]);
  // This list carries no wear, so the description shows the record's FullValue, or 0 for an item
  // without a record, and a value of 0.
  const uint8_t tag = GetItemRecordIndex(item) ? GetItemRecord(item).FullValue : 0;
  SessionSlot(&TItemsState::wb_ItemInfoForm)->ShowItem(item, 0, tag, Left + 440, Top + 200, -1);
}

// The row's item, with the entry's value and wear where the list keeps them.
void TOzm_Form::ShowRowItemInfo(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= FRowValues.size() || !SessionSlot(&TItemsState::wb_ItemInfoForm)) return;
  if (DescriptionShownFor(*this, index)) return;
  const size_t i = static_cast<size_t>(index);
  const auto item = static_cast<uint16_t>(FRowValues[i]);
  // The second and third lists may be shorter than the first: a missing value counts as 0 and a
  // missing wear as the item's FullValue.
  const auto value = static_cast<uint16_t>(i < FRowValues2.size() ? FRowValues2[i] : 0);
  const uint8_t full = GetItemRecordIndex(item) ? GetItemRecord(item).FullValue : 0;
  const auto tag = static_cast<uint8_t>(i < FRowValues3.size() ? FRowValues3[i] : full);
  SessionSlot(&TItemsState::wb_ItemInfoForm)->ShowItem(item, value, tag, Left + 440, Top + 200, -1);
}

// ---- Sect store ----

void TOzm_Form::PickSectStoreAction(int32_t row) {
  if (row == 1) {
    itemkit::OpenHeadquartersItemForm(4);
    return;
  }
  if (wb_MsgSender) SendFactionMsg(*wb_MsgSender, kSectStoreList, {});
}

void TOzm_Form::TakeSectItem(int32_t row) {
  if (row < 1 || At(row) >= FRowTexts.size() || At(row) >= FRowValues.size()) return;
  // In this list FRowTexts holds the keys that SectItemOf reads, and FRowValues the counts, where
  // the medicine list keeps its counts in FRowValues2.
  const TSectItem s = SectItemOf(FRowTexts[At(row)]);
  if (s.Item == 0) return;
  const int32_t had = FRowValues[At(row)];
  if (wb_MsgSender)
    SendFactionMsg(*wb_MsgSender, kSectItemTake, wb_req::U16(s.Item) + wb_req::U16(s.Value) + static_cast<char>(s.Tag) + wb_req::U16(1));
  AfterWithdrawal(*this, row, had, 1, Pad("%-20s", ItemName(s.Item)), "x ", FRowValues);
}

void TOzm_Form::AskSectItemCount(int32_t row) {
  if (row < 1 || At(row) >= FRowTexts.size() || At(row) >= FRowValues.size() || !wb_TextInputForm) return;
  FHoverHighlight = false;
  // The whole key is copied so that the answer can recognise the line again.
  const std::string key = FRowTexts[At(row)];
  const TSectItem s = SectItemOf(key);
  const int32_t had = FRowValues[At(row)];
  wb_TextInputForm->AskNumber(
      "请输入要提领「" + ItemName(s.Item) + "」的数量" + "(1.." + Num(had) + ")", 65535, [this, key, s](bool ok, int32_t n) {
        BackToDialog(*this);
        const int32_t line = FPicked;
        // Comparing the whole key, not just the item, keeps apart two lines of the same item with
        // different value or tag. Item 0, from a key that could not be split, sends nothing.
        if (!ok || n <= 0 || s.Item == 0 || line < 1 || At(line) >= FRowTexts.size() || FRowTexts[At(line)] != key)
          return;
        const int32_t had = FRowValues[At(line)];
        // As with the medicine, a number above the count is lowered to it.
        n = std::min(n, had);
        if (wb_MsgSender)
          SendFactionMsg(*wb_MsgSender, kSectItemTake, wb_req::U16(s.Item) + wb_req::U16(s.Value) + static_cast<char>(s.Tag) + wb_req::U16(n));
        AfterWithdrawal(*this, line, had, n, Pad("%-20s", ItemName(s.Item)), "X", FRowValues);
      });
}

void TOzm_Form::ShowRowItemInfoAt(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= FRowTexts.size() || !SessionSlot(&TItemsState::wb_ItemInfoForm)) return;
  if (DescriptionShownFor(*this, index)) return;
  const TSectItem s = SectItemOf(FRowTexts[static_cast<size_t>(index)]);
  if (s.Item == 0) return;
  // Shown at a fixed place, while the other hover handlers place the description relative to the
  // dialog.
  SessionSlot(&TItemsState::wb_ItemInfoForm)->ShowItem(s.Item, s.Value, s.Tag, 210, 80, -1);
}

// ---- Strong box ----

void TOzm_Form::PickStrongBoxItem(int32_t row) {
  if (row < 1 || At(row) >= FRowValues2.size()) return;
  // Stores the record number, counted from 1, before the window opens. Nothing is sent from here.
  SessionValue(&TItemsState::wb_StoreTables).StrongBoxPick = FRowValues2[At(row)];
  FHoverHighlight = false;
  StrongBoxWindow(1);
}

void TOzm_Form::AskStrongBoxCount(int32_t row) {
  if (row < 1 || At(row) >= FRowValues2.size() || !wb_TextInputForm) return;
  const int32_t rec = FRowValues2[At(row)];
  // The record number is checked against the fixed table size before it is used as an index below.
  if (rec < 1 || static_cast<size_t>(rec) > TStoreTables::kStrongBoxRecords) return;
  SessionValue(&TItemsState::wb_StoreTables).StrongBoxPick = rec;
  FHoverHighlight = false;
  const TStoreListRecord& r = SessionValue(&TItemsState::wb_StoreTables).StrongBox[static_cast<size_t>(rec - 1)];
  wb_TextInputForm->AskNumber("您将提领" + r.Name + "  请输入数量 1.." + Num(r.Count), r.Count,
                              [this, rec](bool ok, int32_t n) {
                                // Stored before the answer is examined, so it changes on Cancel
                                // too.
                                SessionValue(&TItemsState::wb_StoreTables).StrongBoxQuantity = n;
                                const TStoreListRecord& r = SessionValue(&TItemsState::wb_StoreTables).StrongBox[static_cast<size_t>(rec - 1)];
                                // 0 and -1 are handled like Cancel and return to the dialog
                                // without a notice.
                                if (!ok || n == 0 || n == -1) {
                                  BackToDialog(*this);
                                } else if (n > r.Count) {
                                  AddNotice("您没有那么多 " + r.Name + " 请重新输入", 0);
                                  BackToDialog(*this);
                                } else {
                                  // The dialog does not get the lock or its highlighting back on
                                  // this path, because the strong box window opens next.
                                  StrongBoxWindow(2);
                                }
                              });
}

void TOzm_Form::HoverStoreItem(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= FRowValues.size() || !SessionSlot(&TItemsState::wb_ItemInfoForm)) return;
  if (DescriptionShownFor(*this, index)) return;
  const auto item = static_cast<uint16_t>(FRowValues[static_cast<size_t>(index)]);
  // The title decides which list is on show, so these texts must equal the titles set when the
  // lists are built. Under these three the item's FullValue is used; under any other title, value
  // and tag come from the strong box table.
  if (FTitle == "物流中心所有物品" || FTitle == "请选择欲存放物品" || FTitle == "请选择欲提领物品") {
    const uint8_t tag = GetItemRecordIndex(item) ? GetItemRecord(item).FullValue : 0;
    SessionSlot(&TItemsState::wb_ItemInfoForm)->ShowItem(item, 0, tag, Left - 100, Top, -1);
    return;
  }
  const auto& box = SessionValue(&TItemsState::wb_StoreTables).StrongBox;
  const TStoreListRecord& r = box[std::min(static_cast<size_t>(index), box.size() - 1)];
  SessionSlot(&TItemsState::wb_ItemInfoForm)->ShowItem(item, r.Value, r.Tag, Left - 100, Top, -1);
}

// ---- Storage box ----

void TOzm_Form::PickStorageOne(int32_t row) {
  FHoverHighlight = true;
  const TStoreListRecord* rec = StorageRecordOfLine(*this, row);
  // BagTakes stands last because it shows notices: a line without a record, or with none left,
  // ends silently before it.
  if (!rec || rec->Count == 0 || !BagTakes(*rec, 1)) return;
  SessionValue(&TItemsState::wb_StoreTables).StoragePick = FRowValues2[At(row)];
  // Unlike the medicine and sect lists, the line's count is not changed here after sending.
  SendStorageTake(SessionValue(&TItemsState::wb_StoreTables).StorageSize, *rec, std::string(1, '\x01'));
}

void TOzm_Form::PickStorageCount(int32_t row) {
  const TStoreListRecord* rec = StorageRecordOfLine(*this, row);
  if (!rec || !wb_TextInputForm) return;
  const int32_t number = FRowValues2[At(row)];
  SessionValue(&TItemsState::wb_StoreTables).StoragePick = number;
  std::string name = rec->Name;
  // Shortens only the prompt's copy of the name; the record keeps its own.
  if (name.size() > 28) name.resize(28);
  FHoverHighlight = false;
  wb_TextInputForm->AskNumber("您将提领" + name + "  请输入数量 1.." + Num(rec->Count), rec->Count,
                              [this, number](bool ok, int32_t n) {
                                FHoverHighlight = true;
                                const auto& table = SessionValue(&TItemsState::wb_StoreTables).Storage;
                                // The table is measured again in case it has become shorter. The
                                // lower bound needs no test, as StorageRecordOfLine accepted only
                                // numbers from 1.
                                if (static_cast<size_t>(number) > table.size()) return;
                                const TStoreListRecord& r = table[static_cast<size_t>(number - 1)];
                                // The room checks come first, whatever the answer.
                                if (!BagTakes(r, n)) return;
                                // Reached only when the bag has room, so a refusal above leaves
                                // the earlier quantity in place.
                                SessionValue(&TItemsState::wb_StoreTables).StorageQuantity = n;
                                if (!ok || n == 0 || n == -1) {
                                  if (wb_MenuHandler) wb_MenuHandler->SetModal(1, this);
                                } else if (n > r.Count) {
                                  AddNotice("您没有那么多 " + r.Name + " 请重新输入", 0);
                                  if (wb_MenuHandler) wb_MenuHandler->SetModal(1, this);
                                } else {
                                  // The amount is packed by U16 here, even when it is 1.
                                  SendStorageTake(SessionValue(&TItemsState::wb_StoreTables).StorageSize, r, wb_req::U16(n));
                                }
                              });
}

void TOzm_Form::ShowStorageItem(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= FRowValues.size() || !SessionSlot(&TItemsState::wb_ItemInfoForm)) return;
  if (DescriptionShownFor(*this, index)) return;
  // Hover indexes count from 0 and StorageRecordOfLine expects rows from 1, so index 0 is asked
  // for as row 1.
  const TStoreListRecord* rec = StorageRecordOfLine(*this, index + 1);
  if (!rec) return;
  // The item comes from the line, its value and tag from the storage record.
  SessionSlot(&TItemsState::wb_ItemInfoForm)->ShowItem(static_cast<uint16_t>(FRowValues[static_cast<size_t>(index)]), rec->Value, rec->Tag,
                            Left - 100, Top, -1);
}
