// The control panel's two short-cut rows: the command tag row with its nine pages and
// the item row with its fifty, the page walks, the hot keys' entry and what a click or
// a drop on the rows does.
#include <algorithm>
#include <type_traits>
#include <utility>

#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "hud/Tol_SharkRaceMenu.h"
#include "hud/CommandForm.h"
#include "hud/ControlForm.h"
#include "hud/ShortCutImage.h"
#include "hud/TagButton.h"
#include "hud/TagPages.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_Grid.h"
#include "ui/WidgetPaint.h"
#include "world/ManProcs.h"
#include "world/OwnRequests.h"
#include "world/Ozm_ItemNpc.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Role.h"
#include "world/RoleSettings.h"
#include "world/SceneState.h"
#include "world/session/GameEvents.h"

namespace {

// Both rows are this wide, and a button's Tag doubles as its index into the widget arrays and the
// stored page. LoadTagPage reads the stored codes with 0..7 and AddCommandTag goes the other way,
// so kTagsPerPage has to match.
constexpr int kSlots = 8;

// Every item-bar page change leaves the cursor holding no slot.
constexpr uint8_t kNoSlot = 255;

// A stored number outside 1..kItemBarPages reads as the nearest valid page, so page - 1 is always
// a valid index.
int ShownItemPage() { return std::clamp(RoleShownItemBarPage(), 1, kItemBarPages); }

bool PageEmpty(const TItemBarPage& page) {
  return std::all_of(page.begin(), page.end(), [](const TRoleItemBarSlot& s) { return s.Item == 0; });
}

// The first (or last) page holding an item; page 1 when none does.
int FirstFilledPage(bool fromLast) {
  const TItemBarPages* pages = RoleItemBarPages();
  if (!pages) return 1;
  // With fromLast the walk runs backwards: i = 0 gives page 50, i = 1 gives page 49. The page
  // number is 1-based, the array index is not.
  for (int i = 0; i < kItemBarPages; ++i) {
    const int page = fromLast ? kItemBarPages - i : i + 1;
    if (!PageEmpty((*pages)[static_cast<size_t>(page - 1)])) return page;
  }
  return 1;
}

// The tag page on show, 1..9, and its stored codes (null without settings).
int ShownTagPage() {
  const uint16_t* page = StoredTagPage();
  // Only the reading is clamped; the stored number stays as it is, which is why PrevTagPage and
  // NextTagPage clamp again before they step.
  return page ? std::clamp<int>(*page, 1, kTagPages) : 1;
}

// The pointer leads into the stored settings themselves, so writing through it changes the stored
// page at once, with no separate save.
std::array<int16_t, kTagsPerPage>* ShownTagCodes() {
  TTagCodes* codes = StoredTagCodes();
  return codes ? &(*codes)[static_cast<size_t>(ShownTagPage() - 1)] : nullptr;
}

// Checked before a Tag is cast to size_t, where a negative one would become a huge index.
bool ValidSlot(int32_t tag) { return tag >= 0 && tag < kSlots; }

// The bag window's cells are the bag slots a short-cut item can be dropped back on.
bool IsBagSlot(const TObject* target) {
  // Each link is tested before it is followed: without the bag window or its grid no target counts
  // as a bag slot.
  return target && SessionSlot(&TItemsState::wb_ItemForm) && SessionSlot(&TItemsState::wb_ItemForm)->Grid && SessionSlot(&TItemsState::wb_ItemForm)->Grid->Contains(target);
}

}  // namespace

TTagCodes* StoredTagCodes() {
  static_assert(std::is_same_v<decltype(TTagPagesAsked::Codes), TTagCodes*>);
  TTagPagesAsked ask;
  // The codes are read from ask as soon as the raise returns, so whoever answers must fill in the
  // pointer during the call.
  RaiseGameEvent(ask);
  return ask.Codes;
}
uint16_t* StoredTagPage() {
  TTagPagesAsked ask;
  RaiseGameEvent(ask);
  return ask.Page;
}

