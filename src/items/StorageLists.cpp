/*
 * Turns the store entries sent by the server into two tables kept in the session, shows them in
 * the shared choice dialog and books withdrawals against them. ReadStoreEntries decodes a payload,
 * and a Show function then fills its table and builds the lines. When pieces come out, the
 * matching Taken function puts them in the bag and lowers the record named by the pick held in the
 * same tables. Picks are record numbers, not line numbers, and LineOfRecord translates between the
 * two. A list therefore has to be shown before its withdrawals can be booked correctly.
 */
#include "items/StorageLists.h"

#include <algorithm>

#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "items/ListPopKit.h"
#include "items/Ozm_Form.h"
#include "net/PayloadReader.h"
#include "ui/ScrollBar.h"
#include "world/Role.h"
#include "items/ItemsState.h"

using namespace listpop;

namespace {

constexpr TLook kStoreLook{"get003", 280, 85, 324, 382};
constexpr uint16_t kStoreTitleColour = 1397, kStoreRowColour = 65535;

// The bag takes the pieces one call at a time: a Count of 3 makes three calls with the same item,
// value and tag. Without an own character nothing is added.
void AddPieces(const TStoreEntry& e) {
  if (!wb_Role1) return;
  for (uint16_t i = 0; i < e.Count; ++i) wb_Role1->AddBagItem(e.Item, e.Value, 0, e.Tag);
}

TStoreListRecord RecordOf(const TStoreEntry& e) { return {e, StoreItemName(e.Item)}; }

std::string KindsHeading(int32_t kinds) { return "目前已存放" + Num(kinds) + "种物品"; }

}  // namespace

// The 7 bytes are 2 + 2 + 1 + 2, read in wire order, so the order of these reads must not change.
// A rest of 16 bytes gives two entries and leaves 2 bytes unread.
std::vector<TStoreEntry> ReadStoreEntries(TPayloadReader& r) {
  std::vector<TStoreEntry> out;
  while (r.Has(7)) {
    TStoreEntry e;
    e.Item = r.U16("the item");
    e.Value = r.U16("the value");
    e.Tag = r.U8("the tag");
    e.Count = r.U16("the count");
    out.push_back(e);
  }
  return out;
}

std::string StoreItemName(uint16_t Item) {
  if (GetItemRecordIndex(Item) == 0) return {};
  std::string name = GetItemRecord(Item).NameText();
  if (name.size() > TStoreTables::kNameBytes) name.resize(TStoreTables::kNameBytes);
  return name;
}

// A name has at most 20 bytes, so padding to 24 keeps at least four blanks before the count.
std::string StoreLine(const TStoreListRecord& Record) { return Pad("%-24s", Record.Name) + "x " + Num(Record.Count); }

int32_t LineOfRecord(const TOzm_Form& Form, int32_t Record) {
  for (size_t i = 0; i < Form.FRowValues2.size() && i < Form.FRows.size(); ++i)
    if (Form.FRowValues2[i] == Record) return static_cast<int32_t>(i + 1);
  return 0;
}

void SetLineText(TOzm_Form& Form, int32_t Line, const std::string& Text) {
  if (Line < 1 || static_cast<size_t>(Line) > Form.FRows.size()) return;
  TOzm_Form::TRow& row = Form.FRows[static_cast<size_t>(Line - 1)];
  row.Text = Text;
  row.Length = static_cast<int32_t>(Text.size());
}

void RemoveLine(TOzm_Form& Form, int32_t Line) {
  if (Line < 1 || static_cast<size_t>(Line) > Form.FRows.size()) return;
  const auto at = static_cast<size_t>(Line - 1);
  Form.FRows.erase(Form.FRows.begin() + static_cast<std::ptrdiff_t>(at));
  // These lists run parallel to FRows, so the same position must leave each of them or later lines
  // would point to the wrong record. A list too short to hold the position is left alone.
  for (std::vector<int32_t>* list : {&Form.FRowValues, &Form.FRowValues2, &Form.FRowValues3})
    if (at < list->size()) list->erase(list->begin() + static_cast<std::ptrdiff_t>(at));
  if (at < Form.FRowTexts.size()) Form.FRowTexts.erase(Form.FRowTexts.begin() + static_cast<std::ptrdiff_t>(at));
  Twb_ScrollBar* bar = Form.ScrollBar;
  if (!bar || Form.FMode != 2) return;
  const auto rows = static_cast<int32_t>(Form.FRows.size());
  // The view moves up one line but stays within the new range. With 20 rows left, a page of 16 and
  // position 7, last is 4 and top becomes 4.
  const int32_t top = std::max(bar->Position - 1, 0);
  Form.FShownRows = std::min(rows, Form.FPageRows);
  const int32_t last = std::max(rows - Form.FPageRows, 0);
  bar->SetParams(0, last, std::min(top, last));
}

// Records keep their place even when they have no pieces: counts of 4, 0 and 2 give two lines,
// which carry record numbers 1 and 3. Entries beyond the table's 5,000 records are ignored.
void ShowStrongBoxList(const std::vector<TStoreEntry>& Entries) {
  TStoreTables& t = SessionValue(&TItemsState::wb_StoreTables);
  const size_t n = std::min(Entries.size(), TStoreTables::kStrongBoxRecords);
  for (size_t i = 0; i < n; ++i) t.StrongBox[i] = RecordOf(Entries[i]);
  Build("strong box", [&](TOzm_Form& f) {
    Begin(f, kStoreLook, "请选择欲提领物品", true, 45, kStoreTitleColour, kStoreRowColour);
    f.FTitleTop = 18;
    // The dialog stays open after a pick; StrongBoxTaken closes it once the withdrawal is booked.
    f.FCloseOnChoose = false;
    f.FCloseOnRightChoose = false;
    f.FOnChoose = [&f](int32_t row) { f.PickStrongBoxItem(row); };
    f.FOnRightChoose = [&f](int32_t row) { f.AskStrongBoxCount(row); };
    f.FOnHover = [&f](int32_t index) { f.HoverStoreItem(index); };
    for (size_t i = 0; i < n; ++i) {
      const TStoreListRecord& rec = t.StrongBox[i];
      if (rec.Count == 0) continue;
      f.AddOption(StoreLine(rec));
      f.FRowValues.push_back(rec.Item);
      f.FRowValues2.push_back(static_cast<int32_t>(i + 1));
    }
    f.ShowList(2);
  });
}

// The bag is filled first, whatever the pick. A pick out of range, or a count above what the
// record holds, then ends the work with the table unchanged and the list still open.
void StrongBoxTaken(const std::vector<TStoreEntry>& Entries) {
  for (const TStoreEntry& e : Entries) AddPieces(e);
  TStoreTables& t = SessionValue(&TItemsState::wb_StoreTables);
  const int32_t pick = t.StrongBoxPick;
  if (pick < 1 || static_cast<size_t>(pick) > TStoreTables::kStrongBoxRecords) return;
  TStoreListRecord& rec = t.StrongBox[static_cast<size_t>(pick - 1)];
  const int32_t taken = Entries.empty() ? 0 : Entries.back().Count;
  if (taken > rec.Count) return;
  rec.Count = static_cast<uint16_t>(rec.Count - taken);
  TOzm_Form* f = wb_OzmForm;
  if (rec.Count > 0) {
    if (f) SetLineText(*f, LineOfRecord(*f, pick), StoreLine(rec));
  } else {
    // The record is blanked in place and not erased, so the numbers of the records after it stay
    // valid.
    rec = TStoreListRecord{};
  }
  if (f) f->CloseList();
}

