/*
 * Shows a character's martial arts sorted into categories and lets the player choose which one to
 * use. RebuildSkillLists sorts the role's arts into one list per category, gives each non-empty
 * list a tab and ends in FindChosenRows, which fills the visible rows. Tab clicks and category
 * arrows only move FSelectedTab and refresh through ShowSelectedCategory, without sorting again.
 * Three kinds of index run side by side: category, tab (a position among the non-empty categories)
 * and screen row, with the scroll offset between row and list entry. A click on an art marks the
 * row at once and sends the choice to the server.
 */
#include "hud/WugonForm.h"

#include <algorithm>

#include "battle/DZ_Fight.h"
#include "battle/KFManager.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "hud/CommandForm.h"
#include "items/FirearmSlot.h"
#include "net/requests/MartialRequests.h"
#include "platform/SysUtils.h"
#include "text/ChineseType.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"

namespace {
struct TCategory {
  const char* Name;
  const char* Page;
  const char* Tab;  // simplified spelling; without its final "s" otherwise
};
// The position in this table is the category number: it indexes the lists and is sent to the
// server by OnArtClick, so entries must not be reordered. Art group codes 1 to 15 map to the first
// fifteen.
constexpr TCategory kCategoryArt[Twb_WugonForm::kCategories] = {
    {"刀法", "wug001", "wug021s"},     {"枪法", "wug002", "wug022s"},     {"剑法", "wug003", "wug023s"},
    {"鞭法", "wug004", "wug024s"},     {"棍法", "wug005", "wug025s"},     {"内功", "wug009", "wug029s"},
    {"刺术", "wug010", "wug030s"},     {"轻功", "wug011", "wug031s"},     {"毒术", "wug012", "wug032s"},
    {"医术", "wug013", "wug033s"},     {"阵法", "wug015", "wug035s"},     {"搏击格斗", "wug006", "wug026s"},
    {"闪躲纵跃", "wug007", "wug027s"}, {"拆招卸力", "wug008", "wug028s"}, {"暗器", "wug014", "wug034s"},
    {"特殊技巧", "wug009", "wuspec"},  {"绝学", "wug036", "wuonly"},
};

// Both ends belong to the range: 5529 is a firearm, 5530 is not.
bool IsFirearm(uint16_t art) { return art >= 5500 && art <= 5529; }

Twb_Button* MakeArrow(Twb_GrBasic* parent, int32_t left, int32_t top, int32_t w, int32_t h, const char* key,
                      std::function<void()> action) {
  auto* b = new Twb_Button(parent);
  b->SetBounds(left, top, w, h);
  SetButtonPicture(*b, key);
  b->OnPress = [action = std::move(action)](TShiftState, int) { action(); };
  return b;
}
}  // namespace

// ---- Twb_CardButton ----

void Twb_CardButton::Paint() {
  ReleasePressed();
  DrawFrame(1);
}

void Twb_CardButton::MouseDown(TShiftState, int, int y) {
  // A press the button refuses never reaches the form.
  if (!StartPress()) return;
  if (OnCardClick) OnCardClick(Tag, y);
}

void Twb_CardButton::DrawHint() {
  if (Hint.empty()) return;
  const TPoint o = ScreenOrigin();
  // The box allows 8 pixels a byte plus a margin of 2 on each side: a 4-byte hint is 36 wide.
  const int32_t w = 8 * static_cast<int32_t>(Hint.size()) + 4;
  IWidgetPaint& p = WidgetPaint();
  p.FillRect(TRect{o.X, o.Y, o.X + w, o.Y + 19}, 0xFFE0);
  p.DrawText(0, o.X + 2, o.Y + 2, 1, Hint, 19, w, 0, 0x0841, 0);
}

// ---- Twb_WugonLabel ----

Twb_WugonLabel::Twb_WugonLabel(Twb_GrBasic* parent) : Twb_Label(parent) {
  AutoSize = 0;
  BackColor = 0;
  FontColor = FNormalColor;
  Enabled = true;
}

void Twb_WugonLabel::SetChosen(bool chosen) {
  FChosen = chosen ? 1 : 0;
  FontColor = chosen ? FChosenColor : FNormalColor;
}

void Twb_WugonLabel::Paint() {
  const TPoint o = ScreenOrigin();
  IWidgetPaint& p = WidgetPaint();
  p.DrawText(0, o.X + TextX, o.Y + TextY, Transparent, Caption, 15, 8 * FTextChars, BackColor, FontColor, 0);
  // The mark lies 12 pixels left of the label, outside the area that Draw tests for the mouse.
  if (FChosen) p.DrawPicture(FMarkPicture, o.X - 12, o.Y, true);
}

void Twb_WugonLabel::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const TPoint o = ScreenOrigin();
  const int32_t w = 8 * FTextChars;
  // The mouse area follows the text and not the bounds. A caption longer than FTextChars bytes
  // counts as two lines: if FTextChars were 20, a 24-byte caption would be 160 wide and 30 high.
  const int32_t h = static_cast<int32_t>(Caption.size()) > FTextChars ? 30 : 15;
  const int32_t x = handler.MouseX - o.X, y = handler.MouseY - o.Y;
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  // The shortcut hint appears only during a fight and only for the row under the mouse.
  if (wb_DZ_Fight && !Hint.empty())
    WidgetPaint().DrawText(0, o.X + 128, o.Y, 0, Hint, 15, 100, 0xFFE0, 0x0841, 0);
  handler.Hover = this;
}

void Twb_WugonLabel::MouseEnter(int32_t, int32_t) {
  FontColor = FHoverColor;
  BackColor = FHoverBackColor;
  Transparent = 0;
}

void Twb_WugonLabel::MouseLeave(int32_t, int32_t) {
  // The colour is derived from FChosen and not from a saved value, so a choice made while the
  // mouse was over the row survives.
  FontColor = FChosen ? FChosenColor : FNormalColor;
  BackColor = 0;
  Transparent = 1;
}

void Twb_WugonLabel::MouseDown(TShiftState, int, int y) {
  if (OnRowClick) OnRowClick(Tag, y);
}

// ---- Twb_WugonForm ----

Twb_WugonForm::Twb_WugonForm() {
  SetBounds(150, 30, 523, 458);
  IWidgetPaint& p = WidgetPaint();
  const bool simplified = IsSimplifiedChinese(false);
  for (int32_t c = 0; c < kCategories; ++c) {
    FPagePictures[static_cast<size_t>(c)] = p.PictureNo(kCategoryArt[c].Page);
    std::string tab = kCategoryArt[c].Tab;
    // The traditional spelling is the key without its final "s"; a key that has none
    // is the same in both.
    if (!simplified && !tab.empty() && tab.back() == 's') tab.pop_back();
    FTabPictures[static_cast<size_t>(c)] = p.PictureNo(tab);
  }
  FEmptyPicture = p.PictureNo(simplified ? "frm002s" : "frm002");
  FBackground = FEmptyPicture;
  // A button stands for a position in the visible strip, not for a category; OnTabClick adds
  // FFirstTab to the Tag.
  for (int32_t i = 0; i < kTabButtons; ++i) {
    auto* b = new Twb_CardButton(this);
    b->SetBounds(92, 133 + 24 * i, 24, 24);
    b->Tag = i;
    b->ShowHint = true;
    b->OnCardClick = [this](int32_t id, int32_t) { OnTabClick(id); };
    FTabButtons[static_cast<size_t>(i)] = b;
  }
  FTabsUp = MakeArrow(this, 92, 117, 24, 16, "arr003", [this] { ScrollTabsUp(); });
  FTabsDown = MakeArrow(this, 92, 373, 24, 16, "arr004", [this] { ScrollTabsDown(); });
  FPrevCategory = MakeArrow(this, 150, 100, 36, 20, "arr201", [this] { PreviousCategory(); });
  FNextCategory = MakeArrow(this, 380, 100, 36, 20, "arr202", [this] { NextCategory(); });
  FListUp = MakeArrow(this, 408, 150, 12, 12, "arr005", [this] { ScrollListUp(); });
  FListDown = MakeArrow(this, 408, 330, 12, 12, "arr006", [this] { ScrollListDown(); });
  auto* close = AddCloseButton(this, 432, 70);
  // This handler only resets the fight's command state; without a fight it does nothing.
  close->OnPress = [](TShiftState, int) {
    if (TDZ_Fight* fight = wb_DZ_Fight) fight->ResetCommandState();
  };
  FCloseButton = close;
  const int32_t mark = p.PictureNo("wug041");
  // The step of 30 leaves room for a caption that takes two lines of 15.
  for (int32_t i = 0; i < kRows; ++i) {
    auto* r = new Twb_WugonLabel(this);
    r->SetBounds(300, 180 + 30 * i, 200, 15);
    r->Tag = i;
    r->FMarkPicture = mark;
    r->OnRowClick = [this](int32_t id, int32_t) { OnArtClick(id); };
    FRows[static_cast<size_t>(i)] = r;
  }
  // Only the close button starts visible; RebuildSkillLists decides about the arrows once there
  // are lists to scroll.
  for (Twb_GrBasic* w : {static_cast<Twb_GrBasic*>(FTabsUp), static_cast<Twb_GrBasic*>(FTabsDown),
                         static_cast<Twb_GrBasic*>(FPrevCategory), static_cast<Twb_GrBasic*>(FNextCategory),
                         static_cast<Twb_GrBasic*>(FListUp), static_cast<Twb_GrBasic*>(FListDown),
                         static_cast<Twb_GrBasic*>(FCloseButton)})
    w->Visible = w == FCloseButton;
}

