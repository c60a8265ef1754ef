#include "features/houses/StallWindows.h"

#include <algorithm>
#include <utility>

#include "engine/tables/ItemTable.h"
#include "engine/util/NotBuilt.h"
#include "world/WishLights.h"
#include "ui/MenuHandler.h"

namespace {

constexpr const char* kArea = "features/houses";

std::string CutName(std::string Name, size_t Limit) {
  if (Name.size() > Limit) Name.resize(Limit);
  return Name;
}

template <class T>
T& Made(T*& Window) {
  if (!Window) {
    Window = new T();
    if (wb_MenuHandler) wb_MenuHandler->AddForm(Window);
  }
  return *Window;
}

template <class T>
void Free(T*& Window) {
  T* w = std::exchange(Window, nullptr);
  if (!w) return;
  if (wb_MenuHandler) wb_MenuHandler->RemoveForm(w);
  delete w;
}

void Show(Twb_Form* Window) {
  if (wb_MenuHandler) wb_MenuHandler->ShowLater(Window);
}

}  // namespace

// ---- The purchase-order stall ----

bool Twix_RegraterForm::AddListedRow(uint8_t RowId, uint16_t Item, uint32_t Count, uint32_t Price) {
  if (FRowCount >= kRows) return false;
  TRegraterRow& row = FRows[FRowCount++];
  row.RowId = RowId;
  row.Item = Item;
  row.Count = Count;
  row.Price = Price;
  return true;
}

bool Twix_RegraterForm::OrderPlaced(uint8_t RowId, uint16_t Item, uint32_t Count, uint32_t Reserved) {
  if (!AddListedRow(RowId, Item, Count, 0)) return false;
  TRegraterRow& row = FRows[FRowCount - 1];
  // The last entry of the item names the row.
  for (const TRegraterItem& e : FItemList) {
    if (e.Item != Item) continue;
    row.Name = CutName(e.Name, kNameLimit);
    row.Value2 = e.Value2;
    row.Byte = e.Byte;
    row.Extra = e.Extra;
  }
  if (FPicked >= 0 && static_cast<size_t>(FPicked) < FItemList.size()) {
    TRegraterItem& picked = FItemList[static_cast<size_t>(FPicked)];
    picked.Ordered = Count;
    picked.Reserved = Reserved;
    picked.OrderedFlag = 1;
  }
  return true;
}

void Twix_RegraterForm::OrderRefused(uint8_t RowId) {
  if (RowId >= 1 && RowId <= kRows) FRowFlags[RowId] = 0;
}

void Twix_RegraterForm::OrderWithdrawn(uint8_t RowId, uint16_t WithdrawnItem) {
  const auto row = std::find_if(FRows.begin(), FRows.end(), [&](const TRegraterRow& r) { return r.RowId == RowId; });
  if (row != FRows.end()) *row = TRegraterRow{};
  const auto entry =
      std::find_if(FItemList.begin(), FItemList.end(), [&](const TRegraterItem& e) { return e.Item == WithdrawnItem; });
  if (entry != FItemList.end()) {
    entry->Ordered = 0;
    entry->Reserved = 0;
    entry->OrderedFlag = 0;
  }
  const auto empty = std::find_if(FRows.begin(), FRows.end(), [](const TRegraterRow& r) { return r.Item == 0; });
  if (empty == FRows.end()) return;
  std::move(empty + 1, FRows.end(), empty);
  FRows.back() = TRegraterRow{};
  if (FRowCount > 0) --FRowCount;
  OrderRefused(RowId);
}

void Twix_RegraterForm::Open() { Show(this); }
void Twix_RegraterForm::Paint() { NotBuilt(kArea, "the purchase-order stall's drawing"); }

// ---- The selling stall ----

void TChandleryRows::SetGeometry(int32_t Count) {
  FRowCount = Count;
  FScrollStep = Count > kShown ? kScrollSpan / (Count - kShown) : kScrollSpan;
  FRowsShown = Count < FFirstShown + kShown ? Count : kShown;
}

bool TChandleryRows::AddListedRow(int32_t Index, uint16_t Item, uint16_t Value2, uint8_t Byte, uint32_t Price) {
  if (Index < 0 || static_cast<size_t>(Index) >= kRows) return false;
  TChandleryRow& row = FRows[static_cast<size_t>(Index)];
  row = TChandleryRow{};
  row.Name = GetItemRecordIndex(Item) != 0 ? CutName(GetItemRecord(Item).NameText(), 10) : std::string();
  row.Item = Item;
  row.Value2 = Value2;
  row.Byte = Byte;
  row.Price = Price;
  row.InUse = 1;
  row.Slot = static_cast<uint8_t>(Index + 1);
  return true;
}

void TChandleryRows::ClearRows() { FRows.fill(TChandleryRow{}); }

bool Twix_ChandleryForm::AddItem(int32_t Count, uint16_t Item, uint16_t Value2, uint8_t Byte, uint32_t Price) {
  const auto free = std::find_if(FRows.begin(), FRows.end(), [](const TChandleryRow& r) { return r.InUse == 0; });
  if (free == FRows.end()) return false;
  const bool known = GetItemRecordIndex(Item) != 0;
  *free = TChandleryRow{};
  free->Name = known ? CutName(GetItemRecord(Item).NameText(), 10) : std::string();
  free->Item = Item;
  free->Value2 = Value2;
  free->Byte = Byte;
  free->Price = Price;
  free->StandardPrice = known ? static_cast<uint32_t>(GetItemRecord(Item).Price) : 0;
  free->InUse = 1;
  free->Slot = static_cast<uint8_t>(Count);
  return true;
}

void Twix_ChandleryForm::RemoveSlot(int32_t Slot, int32_t Count) {
  if (Slot < 1 || static_cast<size_t>(Slot) > kRows) return;
  for (size_t k = static_cast<size_t>(Slot) - 1; k + 1 < kRows; ++k) {
    FRows[k] = FRows[k + 1];
    FRows[k].Slot = static_cast<uint8_t>(k + 1);
  }
  FRows.back() = TChandleryRow{};
  FRows.back().Slot = static_cast<uint8_t>(kRows);
  if (FFirstShown > 0) --FFirstShown;
  SetGeometry(Count);
}

void Twix_ChandleryForm::Open() { Show(this); }
void Twix_ChandleryForm::Paint() { NotBuilt(kArea, "the selling stall owner's drawing"); }

void Twix_Chandlery_BuyerForm::ClearSelection(uint8_t Slot) {
  if (Slot >= 1 && Slot <= kRows) FRows[Slot - 1u].Selected = 0;
}

void Twix_Chandlery_BuyerForm::Open() { Show(this); }
void Twix_Chandlery_BuyerForm::Paint() { NotBuilt(kArea, "the selling stall buyer's drawing"); }


Twix_RegraterForm& RegraterForm() { return Made(wb_RegraterForm); }
Twix_ChandleryForm& ChandleryForm() { return Made(wb_ChandleryForm); }
Twix_Chandlery_BuyerForm& ChandleryBuyerForm() { return Made(wb_ChandleryBuyerForm); }
Twix_PickUpForm& PickUpForm() {
  if (!wb_PickUpForm) wb_PickUpForm = new Twix_PickUpForm();
  return *wb_PickUpForm;
}
void FreePickUpForm() { Free(wb_PickUpForm); }

void ReleaseStallWindows() {
  Free(wb_RegraterForm);
  Free(wb_ChandleryForm);
  Free(wb_ChandleryBuyerForm);
  Free(wb_PickUpForm);
  FreeWishLanterns();
}
