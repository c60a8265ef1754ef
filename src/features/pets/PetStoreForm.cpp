/*
 * Fills a scrolling grid with pets for sale, previews the one picked and sends the purchase.
 * Opening clears the view state, reloads the goods and then takes the modal focus. The slot
 * pictures draw on the form through SlotView and SlotEntry, and a pick comes back through
 * SlotSelected. Arrows and thumb both move FTopRow, and each has to keep to the range that
 * FTotalRows allows.
 */
#include "features/pets/PetStoreForm.h"

#include <algorithm>
#include <stdexcept>

#include "engine/tables/ItemTable.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/FrameClock.h"
#include "features/pets/PetRules.h"
#include "net/requests/PetsRequests.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/FixedLabel.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollButton.h"
#include "ui/WidgetPaint.h"
#include "world/MainRole.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/pets/PetsState.h"

namespace {
constexpr uint16_t kPetShopLabelColour = 0x0841, kPetShopHint = 0xA815, kPetShopText = 0x001F;
}  // namespace

void Tcs_PetStore::AddGoods(uint16_t Item, uint16_t Value, int32_t Price, uint8_t Tag) {
  // Entries past kMaxGoods are dropped without a word. The price goes last in the entry, after the
  // tag, unlike the parameter order, and SelectGoods reads it back as Extra.
  if (FGoods.size() < kMaxGoods) FGoods.push_back({Item, Value, Tag, Price});
}

Tcs_PetStoreForm::Tcs_PetStoreForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(130, 60, 536, 425);
  Picture = p.PictureNo("pad017");
  ClosesItself = true;
  const auto button = [&](const char* Key, int32_t X, int32_t Y, int32_t W, int32_t H, void (Tcs_PetStoreForm::*Click)()) {
    auto* b = new Twb_Button(this);
    b->SetBounds(X, Y, W, H);
    SetButtonPicture(*b, Key);
    // Click is captured by value because the handler outlives this constructor's locals.
    b->OnPress = [this, Click](TShiftState, int) { (this->*Click)(); };
    return b;
  };
  FUp = button("pad018", 249, 135, 17, 20, &Tcs_PetStoreForm::RowsUp);
  FDown = button("pad019", 249, 274, 17, 20, &Tcs_PetStoreForm::RowsDown);
  FBuy = button("pad020", 136, 348, 74, 30, &Tcs_PetStoreForm::BuyClick);
  FClear = button("pad021", 324, 348, 74, 30, &Tcs_PetStoreForm::ClearClick);
  FCloseButton = AddCloseButton(this, 471, 44);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  FThumb = new Twb_ScrollButton(this);
  FThumb->Orientation = 1;
  FThumb->SetBounds(245, kThumbTop, 10, 10);
  FThumb->Picture = p.PictureNo("scr003");
  FThumb->SetMinPos(kThumbTop);
  FThumb->SetMaxPos(kThumbTop + kThumbTravel);
  FThumb->OnMove = [this] {
    const int32_t span = FTotalRows - kVisibleRows;
    // Integer division rounds down: with 6 rows the span is 2, so a thumb at 205 gives 50 * 2 /
    // 100 = 1, and row 2 is reached only at 255. A span of 0 or less keeps the top row at 0.
    FTopRow = span > 0 ? std::max(0, (FThumb->Pos() - kThumbTop) * span / kThumbTravel) : 0;
  };
  const auto label = [&](int32_t X, int32_t Y) {
    auto* l = new Twb_FixedLabel(this);
    l->SetBounds(X, Y, 100, 16);
    l->SetAlignment(2);
    l->SetFontColor(kPetShopLabelColour);
    l->SetVisible(true);
    return l;
  };
  FMoneyLabel = label(110, 91);
  FPriceLabel = label(355, 270);
  // Has to follow the creation of both labels and the thumb, since it writes to all three.
  ResetState();
  // The pictures are stored row by row: row 2, column 3 is FSlots[13].
  for (int32_t r = 0; r < kVisibleRows; ++r)
    for (int32_t c = 0; c < 5; ++c)
      FSlots[static_cast<size_t>(r * 5 + c)] = new Tcs_PetItemImage(this, this, 0, c, r, 45, 133);
}

Tcs_PetStoreForm::~Tcs_PetStoreForm() {
  ForgetSessionWindow(this, &TPetsState::wb_PetStoreForm);
}

Tcs_PetStoreForm& Tcs_PetStoreForm::Ensure() {
  if (!wb_GameSession) throw std::logic_error("Tcs_PetStoreForm outside the world");
  return wb_GameSession->Open(&TPetsState::wb_PetStoreForm);
}

void Tcs_PetStoreForm::ResetState() {
  FTopRow = 0;
  FSelection = 0;
  FFigure = 0;
  FInterval = 150;
  FLastFrame = wb_NowTime;
  FFrame = 0;
  FFacing = 5;
  FPrice = 0;
  // The money is read at each reset and not by Paint, so the caption keeps the amount found at
  // opening.
  FMoneyLabel->SetCaption(std::to_string(OwnMoney()));
  FPriceLabel->SetCaption("");
  FThumb->SetPos(kThumbTop);
}

