/*
 * Parses the server's payload into a table of thirty rows and runs the put-in and take-out
 * exchanges over it. A click picks a row into FSelected and raises the number prompt; the answer
 * comes back through the session slot to OnPutAmount or OnTakeAmount, which check it and send a
 * request. FSelected and FClaimed carry the choice from click to answer, so they are set before
 * the prompt goes up. Sending leaves the table's counts as they were.
 */
#include "features/houses/JewelBox.h"

#include <algorithm>

#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "features/houses/ServiceWindowKit.h"
#include "hud/NoteForm.h"
#include "net/requests/HousesRequests.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Ozm_Grid.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"
#include "features/houses/HousesState.h"
#include "world/session/SessionSlots.h"

using service_rooms::BringModal;
using service_rooms::EndWindow;
using service_rooms::MadeWindow;

namespace {

// The thumb's travel, measured from the window's top.
constexpr int32_t kJewelThumbLow = 280;
constexpr int32_t kJewelThumbHigh = 412;
constexpr int32_t kJewelCarriedLimit = 256;

// The index is tested first, so an item without a record gets an empty name here and weight 0
// below.
std::string JewelName(uint16_t Item) { return GetItemRecordIndex(Item) ? GetItemRecord(Item).NameText() : std::string(); }
uint32_t JewelWeight(uint16_t Item) { return GetItemRecordIndex(Item) ? GetItemRecord(Item).Weight : 0; }

}  // namespace

namespace jewel_box {

std::vector<TJewelRow> ParseStoredList(std::string_view Data) {
  std::vector<TJewelRow> rows;
  size_t at = 0;
  // Three whole bytes must remain, so the reads below stay inside Data: 7 bytes give two records
  // and leave one byte.
  for (; at + 3 <= Data.size(); at += 3) {
    // Tested before the push, so the table never passes kRows. With 93 bytes it stops at 90 and
    // logs one record.
    if (rows.size() == kRows) {
      WriteLog("jewel box: " + std::to_string((Data.size() - at) / 3) + " records past the thirtieth dropped");
      break;
    }
    // The cast keeps bytes above 127 from being sign-extended and spoiling the item number below.
    const auto b = [&](size_t i) { return static_cast<uint8_t>(Data[at + i]); };
    // Low byte first: 0x41, 0xE7 gives 0xE741, which is 59201.
    const auto item = static_cast<uint16_t>(b(0) | b(1) << 8);
    rows.push_back({item, b(2), JewelName(item), JewelWeight(item)});
  }
  return rows;
}

// Both ranges include their ends.
bool IsJewel(uint16_t Item) { return (Item >= 59201 && Item <= 59300) || (Item >= 61766 && Item <= 61810); }

}  // namespace jewel_box

// The grid is filled here, once, from the role's bag; without a role it stays empty.
Twix_JewelBox::Twix_JewelBox() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(277, 24, 383, 460);
  LoadFrame2();
  Picture = p.PictureNo("psn001");
  FGrid = new TOzm_Grid(this);
  FGrid->SetBounds(64, 88, 272, 50);
  FGrid->SetPicture("market03");
  FGrid->Build(1, 6, 1, 3);
  FGrid->Locked = 1;
  // Refuses each item offered to the grid; putting in goes through the right click below.
  FGrid->OnCanAccept = [](uint16_t, int32_t) { return false; };
  FGrid->OnCellRightDown = [this](uint16_t Item, uint16_t, uint8_t, uint8_t, uint16_t, int32_t) {
    OnGridRightClick(Item);
  };
  FUpButton = new Twb_Button(this);
  FUpButton->SetBounds(256, 267, 12, 12);
  SetButtonPicture(*FUpButton, "scr007");
  FUpButton->OnPress = [this](TShiftState, int) { ScrollUp(); };
  FDownButton = new Twb_Button(this);
  FDownButton->SetBounds(256, 425, 12, 12);
  SetButtonPicture(*FDownButton, "scr008");
  FDownButton->OnPress = [this](TShiftState, int) { ScrollDown(); };
  FCloseButton = new Twb_CloseButton(this);
  FCloseButton->SetBounds(320, 30, 16, 16);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  // The jewels carried: bag section 4, in order.
  if (const Twb_Role* role = GameContext().Role()) {
    const TRoleBagSection& bag = role->Bag(4);
    // The smaller of the used count and the limit bounds the index into Entries.
    for (int32_t i = 0; i < std::min(UsedOf(bag), kJewelCarriedLimit); ++i) {
      const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
      if (jewel_box::IsJewel(e.Item)) FGrid->AddItem(1, e.Item, e.Value, e.Wear, 0);
    }
  }
}