void ShowStorageList(uint8_t Size, const std::vector<TStoreEntry>& Entries) {
  static constexpr const char* kCaptions[3] = {"小型置物箱", "大型置物箱", "特大型置物箱"};
  if (Size > 2) return;
  TStoreTables& t = SessionValue(&TItemsState::wb_StoreTables);
  t.Storage.clear();
  t.StorageSize = Size;
  // Entries past the limit of 100 are dropped in order of arrival, before sorting has a say: a
  // late entry with a low item number is still left out.
  for (const TStoreEntry& e : Entries) {
    if (t.Storage.size() >= TStoreTables::kStorageRecords) break;
    // Equal item numbers go behind the ones already there.
    const auto at = std::upper_bound(t.Storage.begin(), t.Storage.end(), e.Item,
                                     [](uint16_t item, const TStoreListRecord& r) { return item < r.Item; });
    t.Storage.insert(at, RecordOf(e));
  }
  // Each record counts as one kind, so two records of the same item count as two.
  t.StorageKinds = static_cast<int32_t>(t.Storage.size());
  Build("storage box", [&](TOzm_Form& f) {
    Begin(f, kStoreLook, "按右键可输入数量", false, 45, kStoreTitleColour, kStoreRowColour);
    f.FTitleTop = 23;
    f.FContext = Size;
    SubTitle(f, kCaptions[Size], 64512, 23, 23);
    if (t.StorageKinds > 0) FootTitle(f, KindsHeading(t.StorageKinds), 2016, 240, 333);
    f.FCloseOnChoose = false;
    f.FCloseOnRightChoose = false;
    f.FOnChoose = [&f](int32_t row) { f.PickStorageOne(row); };
    f.FOnRightChoose = [&f](int32_t row) { f.PickStorageCount(row); };
    f.FOnHover = [&f](int32_t index) { f.ShowStorageItem(index); };
    for (size_t i = 0; i < t.Storage.size(); ++i) {
      f.AddOption(StoreLine(t.Storage[i]));
      f.FRowValues.push_back(t.Storage[i].Item);
      f.FRowValues2.push_back(static_cast<int32_t>(i + 1));
    }
    f.ShowList(2);
  });
}

// Each notice takes its name from the picked record, not from the entry. Unlike the strong box, an
// emptied record keeps its line with a count of 0 and the list stays open, so record numbers do
// not shift.
void StorageTaken(const std::vector<TStoreEntry>& Entries) {
  TStoreTables& t = SessionValue(&TItemsState::wb_StoreTables);
  const int32_t pick = t.StoragePick;
  const bool picked = pick >= 1 && static_cast<size_t>(pick) <= t.Storage.size();
  for (const TStoreEntry& e : Entries) {
    AddPieces(e);
    const std::string name = picked ? t.Storage[static_cast<size_t>(pick - 1)].Name : std::string();
    AddNotice("已成功提领出:" + name + "x " + Num(e.Count), 0);
  }
  if (!picked) return;
  TStoreListRecord& rec = t.Storage[static_cast<size_t>(pick - 1)];
  const int32_t taken = Entries.empty() ? 0 : Entries.back().Count;
  if (taken > rec.Count) return;
  rec.Count = static_cast<uint16_t>(rec.Count - taken);
  TOzm_Form* f = wb_OzmForm;
  if (f) SetLineText(*f, LineOfRecord(*f, pick), StoreLine(rec));
  // Requiring taken > 0 keeps an empty answer for an already emptied record from lowering the
  // number of kinds a second time.
  if (taken > 0 && rec.Count == 0 && t.StorageKinds >= 1 && t.StorageKinds <= 100) {
    --t.StorageKinds;
    if (f) f->FFootTitle = KindsHeading(t.StorageKinds);
  }
}

// One call removes the whole count of an entry, where AddPieces adds piece by piece.
void RemoveStoredPieces(const std::vector<TStoreEntry>& Entries) {
  if (!wb_Role1) return;
  for (const TStoreEntry& e : Entries) wb_Role1->RemoveBagItems(e.Item, e.Value, e.Count, 0, e.Tag);
}