void Tcs_PetStoreForm::LoadGoods() {
  FStore.Clear();
  for (uint16_t kind : pet_rules::kShopPetKinds) {
    // A kind without an item record keeps its place in the list with price 0, so the entries stay
    // in the order of kShopPetKinds.
    if (!GetItemRecordIndex(kind)) {
      FStore.AddGoods(kind, 0, 0, 0);
      continue;
    }
    const ItemRecord& r = GetItemRecord(kind);
    FStore.AddGoods(kind, 0, static_cast<int32_t>(r.Price), r.FullValue);
  }
  // Must follow the filling, because the scroll limits are taken from this row count.
  FTotalRows = pet_rules::GridRows(static_cast<int32_t>(FStore.FGoods.size()), 5, 3);
}

void Tcs_PetStoreForm::Open() {
  // The selection is cleared before the goods are replaced, so no index into the old list
  // survives.
  ResetState();
  LoadGoods();
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(this, true);
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

// Leaves the selection and scroll position as they are; the next Open resets them. With a menu
// handler the modal state is dropped before the form is queued for hiding.
void Tcs_PetStoreForm::Close() {
  if (!wb_MenuHandler) {
    SetVisible(false);
    return;
  }
  wb_MenuHandler->SetModal(0, nullptr);
  wb_MenuHandler->HideLater(this);
}

void Tcs_PetStoreForm::SelectGoods(int32_t Index) {
  if (Index < 0 || static_cast<size_t>(Index) >= FStore.FGoods.size()) return;
  const TPetSlotEntry& e = FStore.FGoods[static_cast<size_t>(Index)];
  FFigure = Twb_Role::GetPetFigure(e.Item);
  FPrice = e.Extra;
  FPriceLabel->SetCaption(std::to_string(FPrice));
  // Stored one higher so that 0 can mean no selection; with at most 100 goods the value fits in 8
  // bits.
  FSelection = static_cast<uint8_t>(Index + 1);
}

void Tcs_PetStoreForm::BuyClick() {
  // Without a selection or a request sender nothing is sent, but the window closes all the same.
  if (Twb_MsgSender* rq = GameContext().Requests(); FSelection != 0 && rq) {
    const uint16_t kind = FStore.FGoods[FSelection - 1u].Item;
    // The request carries the kind's distance from 52000, so item 52003 is sent as 3.
    SendPetStore(*rq, 1, kind - 52000);
  }
  Close();
}

void Tcs_PetStoreForm::ClearClick() {
  // A zero figure makes Paint stop before the preview, and a zero selection removes the words
  // around the price.
  FFigure = 0;
  FSelection = 0;
  FPriceLabel->SetCaption("");
}

void Tcs_PetStoreForm::PlaceThumb() {
  const int32_t span = FTotalRows - kVisibleRows;
  // The reverse of the thumb's OnMove: top row 1 with a span of 2 puts the thumb at 155 + 50 =
  // 205. The test avoids a division by zero.
  if (span != 0) FThumb->SetPos(kThumbTop + kThumbTravel * FTopRow / span);
}

void Tcs_PetStoreForm::RowsUp() {
  if (FTopRow < 1) return;
  --FTopRow;
  PlaceThumb();
}

void Tcs_PetStoreForm::RowsDown() {
  if (FTopRow >= FTotalRows - kVisibleRows) return;
  ++FTopRow;
  PlaceThumb();
}

// Slots ask for FTopRow through this view, so scrolling does not have to rebuild them.
TPetSlotView Tcs_PetStoreForm::SlotView(uint8_t) const { return {FTopRow, 0, 1}; }

TPetSlotEntry Tcs_PetStoreForm::SlotEntry(const TPetSlotRef& Ref) const {
  // Grid places beyond the last pet get an empty entry here instead of reading past the vector.
  if (Ref.List != TPetSlotList::Goods || Ref.Index < 0 || static_cast<size_t>(Ref.Index) >= FStore.FGoods.size())
    return {};
  return FStore.FGoods[static_cast<size_t>(Ref.Index)];
}

void Tcs_PetStoreForm::SlotSelected(uint8_t, int32_t Index) { SelectGoods(Index); }

void Tcs_PetStoreForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const auto text = [&](int32_t X, int32_t Y, const std::string& Text, uint16_t Colour, int32_t W) {
    p.DrawText(0, Left + X, Top + Y, 1, Text, 12, W, 0, Colour, 0);
  };
  text(170, 33, "欲购买Q宝请点选Q宝小图", kPetShopHint, 264);
  text(73, 91, "钱财", kPetShopText, 24);
  text(216, 91, "两", kPetShopText, 12);
  if (FSelection != 0) {
    text(320, 270, "价钱", kPetShopText, 24);
    text(464, 270, "两", kPetShopText, 12);
  }
  if (FFigure <= 0) return;
  // The animation advances only while a figure is being painted, one step per elapsed FInterval,
  // running through frames 0 to 7 and back to 0.
  if (TimePassed(FLastFrame, FInterval)) {
    FFrame = FFrame >= 7 ? 0 : FFrame + 1;
    FLastFrame = wb_NowTime;
  }
  TDirectDrawSurface* back = GameBackBuffer();
  if (!wb_MainRole || !back) return;
  const TPoint at = pet_rules::FigureAnchor(pet_rules::TFigureWindow::Shop, FFigure);
  wb_MainRole->DrawNpcSpriteInWindow(Left + at.X, Top + at.Y, nullptr, static_cast<uint32_t>(FFigure), 2, FFacing,
                                     FFrame, *back, TRect{}, 0);
}