Twix_JewelBox::~Twix_JewelBox() {
  ForgetSessionWindow(this, &THousesState::wb_JewelBox);
}

void Twix_JewelBox::Open(std::string_view Data) {
  std::vector<TJewelRow> rows = jewel_box::ParseStoredList(Data);
  // Counted before the resize, which would make it thirty whatever was stored.
  FStoredRows = static_cast<int32_t>(rows.size());
  // The added rows have Item 0, which is what OnGridRightClick looks for as a free row.
  rows.resize(jewel_box::kRows);
  FTable = std::move(rows);
  FClaimed = -1;
  // From the top of the list, 4 stored rows show 4 and 10 show 6.
  FShownRows = FStoredRows < FFirstShown + kShown ? FStoredRows : kShown;
  PlaceThumb();
  BringModal(this);
}

void Twix_JewelBox::Close() { EndWindow(this, SessionSlotRef(&THousesState::wb_JewelBox)); }

// FClaimed is only set on a row that was free, so blanking it loses no stored jewel. At -1 nothing
// is blanked, so repeated calls do no harm.
void Twix_JewelBox::FreeClaim() {
  if (FClaimed >= 0) FTable[static_cast<size_t>(FClaimed)] = TJewelRow{};
  FClaimed = -1;
}

void Twix_JewelBox::OnGridRightClick(uint16_t Item) {
  // Must come before the searches: a row left by an abandoned prompt would otherwise stay taken or
  // be found as held.
  FreeClaim();
  FSelected = 0;
  FSelectedCount = 0;
  // A row that already holds the item is preferred, so a put-in adds to it and takes no second
  // row.
  auto held = std::find_if(FTable.begin(), FTable.end(), [&](const TJewelRow& r) { return r.Item == Item; });
  if (held == FTable.end()) {
    held = std::find_if(FTable.begin(), FTable.end(), [](const TJewelRow& r) { return r.Item == 0; });
    if (held == FTable.end()) {
      note_form::Notice("聚宝盒空间已满");
      return;
    }
    *held = TJewelRow{Item, 0, JewelName(Item), JewelWeight(Item)};
    FClaimed = static_cast<int32_t>(held - FTable.begin());
  }
  FSelected = static_cast<int32_t>(held - FTable.begin());
  FSelectedCount = held->Count;
  // A row just claimed has count 0 and passes, so this return leaves no claim behind. With 3
  // stored the prompt offers 1..2.
  if (FSelectedCount >= jewel_box::kMostOfOne) {
    note_form::Notice("已超过存放上限");
    return;
  }
  if (wb_TextInputForm)
    wb_TextInputForm->AskNumber(
        "您将存入" + held->Name + "  请输入数量 1.." + std::to_string(jewel_box::kMostOfOne - FSelectedCount), 0,
        [](bool Ok, int32_t Amount) {
          // The answer may come after the box has gone, so the window is looked up again instead
          // of being captured.
          if (SessionSlot(&THousesState::wb_JewelBox)) SessionSlot(&THousesState::wb_JewelBox)->OnPutAmount(Ok, Amount);
        });
}

void Twix_JewelBox::OnPutAmount(bool Ok, int32_t Amount) {
  // An amount of 0 or -1 counts as a cancel, and the claimed row is given back.
  if (!Ok || Amount == 0 || Amount == -1) {
    FreeClaim();
    return;
  }
  // A claimed row already carries its item, so new and held jewels are read the same way.
  const uint16_t item = FTable[static_cast<size_t>(FSelected)].Item;
  // The request carries the amount in one byte.
  if (!GameContext().Role() || GameContext().Role()->CountBagItem(item) < Amount || Amount > 255) {
    note_form::Notice("输入数量不符");
    FreeClaim();
    return;
  }
  // The claim outlasts the send; the next right click or TakeRow frees it.
  GameContext().Send(SendJewelBoxPut, item, static_cast<uint8_t>(Amount));
}

void Twix_JewelBox::TakeRow(int32_t ShownRow) {
  // FShownRows bounds the click, so empty places in the list are ignored.
  if (ShownRow < 0 || ShownRow >= FShownRows) return;
  FreeClaim();
  // From list row to table row: with FFirstShown 4, shown row 2 is table row 6.
  FSelected = FFirstShown + ShownRow;
  const TJewelRow& row = FTable[static_cast<size_t>(FSelected)];
  FSelectedCount = row.Count;
  if (wb_TextInputForm)
    wb_TextInputForm->AskNumber("您将存入" + row.Name + "  请输入数量 1.." + std::to_string(row.Count), 0,
                                [](bool Ok, int32_t Amount) {
                                  if (SessionSlot(&THousesState::wb_JewelBox)) SessionSlot(&THousesState::wb_JewelBox)->OnTakeAmount(Ok, Amount);
                                });
}