int Twb_ControlForm::ShownTagPageNo() { return ShownTagPage(); }
int Twb_ControlForm::ShownItemPageNo() { return ShownItemPage(); }

void Twb_ControlForm::CreateShortcutRows() {
  struct TPageButton {
    int Left, Top, Width, Height;
    const char* Picture;
    void (Twb_ControlForm::*Press)();
  };
  // The order is that of FPageButtons: previous and next tag page, then previous and next item
  // page. Tops are negative because the panel's origin lies below the screen.
  static constexpr TPageButton kPageButtons[4] = {
      {528, -105, 17, 18, "yu024", &Twb_ControlForm::PrevTagPage},
      {528, -85, 17, 18, "yu025", &Twb_ControlForm::NextTagPage},
      {530, -60, 13, 11, "yu027", &Twb_ControlForm::PrevItemBarPage},
      {530, -38, 13, 11, "yu028", &Twb_ControlForm::NextItemBarPage},
  };
  for (size_t i = 0; i < FPageButtons.size(); ++i) {
    const TPageButton& p = kPageButtons[i];
    auto* b = new Twb_Button(this);
    b->SetBounds(p.Left, p.Top, p.Width, p.Height);
    SetButtonPicture(*b, p.Picture);
    // The method pointer is copied into the handler, which then calls it on this panel.
    b->OnPress = [this, press = p.Press](TShiftState, int) { (this->*press)(); };
    FPageButtons[i] = b;
  }
  for (int i = 0; i < kSlots; ++i) {
    auto* tag = new Twb_TagButton(this);
    // A step of 42 with a width of 36 leaves 6 pixels between slots: slot 0 starts at 190, slot 7
    // at 484.
    tag->SetBounds(190 + 42 * i, -102, 36, 36);
    tag->Tag = i;
    tag->SetShowHint(true);
    tag->OnClick = [this, tag](int32_t) { TagClicked(tag); };
    tag->OnDrop = [this](Twb_TagButton* dragged, TObject* target) { TagDropped(dragged, target); };
    FTagButtons[static_cast<size_t>(i)] = tag;
    // Listed here so that the item-bar switch hides the tag together with the rest of the rows.
    FShortcutWidgets.push_back(tag);
  }
  for (int i = 0; i < kSlots; ++i) {
    auto* slot = new Twb_ShortCutImage(this);
    slot->SetBounds(190 + 42 * i, -62, 36, 36);
    slot->Tag = i;
    slot->SetEmpty(1);
    slot->OnDrop = [this](Twb_Image* dragged, TObject* target) { ItemSlotDropped(dragged, target); };
    FItemSlots[static_cast<size_t>(i)] = slot;
    FShortcutWidgets.push_back(slot);
  }
}

// ---- Item pages ----

void Twb_ControlForm::SaveItemBarPage() {
  if (wb_Role1) wb_Role1->SaveItemBarPage();
}

void Twb_ControlForm::LoadItemBarPage() {
  if (wb_Role1) wb_Role1->LoadItemBarPage();
}

namespace {
// Saves the page on show, shows the one Pick chooses once the save is in, loads it.
template <class TPick>
void ChangeItemPage(Twb_ControlForm& panel, TPick pick) {
  // The save must come first: it writes to the page on show, so after the number changes it would
  // put the old slots on the new page. Pick also runs after it, so a search for filled pages sees
  // what was just saved.
  panel.SaveItemBarPage();
  SetRoleShownItemBarPage(pick(ShownItemPage()));
  panel.LoadItemBarPage();
  // A slot number held by the cursor would now point at a different page's item.
  if (wb_Cursor) wb_Cursor->ShortcutSlot = kNoSlot;
}
}  // namespace

void Twb_ControlForm::PrevItemBarPage() {
  ChangeItemPage(*this, [](int page) { return page == 1 ? kItemBarPages : page - 1; });
}

void Twb_ControlForm::NextItemBarPage() {
  ChangeItemPage(*this, [](int page) { return page == kItemBarPages ? 1 : page + 1; });
}

void Twb_ControlForm::ToggleFirstItemBarPage() {
  // From any other page this goes to page 1; from page 1 it goes to the first filled page. With
  // items only on pages 7 and 12, page 3 leads to 1 and the next press to 7. If page 1 itself
  // holds an item, it stays.
  ChangeItemPage(*this, [](int page) { return page == 1 ? FindItemBarPage(1) : 1; });
}

void Twb_ControlForm::ToggleLastItemBarPage() {
  // The mirror image, from the last page to the last filled one. When no page holds an item the
  // search answers 1, so the walk from page 50 ends on page 1.
  ChangeItemPage(*this, [](int page) { return page == kItemBarPages ? FindItemBarPage(2) : kItemBarPages; });
}

int32_t Twb_ControlForm::FindItemBarPage(int32_t Direction) {
  if (Direction == 1) return FirstFilledPage(false);
  if (Direction == 2) return FirstFilledPage(true);
  return 1;
}

void Twb_ControlForm::RememberPlaceChoice(int32_t Option) {
  if (Option == 1) {
    const int32_t map = wb_SceneState ? wb_SceneState->FMapNo : 0;
    if (!Twb_Role::CanRememberPlace(static_cast<uint16_t>(map))) {
      AddNotice("无法记忆这个地点", 0);
      return;
    }
    if (wb_OKCancelForm)
      wb_OKCancelForm->Confirm(1, "您想记忆这个地点吗？", [](bool ok, int32_t tag) {
        // The character is looked up when the answer arrives, not when the question is asked,
        // since it may be gone by then.
        if (wb_Role1) wb_Role1->OnRememberPlaceAnswer(ok, tag);
      });
  } else if (Option == 2) {
    // Nothing goes while a teleport source is pending.
    SendOwnTeleport(32, 0);
  }
}

// ---- Tag pages ----

void Twb_ControlForm::LoadTagPage() {
  const std::array<int16_t, kTagsPerPage>* codes = ShownTagCodes();
  if (!codes) return;
  for (int i = 0; i < kSlots; ++i) {
    Twb_TagButton* b = FTagButtons[static_cast<size_t>(i)];
    if (!b) continue;
    // Clears the picture of the page left before the button takes its new code.
    b->Picture = -1;
    b->SetCommand((*codes)[static_cast<size_t>(i)]);
  }
}

// Nothing is saved before the step, unlike the item pages, because tag changes go straight into
// the stored codes. A stored 12 is shown as page 9, so the step back gives 8.
void Twb_ControlForm::PrevTagPage() {
  uint16_t* page = StoredTagPage();
  if (!page || *page <= 1) return;
  *page = static_cast<uint16_t>(std::min<int>(*page, kTagPages) - 1);
  LoadTagPage();
}

void Twb_ControlForm::NextTagPage() {
  uint16_t* page = StoredTagPage();
  // The walk stops at the last page. A stored 0 is shown as page 1, so the step forward gives 2.
  if (!page || *page >= kTagPages) return;
  *page = static_cast<uint16_t>(std::max<int>(*page, 1) + 1);
  LoadTagPage();
}

// Pages before the one on show are not searched. If page 3 is full and page 4 has a free slot, the
// first turn shows page 4 and the second stores the code there, leaving page 4 on show. When
// everything up to page 9 is full the code is not stored and page 9 stays on show.
void Twb_ControlForm::AddCommandTag(int32_t Code) {
  // Each turn either stores the code or shows the next page; page 9 is the last.
  for (int turn = 0; turn < kTagPages; ++turn) {
    std::array<int16_t, kTagsPerPage>* codes = ShownTagCodes();
    if (!codes) return;
    // -1 marks a free slot, the same value TagDropped writes when it clears one.
    const auto free = std::find(codes->begin(), codes->end(), -1);
    if (free != codes->end()) {
      *free = static_cast<int16_t>(Code);
      if (Twb_TagButton* b = FTagButtons[static_cast<size_t>(free - codes->begin())]) b->SetCommand(Code);
      return;
    }
    if (ShownTagPage() >= kTagPages) return;
    NextTagPage();
  }
}

