/*
 * Runs the exchange window from the loaded recipes to the server request. LoadRecipes fills
 * FRecipes, FilterList keeps the indices that fit the chosen tab and filter in FShown, and
 * PlaceSlots turns the visible ones into icons and OK buttons. Paint follows the scroll bar and
 * lays the rows out again when it has moved. An OK button leads through AskCount to the number
 * prompt and back to CountEntered, which checks the whole amount and sends the requests. FShown
 * indexes FRecipes, so FilterList has to run after each change of FRecipes.
 */
#include "items/Item_Exchange.h"

#include <algorithm>

#include "engine/pictures/Rgb565.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "items/ItemUseChecks.h"
#include "net/Commute.h"
#include "platform/SysUtils.h"
#include "scene/SceneLinks.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "items/ItemsState.h"

namespace {

constexpr uint8_t kBold = 1;
const char* const kGroupNames[TItem_Exchange::kGroups] = {"丹药", "道具", "原料", "秘笈", "活动", "其他", "装备"};
const char* const kConditionTexts[5] = {"上线时数%d", "实战经验%d", "名声%d", "江湖历练%d", "完成某特定任务"};
// Indexed by the answer of CheckExchange, so the order has to follow kOk, kUnmet and kNoRoom.
const char* const kResults[3] = {"兑换成功", "条件不符，无法兑换", "空间或负重不足，无法兑换"};

bool Inside(int32_t X, int32_t Y, int32_t L, int32_t T, int32_t R, int32_t B) {
  return X >= L && X < R && Y >= T && Y < B;
}

bool ConditionMet(const TExchangeCondition& c, const Twb_Role& role) {
  switch (c.Kind) {
    // One step of Value stands for 48 online units: a value of 100 needs 4,800. The product is
    // formed in 64 bits so that a large value cannot overflow.
    case 1: return int64_t{static_cast<int32_t>(scene_links::OnlineUnits())} >= int64_t{c.Value} * 48;
    case 2: return role.FCombatExp >= c.Value;
    case 3: return role.FFame >= c.Value;
    case 4: return role.FJianghuExp >= c.Value;
    case 5: return c.Value == 0 || role.GetBagSection5Tag(static_cast<uint16_t>(c.Value)) > 0;
    default: return true;  // no condition
  }
}

int Text(int Size, int X, int Y, const std::string& S, uint16_t Back, uint16_t Colour, uint8_t Style = 0,
         int Wrap = 250) {
  return WidgetPaint().DrawText(Size, X, Y, Back == 0 ? 1 : 0, S, 30, Wrap, Back, Colour, Style);
}

}  // namespace

TItem_Exchange::TItem_Exchange() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(86, 60, 500, 399);
  SetBorderWidth(8);
  Picture = p.PictureNo("cser_3");
  FCloseButton = new Twb_CloseButton(this);
  SetButtonPicture(*FCloseButton, "cls002");
  FCloseButton->SetBounds(534, 0, 16, 16);
  FCloseButton->OnPress = [this](TShiftState, int) { CloseClick(); };
  for (int32_t k = 0; k < kRowsShown; ++k) {
    auto* b = new Twb_Button(this);
    SetButtonPicture(*b, "yes001");
    b->SetFontColor(rgb565::kYellow);
    b->Tag = k;
    b->SetBounds(400, 120 + 100 * k, 48, 20);
    // k is captured by value because the loop variable is gone when the button is pressed.
    b->OnPress = [this, k](TShiftState, int) { AskCount(k); };
    FOKButtons[static_cast<size_t>(k)] = b;
  }
  FScrollBar = new TOzm_ScrollBar(this);
  FScrollBar->SetUpButtonPicture("scr001");
  FScrollBar->SetDownButtonPicture("scr002");
  FScrollBar->SetThumbPicture("scr003");
  FScrollBar->SetBounds(534, 60, 25, 325);
  FScrollBar->RowPitch = 100;
  FScrollBar->PageRows = 1;
  // Comes last, because FilterList uses the scroll bar and PlaceSlots the buttons.
  LoadRecipes();
}

void TItem_Exchange::Open() {
  if (wb_MenuHandler) {
    wb_MenuHandler->SetFocus(this);
    wb_MenuHandler->SetModal(1, this);
  }
  // Clears the rows until Paint fills them: FFirstShown starts at -1, so a scroll bar standing at
  // row 0 makes the first Paint call PlaceSlots.
  HideSlots();
}

void TItem_Exchange::LoadRecipes() {
  FRecipes = LoadExchangeRecipes();
  FilterList();
}

void TItem_Exchange::FilterList() {
  FShown.clear();
  for (size_t i = 0; i < FRecipes.size(); ++i) {
    const TExchangeRecipe& r = FRecipes[i];
    // With the filter on, availability is judged at this moment; a later gain or loss of items
    // shows after the next run.
    if (r.Group == FGroup && (!FAutoFilter || IsAvailable(r))) FShown.push_back(i);
  }
  FScrollBar->SetCount(static_cast<int32_t>(FShown.size()) - 1);
  PlaceSlots();
}

// Judges one unit and leaves weight and room out, so a row can show its OK button and still end in
// kNoRoom.
bool TItem_Exchange::IsAvailable(const TExchangeRecipe& Recipe) const {
  const Twb_Role* role = wb_Role1;
  if (!role) return false;
  for (const TExchangeCondition& c : Recipe.Conditions)
    if (!ConditionMet(c, *role)) return false;
  // CheckItemCount answers true when the items are lacking, the opposite of CheckItemCountMatching
  // in CheckExchange.
  for (const TExchangeNeed& n : Recipe.Needs)
    if (n.Item != 0 && role->CheckItemCount(n.Item, 1, n.Count)) return false;
  return role->FMoney >= Recipe.Money;
}

// Needs and money are tested before load and room, so kUnmet wins when both fail. The recipe's
// conditions are tested in IsAvailable, which decides whether the OK button shows.
int32_t TItem_Exchange::CheckExchange(const TExchangeRecipe& Recipe, int32_t Units) const {
  const Twb_Role* role = wb_Role1;
  if (!role || Units <= 0) return kUnmet;
  // 99 units of a large sum or count pass 32 bits: everything here counts in 64.
  const int64_t units = Units;
  int64_t pieces = 0, weight = 0;
  for (const TExchangeNeed& n : Recipe.Needs) {
    if (n.Item == 0) continue;
    const int64_t amount = units * n.Count;
    if (!role->CheckItemCountMatching(n.Item, 0, true, static_cast<int32_t>(amount))) return kUnmet;
    pieces += amount;
    weight += amount * GetItemRecord(n.Item).Weight;
  }
  if (int64_t{role->FMoney} < units * Recipe.Money) return kUnmet;
  const int64_t received = units * Recipe.ResultCount;
  if (role->GetLoad() - weight + received * GetItemRecord(Recipe.ResultItem).Weight > role->GetMaxLoad())
    return kNoRoom;
  // The items given away are taken off before the result is added: 295 held, 2 given and 7
  // received make exactly 300 and pass, while 8 received make 301 and do not.
  if (role->CountHeldItems(false) - pieces + received > kHeldLimit) return kNoRoom;
  return kOk;
}

const TExchangeRecipe* TItem_Exchange::RowRecipe(int32_t Row) const {
  // FFirstShown is -1 before the first layout and then counts as 0. With 4 as the first shown, row
  // 2 is entry 6 and exists only if at least seven are listed.
  const int64_t at = int64_t{std::max(FFirstShown, 0)} + Row;
  if (Row < 0 || Row >= kRowsShown || at >= static_cast<int64_t>(FShown.size())) return nullptr;
  // The pointer leads into FRecipes and is good until LoadRecipes replaces the vector.
  return &FRecipes[FShown[static_cast<size_t>(at)]];
}

void TItem_Exchange::HideSlots() {
  FResultItems.fill(0);
  for (auto& row : FNeedItems) row.fill(0);
  for (Twb_Button* b : FOKButtons) b->SetVisible(false);
}

void TItem_Exchange::PlaceSlots() {
  if (!Visible) return;
  HideSlots();
  for (int32_t i = 0; i < kRowsShown; ++i) {
    const TExchangeRecipe* r = RowRecipe(i);
    if (!r) break;
    int32_t m = 0;
    for (size_t k = 0; k < 4; ++k)
      if (r->Needs[k].Item != 0) {
        FNeedItems[static_cast<size_t>(i)][k] = r->Needs[k].Item;
        ++m;
      }
    FResultItems[static_cast<size_t>(i)] = r->ResultItem;
    FResultX[static_cast<size_t>(i)] = 55 * (m + 2);
    if (IsAvailable(*r)) FOKButtons[static_cast<size_t>(i)]->SetVisible(true);
  }
}

void TItem_Exchange::AskCount(int32_t Tag) {
  if (!wb_TextInputForm) return;
  wb_TextInputForm->AskNumberInRange("  请输入欲兑换数量         1..99", Tag, 1, 99,
                                    [](bool ok, int32_t units, int32_t tag) {
                                      // The window is looked up again instead of captured, because
                                      // it may have been closed while the prompt was open;
                                      // CloseClick empties the slot.
                                      if (TItem_Exchange* w = SessionSlot(&TItemsState::wb_ItemExchange)) w->CountEntered(ok, units, tag);
                                    });
}

void TItem_Exchange::CountEntered(bool Ok, int32_t Units, int32_t Tag) {
  if (!Ok) return;
  const TExchangeRecipe* r = RowRecipe(Tag);
  if (!r) return;
  // Checked anew for the full number, since the OK button stood for one unit at the time of the
  // layout.
  const int32_t result = CheckExchange(*r, Units);
  // Each unit is a message of its own, with the recipe number low byte first: 3 units of recipe
  // 300 send 96 0F 2C 01 three times.
  if (result == kOk && wb_Commute)
    for (int32_t i = 0; i < Units; ++i)
      wb_Commute->SendMsg(std::string{static_cast<char>(0x96), 0x0F, static_cast<char>(r->RecipeNo & 0xFF),
                                      static_cast<char>(r->RecipeNo >> 8)});
  // Reports the local check; no answer of the server is awaited here.
  AddNotice(kResults[result], 0);
}

void TItem_Exchange::CloseClick() {
  // Keeps a second press from dismissing the form twice.
  if (FClosed) return;
  FClosed = true;
  FShown.clear();
  // The slot is emptied before the form goes, so OpenItemExchange can make a new window and a
  // prompt answered later finds none.
  ForgetSessionSlot(&TItemsState::wb_ItemExchange, this);
  DismissForm(this);
}

std::string TItem_Exchange::ConditionHint(const TExchangeRecipe& Recipe) {
  std::string out;
  for (size_t n = 0; n < Recipe.Conditions.size(); ++n) {
    const TExchangeCondition& c = Recipe.Conditions[n];
    if (c.Kind < 1 || c.Kind > 5) continue;
    if (!out.empty()) out += "、";
    out += c.Kind == 5 ? std::string(kConditionTexts[n]) : Format(kConditionTexts[n], static_cast<int>(c.Value));
  }
  return out;
}

void TItem_Exchange::MouseDown(TShiftState, int x, int y) {
  // Tabs are 65 apart and 52 wide, so a click in the 13 between them changes no group. Paint
  // places the names with the same numbers.
  for (int32_t i = 1; i <= kGroups; ++i)
    if (Inside(x, y, Left + 65 * i, Top + 45, Left + 65 * i + 52, Top + 75)) {
      FGroup = i;
      FScrollBar->ScrollToTop();
    }
  if (Inside(x, y, Left + 20, Top + 12, Left + 95, Top + 27)) FAutoFilter = FAutoFilter ? 0 : 1;
  // Runs for each click, even one that hits no tab, which also brings the OK buttons up to date.
  FilterList();
}

void TItem_Exchange::Paint() {
  IWidgetPaint& p = WidgetPaint();
  const int32_t w = Width, h = Height;
  p.DrawPictureRect(Picture, 214, Top, TRect{0, 0, w - 62, h}, true);
  p.DrawPictureRect(Picture, Left, Top + 55, TRect{0, 0, w - 69, h - 50}, true);
  p.DrawPictureRect(Picture, 221, Top + 62, TRect{7, 7, w - 62, h - 50}, true);
  p.DrawPictureRect(Picture, Left, Top, TRect{0, 0, w - 69, h - 57}, true);
  if (FAutoFilter)
    Text(0, Left + 20, Top + 12, "自动筛选", rgb565::kYellow, 0x0540, kBold);
  else
    Text(0, Left + 20, Top + 12, "自动筛选", 0, rgb565::kWhite, kBold);
  Text(2, Left + 232, Top + 12, "兑换介面", 0, rgb565::kOrange, kBold);
  for (int32_t i = 1; i <= kGroups; ++i) {
    const bool current = i == FGroup;
    Text(2, Left + 65 * i, Top + 45, kGroupNames[i - 1], current ? rgb565::kRed : 0, rgb565::kYellow, current ? 0 : kBold, 52);
  }
  // The scroll bar is read before the rows are drawn, so that RowRecipe and the slot arrays speak
  // of the same rows.
  if (FScrollBar->FirstRow != FFirstShown) {
    FFirstShown = FScrollBar->FirstRow;
    PlaceSlots();
  }
  const Twb_Role* role = wb_Role1;
  const TPoint o = GetClientOrigin();
  for (int32_t i = 0; i < kRowsShown; ++i) {
    const TExchangeRecipe* r = RowRecipe(i);
    if (!r) break;
    const int32_t y = 100 * i;
    // The colour value 0xFFFFFF draws as its low 16 bits.
    Text(0, Left + 30, Top + 85 + y, "需求条件", 0, static_cast<uint16_t>(0xFFFFFF));
    int32_t m = 0;
    for (size_t k = 0; k < 4; ++k) {
      const uint16_t item = FNeedItems[static_cast<size_t>(i)][k];
      if (item == 0) continue;
      const auto kk = static_cast<int32_t>(k);
      p.DrawItemIcon(o.X + 22 + 60 * kk, o.Y + 107 + y, item);
      Text(2, Left + 70 + 60 * kk, Top + 120 + y, "+", 0, rgb565::kOrange, kBold, 30);
      const int32_t held = role ? role->CountFreeBagItem(item) : 0;
      const uint8_t count = r->Needs[k].Count;
      Text(0, Left + 30 + 60 * kk, Top + 150 + y, Format("%d/%d", held, count), rgb565::kYellow, count > held ? rgb565::kRed : rgb565::kBlue);
      ++m;
    }
    p.DrawItemIcon(Left + 30 + 60 * m, Top + 115 + y, kMoneyIcon);
    Text(2, Left + 70 + 60 * m, Top + 120 + y, "=", 0, rgb565::kOrange, kBold, 30);
    const bool poor = !role || role->FMoney < r->Money;
    Text(0, Left + 30 + 60 * m, Top + 150 + y, IntToStr(r->Money), rgb565::kYellow, poor ? rgb565::kRed : rgb565::kBlue);
    Text(0, Left + 50 + 60 * (m + 1), Top + 150 + y, Format("X%d", r->ResultCount), rgb565::kYellow, rgb565::kBlue);
    if (FResultItems[static_cast<size_t>(i)])
      p.DrawItemIcon(o.X + FResultX[static_cast<size_t>(i)], o.Y + 107 + y, FResultItems[static_cast<size_t>(i)]);
  }
  if (FShown.empty()) Text(2, Left + 232, Top + 100, "无兑换品项", rgb565::kYellow, rgb565::kBlue);
}

void TItem_Exchange::Draw(Twb_MenuHandler& handler) {
  if (!Visible || FClosed) return;
  Paint();
  const int32_t x = handler.MouseX - Left, y = handler.MouseY - Top;
  if (Inside(x, y, 20, 12, 95, 27)) Text(0, Left + 95, Top + 12, "自动筛选可兑换物品", rgb565::kBlue, rgb565::kWhite, kBold);
  for (int32_t i = 0; i < kRowsShown; ++i) {
    const TExchangeRecipe* r = RowRecipe(i);
    if (!r) break;
    // These rectangles follow the positions Paint uses for the counts, 150 below the top plus 100
    // a row, and have to move with them.
    for (int32_t k = 0; k < 4; ++k)
      if (FNeedItems[static_cast<size_t>(i)][static_cast<size_t>(k)] &&
          Inside(x, y, 30 + 60 * k, 150 + 100 * i, 66 + 60 * k, 165 + 100 * i))
        Text(0, Left + 30 + 60 * k, Top + 166 + 100 * i, "拥有数量/需求数量", rgb565::kBlue, rgb565::kWhite);
    if (Inside(x, y, 30, 85 + 100 * i, 95, 105 + 100 * i))
      Text(0, Left + 105, Top + 85 + 100 * i, ConditionHint(*r), rgb565::kBlue, rgb565::kWhite);
  }
  TPoint at;
  if (MouseInside(handler, at)) handler.Hover = this;
  for (int i = Children.Count() - 1; i >= 0; --i)
    if (Twb_GrBasic* c = Children.Get(i)) c->Draw(handler);
}

void OpenItemExchange() {
  // One counter at a time: a filled slot keeps the open window.
  if (SessionSlot(&TItemsState::wb_ItemExchange)) return;
  if (TItem_Exchange* w = OpenSessionWindow(&TItemsState::wb_ItemExchange)) w->Open();
}