void Twix_JewelBox::OnTakeAmount(bool Ok, int32_t Amount) {
  // No claim to free on a cancel, since TakeRow has already done it.
  if (!Ok || Amount == 0 || Amount == -1) return;
  const TJewelRow& row = FTable[static_cast<size_t>(FSelected)];
  if (row.Count < Amount) {
    note_form::Notice("输入数量不符");
    return;
  }
  const int64_t load = GameContext().Role() ? GameContext().Role()->GetLoad() : 0;
  const int64_t most = GameContext().Role() ? GameContext().Role()->GetMaxLoad() : 0;
  if (most < static_cast<int64_t>(row.Count) * row.Weight + load) {
    note_form::Notice("负重不足");
    return;
  }
  GameContext().Send(SendJewelBoxTake, row.Item, static_cast<uint8_t>(Amount));
}

void Twix_JewelBox::ScrollUp() {
  if (FFirstShown >= 1) --FFirstShown;
  PlaceThumb();
}

void Twix_JewelBox::ScrollDown() {
  // Stops when the last stored row is at the bottom: 10 rows allow a first row of 4 at most, and
  // six or fewer never scroll.
  if (FFirstShown < FStoredRows - kShown) ++FFirstShown;
  PlaceThumb();
}

// Multiplies before dividing, or the integer fraction would be 0 until the last step. With 10 rows
// and FFirstShown 1 it gives 280 + 132 * 1 / 4 = 313. Six rows or fewer take the other branch,
// which also avoids dividing by zero.
void Twix_JewelBox::PlaceThumb() {
  FThumbTop = FStoredRows > kShown
                  ? kJewelThumbLow + (kJewelThumbHigh - kJewelThumbLow) * FFirstShown / (FStoredRows - kShown)
                  : kJewelThumbLow;
}

// Row 2 covers Y 334 to 350; the four pixels between rows belong to none. Paint uses the same 292
// and 21, so change them together.
int32_t Twix_JewelBox::ShownRowAt(int32_t X, int32_t Y) const {
  for (int32_t r = 0; r < FShownRows; ++r)
    if (X >= 110 && X <= 294 && Y >= 292 + 21 * r && Y <= 308 + 21 * r) return r;
  return -1;
}

void Twix_JewelBox::MouseDown(TShiftState, int X, int Y) {
  const int32_t row = ShownRowAt(X - Left, Y - Top);
  if (row >= 0) TakeRow(row);
}

void Twix_JewelBox::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  // Set before the form draws, because Paint picks the row colours by it.
  FHoverRow = ShownRowAt(Handler.MouseX - Left, Handler.MouseY - Top);
  Twb_Form::Draw(Handler);
}

void Twix_JewelBox::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawPictureRect(Picture, Left + 64, Top + 250, TRect{50, 72, 285, 130}, true);
  p.DrawPicture(p.PictureNo("advskl04"), Left + 96, Top + 267, true);
  p.DrawText(1, Left + 118, Top + 58, 1, "使用聚宝盒", 18, 180, 0, 65028, 0);
  p.DrawPicture(p.PictureNo("scr005"), Left + 257, Top + FThumbTop, true);
  // Only FShownRows rows are drawn, offset by FFirstShown into the table.
  for (int32_t r = 0; r < FShownRows; ++r) {
    const TJewelRow& row = FTable[static_cast<size_t>(FFirstShown + r)];
    const std::string text = row.Name + " " + std::to_string(row.Count);
    const bool hover = r == FHoverRow;
    p.DrawText(0, Left + 110, Top + 292 + 21 * r, 1, text, 20, 128, hover ? 63488 : 0, hover ? 65504 : 65535, 0);
  }
}

void OpenJewelBox(std::string_view Data) {
  // With a box already up the new payload is ignored and the open box keeps its table.
  if (SessionSlot(&THousesState::wb_JewelBox)) return;
  if (THousesState* state = SessionState<THousesState>()) MadeWindow(state->wb_JewelBox).Open(Data);
}

void FreeJewelBox() {
  if (Twix_JewelBox* box = SessionSlot(&THousesState::wb_JewelBox)) box->Close();
}