// ---- Clicks and drops ----

void Twb_ControlForm::TagClicked(Twb_TagButton* Button) {
  if (!Button || SharkRaceMenuShown()) return;
  Twb_CommandForm::RunCommand(Button->FCode);
}

void Twb_ControlForm::TagDropped(Twb_TagButton* Dragged, TObject* Target) {
  if (!Dragged || !ValidSlot(Dragged->Tag)) return;
  std::array<int16_t, kTagsPerPage>* codes = ShownTagCodes();
  // A drop on nothing removes the command; a drop on some other widget that is not a tag leaves
  // the row unchanged.
  if (!Target) {
    Dragged->FCode = -1;
    Dragged->Picture = -1;
    Dragged->FEmpty = 1;
    if (codes) (*codes)[static_cast<size_t>(Dragged->Tag)] = -1;
    return;
  }
  auto* other = dynamic_cast<Twb_TagButton*>(Target);
  if (!other || other == Dragged || !ValidSlot(other->Tag)) return;
  std::swap(Dragged->FCode, other->FCode);
  std::swap(Dragged->Picture, other->Picture);
  std::swap(Dragged->FEmpty, other->FEmpty);
  // The stored codes change places along with the buttons; otherwise the next LoadTagPage would
  // bring the old order back.
  if (codes) std::swap((*codes)[static_cast<size_t>(Dragged->Tag)], (*codes)[static_cast<size_t>(other->Tag)]);
}

void Twb_ControlForm::ItemSlotDropped(Twb_Image* Dragged, TObject* Target) {
  if (!Dragged || !ValidSlot(Dragged->Tag) || SharkRaceMenuShown() || !wb_Role1) return;
  Twb_Role& role = *wb_Role1;
  const int slot = Dragged->Tag;
  if (!Target || IsBagSlot(Target)) {
    Dragged->SetEmpty(1);
    role.ClearShortcutItem(slot);
    return;
  }
  if (auto* other = dynamic_cast<Twb_ShortCutImage*>(Target)) {
    if (other == Dragged || !ValidSlot(other->Tag)) return;
    // The character's slots and the widgets' looks are swapped together, so the row matches
    // without a reload.
    role.SwapShortcutItems(slot, other->Tag);
    std::swap(Dragged->Empty, other->Empty);
    std::swap(Dragged->Picture, other->Picture);
    return;
  }
  if (const auto* object = dynamic_cast<const TOzm_ItemNpc*>(Target)) {
    const TRoleItemBarSlot item = role.FItemBar[static_cast<size_t>(slot)];
    // Only raw food goes on a fire.
    if (item.Item == 0 || GetItemRecordIndex(item.Item) == 0 || !IsBagSection4Kind(GetItemRecord(item.Item).Kind))
      return;
    // The request carries the copy taken above, and the slot is cleared right away without waiting
    // for an answer.
    TOzm_ItemNpcManager::RequestGrill(object->FId, item.Item, item.Value, item.Wear);
    role.ClearShortcutItem(slot);
  }
}

void Twb_ControlForm::PageBars(uint16_t Key) {
  switch (Key) {
    case VK_PRIOR: ToggleFirstItemBarPage(); break;
    case VK_NEXT: ToggleLastItemBarPage(); break;
    case VK_LEFT: PrevItemBarPage(); break;
    case VK_RIGHT: NextItemBarPage(); break;
    case VK_UP: PrevTagPage(); break;
    case VK_DOWN: NextTagPage(); break;
    default: break;
  }
}
