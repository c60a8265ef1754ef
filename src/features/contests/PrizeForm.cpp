/*
 * Lets the player order three prizes by dragging icons between a pool and three rank slots, and
 * sends the result. ShowPrizes spreads one row of ContestPrizeItems over the slots, drags exchange
 * contents through SwapSlots, and SubmitRanks reads the rank slots in order. The slot widgets stay
 * where the constructor put them; only the item and its empty mark move. ShowPrizes leaves slots
 * it doesn't fill as they were, so ClearSlots has to run before the form is filled again.
 */
#include "features/contests/PrizeForm.h"

#include "engine/tables/ItemTable.h"
#include "engine/util/WireBytes.h"
#include "hud/NoteForm.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/OtherRequests.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollButton.h"
#include "ui/UiGame.h"
#include "ui/WidgetPaint.h"
#include "world/session/SessionContext.h"

// Indexed by kind minus 1. The first two rows list 15 items and the language fills the rest with
// 0, which ShowPrizes skips as no item.
const std::array<std::array<uint16_t, 30>, 3> ContestPrizeItems = {{
    {12020, 11025, 12021, 14013, 15016, 12044, 11024, 12023, 27003, 18031, 13061, 11197, 11198, 18136, 18137},
    {12170, 11173, 12172, 14090, 15114, 12174, 11175, 12176, 27172, 18111, 13100, 11195, 11196, 18134, 18135},
    {12169, 11172, 12171, 14089, 15113, 12173, 11174, 12175, 27171, 18110, 13099, 11193, 11194, 18132, 18133,
     14830, 15830, 12844, 18836, 12845, 12846, 11835, 27845, 13830, 11836, 11837, 11838, 18837, 18838, 12847},
}};

namespace {
// The prize choice goes out as kind 6 of the contest request.
constexpr int kPrizeRanksKind = 6;

template <class T>
T* PrizeFormChild(Twb_Form* Owner, const char* Key, int32_t X, int32_t Y, int32_t W, int32_t H) {
  auto* w = new T(Owner);
  w->SetBounds(X, Y, W, H);
  w->Picture = WidgetPaint().PictureNo(Key);
  w->Visible = true;
  return w;
}

// The tag the item description shows: the item record's full-stack byte, 0 for an
// item without a record.
uint8_t PrizeItemTag(uint16_t Item) { return GetItemRecordIndex(Item) == 0 ? 0 : GetItemRecord(Item).FullValue; }
}  // namespace

// ---- The item slots ----

void Twb_PrizeImage::SetItem(uint32_t Item) {
  // Item and empty mark must always agree, which is why SwapSlots exchanges both.
  FItem = Item;
  Empty = Item == 0 ? 1 : 0;
}

void Twb_PrizeImage::PaintItem() {
  const auto item = static_cast<uint16_t>(FItem);
  // Set on every paint, so the picture follows the item after a swap has changed FItem alone.
  Picture = item;
  const TPoint o = ScreenOrigin();
  WidgetPaint().DrawItemIcon(o.X, o.Y, item);
  if (InfoDue()) UiGame().ShowItemInfo(item, 0, PrizeItemTag(item), o.X, o.Y, -1);
}

void Twb_PrizeImage::Paint() {
  if (Dragging || FItem == 0) return;
  PaintItem();
}

void Twb_PrizeImage::MouseDown(TShiftState shift, int x, int y) {
  Twb_Image::MouseDown(shift, x, y);
  // Cleared after the base handler so that nothing it sets here survives the press.
  HoverPending = 0;
}

void Twb_OrderImage::Paint() {
  if (FItem == 0) return;
  // Marks the slot as filled even when FItem was written directly and not through SetItem.
  Empty = 0;
  PaintItem();
}

// ---- The form ----