uint8_t Twb_WugonForm::FirearmSlot(uint16_t art) {
  // Preset to 255, which OnArtClick reads as no firearm slot.
  uint8_t slot = 255;
  GetFirearmClass(slot, art);
  return slot;
}

// Without tabs this gives 0, which is also a real category, so callers that must tell the two
// apart check FTabCount.
int32_t Twb_WugonForm::SelectedCategory() const {
  return FTabCount > 0 ? FTabCategories[static_cast<size_t>(FSelectedTab)] : 0;
}

// Arts keep the role's order within a list. Once a list is full further arts are dropped, as the
// storage is fixed.
void Twb_WugonForm::Append(int32_t category, uint16_t art) {
  uint8_t& n = FCounts[static_cast<size_t>(category)];
  if (n >= kListCap) return;
  FLists[static_cast<size_t>(category)][n++] = art;
}

void Twb_WugonForm::RebuildSkillLists() {
  FCounts.fill(0);
  const Twb_Role* role = wb_Role1;
  // The count is capped at the array's size, and a missing role counts as one without arts.
  const int32_t known = role ? std::min<int32_t>(role->FArtCount, Twb_Role::kArtCount) : 0;
  if (known == 0) {
    FBackground = FEmptyPicture;
    FTabCount = 0;
    for (Twb_GrBasic* w : {static_cast<Twb_GrBasic*>(FListUp), static_cast<Twb_GrBasic*>(FListDown),
                           static_cast<Twb_GrBasic*>(FTabsUp), static_cast<Twb_GrBasic*>(FTabsDown),
                           static_cast<Twb_GrBasic*>(FPrevCategory), static_cast<Twb_GrBasic*>(FNextCategory)})
      w->SetVisible(false);
    for (Twb_CardButton* b : FTabButtons) b->SetVisible(false);
    for (Twb_WugonLabel* r : FRows) r->SetVisible(false);
    return;
  }
  FChosenArts.fill(0);
  // An art slot's index is its category, except that a firearm counts as unique whichever slot
  // holds it. With several firearms the last one stays here; MarkUniqueArts marks them all.
  for (size_t j = 0; j < role->FArtSlots.size(); ++j) {
    const uint16_t a = role->FArtSlots[j];
    if (IsFirearm(a))
      FChosenArts[kUnique] = a;
    else
      FChosenArts[j] = a;
  }
  // Without the martial-arts manager's tables no art is known.
  const TSC_KFManager* table = wb_KFManager;
  for (int32_t k = 0; table && k < known; ++k) {
    const uint16_t a = role->FArts[static_cast<size_t>(k)].ArtNo;
    if (table->FindArtAttrIndex(a) < 0) continue;
    // The codes count from 1, and 0 means none. Numbers below 9999 take up to three groups from
    // the tables; self-made arts above it use their grade as first code and 14 as second. Number
    // 9999 itself gets no group.
    std::array<uint8_t, 3> codes{};
    if (a < 9999)
      codes = table->GetArtGroups(a);
    else if (a > 9999)
      codes = {static_cast<uint8_t>(table->GetSelfMadeArtGrade(a)), 14, 0};
    const uint8_t subKind = table->GetArtSubKind(a);
    // An art with this flag goes into the unique list instead of its groups, though the special
    // list below may still take it.
    if (table->GetArtListFlag(a) == 1) {
      Append(kUnique, a);
    } else {
      for (uint8_t code : codes) {
        // Codes above 15 would land in the lists kept for special and unique arts, or past the
        // last one.
        if (code == 0 || code > 15) continue;
        // These arts are kept out of category 5 because the special list takes them below.
        if (code == 6 && (a == 2203 || a == 4032 || subKind == 3)) continue;
        Append(code - 1, a);
      }
    }
    // This comes on top of the groups: an art of sub-kind 1 is listed both in its category and
    // here.
    if (subKind == 1 || subKind == 3 || subKind == 4 || a == 2203 || a == 4032 || a == 4251) Append(kSpecial, a);
  }
  FTabCount = 0;
  // Tabs are packed: arts in categories 0, 2 and 5 give tabs 0, 1 and 2, so a tab number has to go
  // through FTabCategories.
  for (int32_t c = 0; c < kCategories; ++c)
    if (FCounts[static_cast<size_t>(c)] > 0) FTabCategories[static_cast<size_t>(FTabCount++)] = static_cast<uint8_t>(c);
  MarkUniqueArts();
  // The tabs may have become fewer since the last call, so a selection past the end goes back to
  // the first.
  if (FSelectedTab >= FTabCount || FSelectedTab < 0) FSelectedTab = 0;
  if (FSelectedTab < FFirstTab) FFirstTab = FSelectedTab;
  // Together with the line above this moves the strip just far enough to show the selected tab.
  // With ten buttons, selecting tab 12 would move FFirstTab from 0 to 3.
  if (FFirstTab < FSelectedTab - (kTabButtons - 1)) FFirstTab = FSelectedTab - (kTabButtons - 1);
  if (FTabCount > kTabButtons) {
    FTabsUp->SetVisible(FFirstTab != 0);
    FTabsDown->SetVisible(FFirstTab + kTabButtons != FTabCount);
  } else {
    FFirstTab = 0;
    FTabsUp->SetVisible(false);
    FTabsDown->SetVisible(false);
  }
  UpdateCategoryArrows();
  if (FTabCount == 0) {
    // Arts the tables do not know: the look of a character without arts.
    FBackground = FEmptyPicture;
    for (Twb_CardButton* b : FTabButtons) b->SetVisible(false);
    for (Twb_WugonLabel* r : FRows) r->SetVisible(false);
    FListUp->SetVisible(false);
    FListDown->SetVisible(false);
    return;
  }
  FBackground = FPagePictures[static_cast<size_t>(SelectedCategory())];
  // Visibility comes first because RefreshTabButtons skips hidden buttons and would leave them
  // with an old picture and hint.
  for (int32_t i = 0; i < kTabButtons; ++i) FTabButtons[static_cast<size_t>(i)]->SetVisible(i < FTabCount);
  RefreshTabButtons();
  FindChosenRows();
}

void Twb_WugonForm::MarkUniqueArts() {
  const size_t n = FCounts[kUnique];
  // The marks run parallel to the unique list and must be rebuilt whenever it changes. Unlike
  // other categories, several entries can be marked at once, one for each firearm in a slot.
  FUniqueMarks.assign(n, 0);
  if (n == 0 || !wb_Role1) return;
  for (uint16_t a : wb_Role1->FArtSlots) {
    if (!IsFirearm(a)) continue;
    for (size_t e = 0; e < n; ++e)
      if (FLists[kUnique][e] == a) FUniqueMarks[e] = a;
  }
}

void Twb_WugonForm::RefreshTabButtons() {
  for (int32_t i = 0; i < kTabButtons; ++i) {
    Twb_CardButton* b = FTabButtons[static_cast<size_t>(i)];
    const int32_t t = FFirstTab + i;
    if (!b->Visible || t >= FTabCount) continue;
    const uint8_t c = FTabCategories[static_cast<size_t>(t)];
    b->Picture = FTabPictures[c];
    b->Hint = kCategoryArt[c].Name;
    b->State = t == FSelectedTab ? 1 : 0;
    if (b->State) b->PressTime = wb_NowTime;
  }
}

void Twb_WugonForm::UpdateCategoryArrows() {
  if (FTabCount <= 1) {
    FPrevCategory->SetVisible(false);
    FNextCategory->SetVisible(false);
    return;
  }
  FPrevCategory->SetVisible(FSelectedTab != 0);
  FNextCategory->SetVisible(FSelectedTab != FTabCount - 1);
}

void Twb_WugonForm::UpdateListArrows() {
  const int32_t count = FCounts[static_cast<size_t>(SelectedCategory())];
  // The scroll offset belongs to the tab, the count to the category, so the two arrays take
  // different indexes.
  const int32_t scroll = FListScroll[static_cast<size_t>(FSelectedTab)];
  if (count <= kRows) {
    FListUp->SetVisible(false);
    FListDown->SetVisible(false);
    return;
  }
  FListUp->SetVisible(scroll != 0);
  // Testing for inequality is enough because ScrollListDown stops at the last full page and
  // FindChosenRows resets an offset that is too large.
  FListDown->SetVisible(count != scroll + kRows);
}

void Twb_WugonForm::BuildRowTexts() {
  const int32_t c = SelectedCategory();
  // Texts are built for the whole list, not just the visible rows, so scrolling needs only
  // RefreshRows. A change of category or of the lists needs this again.
  for (int32_t e = 0; e < FCounts[static_cast<size_t>(c)]; ++e) {
    const uint16_t a = FLists[static_cast<size_t>(c)][static_cast<size_t>(e)];
    std::string text = (wb_KFManager ? wb_KFManager->GetArtName(a, 0) : std::string()) + " ";
    // The level is taken from the role's record of the art; an art number of 0 is kept from
    // matching unused records.
    if (wb_Role1)
      for (const TRoleArtRecord& r : wb_Role1->FArts)
        if (r.ArtNo == a && a != 0) {
          text += IntToStr(r.Level) + "级";
          break;
        }
    FRowTexts[static_cast<size_t>(e)] = text;
  }
}

namespace {

// The art category that the weapon in the hand fights with: the battle's Ctrl+F keys
// pick from that category's rows.
int32_t HeldWeaponCategory() {
  const uint16_t weapon = wb_Role1 ? wb_Role1->FEquip[5].Item : 0;
  // The two numberings do not run in step: class 12 gives category 2 and class 14 gives category
  // 1. Other items, and a missing role, give category 11.
  switch (WeaponClassOfItem(weapon)) {
    case 11: return 0;
    case 12: return 2;
    case 13: return 4;
    case 14: return 1;
    case 15: return 3;
    default: return 11;
  }
}

}  // namespace

void Twb_WugonForm::RefreshRows() {
  const int32_t t = FSelectedTab;
  const int32_t c = SelectedCategory();
  const int32_t s = FListScroll[static_cast<size_t>(t)];
  for (int32_t i = 0; i < kRows; ++i) {
    Twb_WugonLabel* row = FRows[static_cast<size_t>(i)];
    const int32_t p = s + i;
    row->Hint.clear();
    row->SetVisible(p < FCounts[static_cast<size_t>(c)]);
    if (!row->Visible) continue;
    row->Caption = FRowTexts[static_cast<size_t>(p)];
    // The key number counts list entries, not screen rows: with an offset of 3 the top row shows
    // Ctrl+F4.
    if (wb_DZ_Fight && HeldWeaponCategory() == c) row->Hint = "Ctrl+F" + IntToStr(p + 1);
    // Rows in the special list all appear chosen, unique arts follow their marks, and the rest
    // compare with FChosenRows, which counts from 1 so that 0 can mean none.
    if (c == kSpecial)
      row->SetChosen(true);
    else if (c == kUnique)
      row->SetChosen(static_cast<size_t>(p) < FUniqueMarks.size() && FUniqueMarks[static_cast<size_t>(p)] != 0);
    else
      row->SetChosen(p + 1 == FChosenRows[static_cast<size_t>(t)]);
  }
}

void Twb_WugonForm::FindChosenRows() {
  FChosenRows.fill(0);
  for (int32_t t = 0; t < FTabCount; ++t) {
    const uint8_t c = FTabCategories[static_cast<size_t>(t)];
    const auto& list = FLists[c];
    const uint16_t chosen = FChosenArts[c];
    for (int32_t e = 0; e < FCounts[c]; ++e)
      if (chosen != 0 && list[static_cast<size_t>(e)] == chosen) {
        FChosenRows[static_cast<size_t>(t)] = static_cast<uint8_t>(e + 1);
        break;
      }
    // Drops an offset the shortened list no longer reaches. With six rows, a list of 8 allows an
    // offset of 2 at most, so 3 goes back to 0; a list shorter than the page gives a negative
    // limit and resets too.
    if (FCounts[c] - kRows < FListScroll[static_cast<size_t>(t)]) FListScroll[static_cast<size_t>(t)] = 0;
  }
  BuildRowTexts();
  UpdateListArrows();
  RefreshRows();
}

// Brings the window in line with FSelectedTab. BuildRowTexts has to run before RefreshRows, which
// copies its captions from those texts.
void Twb_WugonForm::ShowSelectedCategory() {
  FBackground = FPagePictures[static_cast<size_t>(SelectedCategory())];
  for (int32_t i = 0; i < kTabButtons; ++i) {
    Twb_CardButton* b = FTabButtons[static_cast<size_t>(i)];
    if (!b->Visible) continue;
    b->State = FFirstTab + i == FSelectedTab ? 1 : 0;
    if (b->State) b->PressTime = wb_NowTime;
  }
  UpdateCategoryArrows();
  BuildRowTexts();
  UpdateListArrows();
  RefreshRows();
}

void Twb_WugonForm::OnTabClick(int32_t id) {
  // The strip can have more buttons than there are tabs left.
  if (FFirstTab + id >= FTabCount) return;
  FSelectedTab = FFirstTab + id;
  ShowSelectedCategory();
}

void Twb_WugonForm::PreviousCategory() {
  if (FSelectedTab <= 0) return;
  --FSelectedTab;
  ShowSelectedCategory();
}

void Twb_WugonForm::NextCategory() {
  if (FSelectedTab + 1 >= FTabCount) return;
  ++FSelectedTab;
  ShowSelectedCategory();
}

void Twb_WugonForm::ScrollTabsUp() {
  if (FFirstTab <= 0) return;
  --FFirstTab;
  RefreshTabButtons();
  // After one step up at least one tab lies below the strip, so the down arrow is shown without a
  // test. ScrollTabsDown does the reverse, and neither changes the selection.
  FTabsDown->SetVisible(true);
  FTabsUp->SetVisible(FFirstTab != 0);
}

void Twb_WugonForm::ScrollTabsDown() {
  if (FFirstTab + kTabButtons >= FTabCount) return;
  ++FFirstTab;
  RefreshTabButtons();
  FTabsUp->SetVisible(true);
  FTabsDown->SetVisible(FFirstTab != FTabCount - kTabButtons);
}

void Twb_WugonForm::ScrollListUp() {
  uint8_t& s = FListScroll[static_cast<size_t>(FSelectedTab)];
  // The offset is an unsigned byte and would wrap to 255 below zero.
  if (s == 0) return;
  --s;
  UpdateListArrows();
  RefreshRows();
}

void Twb_WugonForm::ScrollListDown() {
  uint8_t& s = FListScroll[static_cast<size_t>(FSelectedTab)];
  // Stops when the last entry is in the bottom row, so no empty rows scroll into view.
  if (s + kRows >= FCounts[static_cast<size_t>(SelectedCategory())]) return;
  ++s;
  UpdateListArrows();
  RefreshRows();
}

void Twb_WugonForm::OnArtClick(int32_t row) {
  if (!wb_Role1 || wb_Role1->FArtCount == 0 || FTabCount == 0) return;
  const int32_t t = FSelectedTab;
  const int32_t c = SelectedCategory();
  const int32_t p = FListScroll[static_cast<size_t>(t)] + row;
  if (row < 0 || row >= kRows || p >= FCounts[static_cast<size_t>(c)]) return;
  const uint16_t art = FLists[static_cast<size_t>(c)][static_cast<size_t>(p)];
  // Both battle rules come before any marking, so a refused click changes neither the row nor the
  // server's choice.
  if (wb_DZ_Fight && wb_DZ_Fight->FBattleKind == 9) {
    AddNotice("自创武功时不能换武功");
    return;
  }
  if (wb_DZ_Fight && wb_DZ_Fight->FBattleKind == 10 && !wb_Role1->IsWugonAllowedInSectContest(art)) {
    AddNotice("门派竞技不可用此武功");
    return;
  }
  // Special rows are for display only and take no choice.
  if (c == kSpecial) return;
  Twb_WugonLabel* r = FRows[static_cast<size_t>(row)];
  uint8_t& chosenRow = FChosenRows[static_cast<size_t>(t)];
  // Clicking the chosen row again withdraws the choice, which goes to the server as art 0 for that
  // category.
  if (chosenRow == p + 1 && c != kUnique) {
    chosenRow = 0;
    r->SetChosen(false);
    if (wb_MsgSender) SendSelectWugon(*wb_MsgSender, c, 0);
    return;
  }
  if (c == kUnique && r->FChosen) {
    chosenRow = 0;
    r->SetChosen(false);
    const uint16_t mark = static_cast<size_t>(p) < FUniqueMarks.size() ? FUniqueMarks[static_cast<size_t>(p)] : 0;
    // Withdrawing a unique art names its firearm slot instead of the category. A row without a
    // mark looks up art 0, and nothing is sent if that gives 255.
    const uint8_t slot = FirearmSlot(mark);
    if (slot != 255 && wb_MsgSender) SendSelectWugon(*wb_MsgSender, slot, 0);
    return;
  }
  // The row is marked without waiting for the server; the next RebuildSkillLists derives the marks
  // again from the role's slots. Only the visible labels need clearing, since RefreshRows sets
  // them anew after scrolling.
  chosenRow = static_cast<uint8_t>(p + 1);
  for (Twb_WugonLabel* other : FRows) other->SetChosen(false);
  r->SetChosen(true);
  if (wb_MsgSender) SendSelectWugon(*wb_MsgSender, c, art);
}

void Twb_WugonForm::Paint() { WidgetPaint().DrawPicture(FBackground, Left, Top, true); }

void Twb_WugonForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // Only opaque background pixels catch the mouse, so the window's transparent parts do not. This
  // comes before the children are drawn so that a row under the mouse can take the hover over.
  if (WidgetPaint().IsOpaqueAt(FBackground, handler.MouseX - Left, handler.MouseY - Top)) handler.Hover = this;
  DrawChildren(handler);
}