Twb_PrizeForm::Twb_PrizeForm() {
  SetBounds(140, 60, 511, 413);
  SetBorderWidth(0);
  Picture = WidgetPaint().PictureNo(IsSimplifiedChinese(false) ? "gif001s" : "gif001");
  const auto drop = [](Twb_Image* source, TObject* target) { SwapSlots(source, target); };
  for (int32_t c = 0; c < kPoolColumns; ++c)
    for (int32_t r = 0; r < kPoolRows; ++r) {
      auto* slot = new Twb_PrizeImage(this);
      // Slots of 36 at a step of 40 leave gaps of 4. Column 2, row 1 lies at 208, 131 and has
      // index 7, the order PoolSlot relies on.
      slot->SetBounds(128 + 40 * c, 91 + 40 * r, 36, 36);
      slot->Visible = true;
      slot->OnDrop = drop;
      FPool[static_cast<size_t>(3 * c + r)] = slot;
    }
  for (int32_t i = 0; i < kRanks; ++i) {
    auto* slot = new Twb_PrizeImage(this);
    slot->SetBounds(118 + 40 * i, 275, 36, 36);
    slot->Visible = true;
    slot->OnDrop = drop;
    FRanks[static_cast<size_t>(i)] = slot;
  }
  // Must follow both loops, because it goes through every slot pointer and those start as null.
  ClearSlots();
  // The pool never scrolls: the thumb's range is its one position and the arrows do nothing.
  auto* thumb = PrizeFormChild<Twb_ScrollButton>(this, "scr003", 369, 115, 24, 20);
  thumb->Orientation = 1;
  thumb->SetMinPos(115);
  thumb->SetMaxPos(115);
  PrizeFormChild<Twb_Button>(this, "gif004", 373, 91, 16, 18);
  PrizeFormChild<Twb_Button>(this, "gif005", 373, 192, 16, 18);
  PrizeFormChild<Twb_Button>(this, "gif002", 102, 337, 97, 30)->OnPress = [this](TShiftState, int) { SubmitRanks(); };
  PrizeFormChild<Twb_ModalButton>(this, "gif003", 316, 337, 97, 30);
}

void Twb_PrizeForm::ClearSlots() {
  for (Twb_PrizeImage* s : FPool) s->SetItem(0);
  for (Twb_PrizeImage* s : FRanks) s->SetItem(0);
}

// Works in three steps: the default ranks if nothing was chosen, the chosen items, then the pool.
// The taken flags keep an entry from appearing both on a rank and in the pool.
void Twb_PrizeForm::ShowPrizes(const std::vector<uint16_t>& Chosen, int32_t Kind) {
  if (Kind < 1 || Kind > 3) return;
  const auto& entries = ContestPrizeItems[static_cast<size_t>(Kind - 1)];
  std::array<bool, kShownEntries> taken{};
  size_t rank = 0;
  if (Chosen.empty()) {
    for (; rank < FRanks.size(); ++rank) {
      FRanks[rank]->SetItem(entries[rank]);
      taken[rank] = true;
    }
  }
  for (const uint16_t item : Chosen) {
    if (rank >= FRanks.size()) break;
    for (size_t e = 0; e < taken.size(); ++e) {
      if (entries[e] != item) continue;
      // A repeated item finds its entry taken and uses no rank. For kind 1, the choice 11024,
      // 11024, 12020 fills two ranks and leaves the third untouched. Numbers not among the entries
      // are skipped as well.
      if (!taken[e]) {
        taken[e] = true;
        FRanks[rank++]->SetItem(item);
      }
      break;
    }
  }
  size_t next = 0;
  for (size_t e = 0; e < taken.size(); ++e) {
    if (taken[e] || entries[e] == 0) continue;
    // Counts only the entries placed, so the pool has no gaps: the eighth (next = 7) goes to
    // column 1, row 1. At most 15 entries meet 18 slots.
    const auto column = static_cast<int32_t>(next % kPoolColumns), row = static_cast<int32_t>(next / kPoolColumns);
    PoolSlot(column, row)->SetItem(entries[e]);
    ++next;
  }
}

void Twb_PrizeForm::SubmitRanks() {
  std::string data;
  for (const Twb_PrizeImage* s : FRanks) {
    // The first empty rank ends the method before anything is sent, and the form stays open.
    if (s->FItem == 0) return note_form::Notice("请设定前三顺位奖品");
    data += WordToBytes(static_cast<uint16_t>(s->FItem));
  }
  GameContext().Send(SendRaceMsg, kPrizeRanksKind, data);
  if (wb_MenuHandler) wb_MenuHandler->HideLater(this);
}

void Twb_PrizeForm::SwapSlots(Twb_Image* Source, TObject* Target) {
  auto* from = dynamic_cast<Twb_PrizeImage*>(Source);
  auto* to = dynamic_cast<Twb_PrizeImage*>(Target);
  // A drop on something other than a prize slot gives null and changes nothing, as does a drop on
  // the source itself.
  if (!from || !to || from == to) return;
  const uint32_t item = from->FItem;
  const uint8_t empty = from->Empty;
  from->FItem = to->FItem;
  from->Empty = to->Empty;
  to->FItem = item;
  to->Empty = empty;
}

void Twb_PrizeForm::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }
