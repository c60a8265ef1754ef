/*
 * Builds and runs the card-set window, whose progress, marks and bag grid are read from the
 * session's collection state and the role's bag while drawing. List rows lead to sets through
 * FRowMap, which a search narrows, so the selected set is found through SelectedPosition or
 * SelectedSet and not by using the row as a set index. Draw runs the current page's painter first,
 * because that fills the texts and places the card slots, then draws the children and finally the
 * marks that lie on top. Claims and put-ins are checked against the state and then sent as
 * requests; nothing here writes the collection bits.
 */
#include "features/contests/CardSystem.h"

#include <algorithm>
#include <cctype>

#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "hud/NoteForm.h"
#include "net/requests/OtherRequests.h"
#include "platform/SysUtils.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/ScrollListBox.h"
#include "ui/UiGame.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/contests/ContestsState.h"

namespace {

// The window's origin on the screen. Drawing calls take screen coordinates while children are
// placed relative to the window, so a child meant for screen x 510 gets 510 - 65 = 445.
constexpr int32_t kCardLeft = 65, kCardTop = 37;
// Colours are RGB565: yellow 0xFFE0 is red 0xF800 and green 0x07E0 together.
constexpr uint16_t kCardYellow = 0xFFE0, kCardWhite = 0xFFFF, kCardGreen = 0x07E0, kCardRed = 0xF800;
constexpr uint16_t kFirstCard = 16101, kLastCard = 16500;
// Indices into both kCardPictures and FPictures, so a new picture must take the same place in the
// enum and in the name table, and both array sizes must grow with it.
enum : size_t { kBG, kBr1, kF1, kF2, kF3, kBr3, kBox, kR1, kR2, kIc1, kTk, kR3 };
constexpr const char* kCardPictures[12] = {"Card_BG", "Card_Br1", "Card_F1", "Card_F2", "Card_F3", "Card_br3",
                                           "Box001",  "Card_R1",  "Card_R2", "Card_ic1", "Card_Tk", "Card_R3"};

// Both ends belong to the range, which makes 400 card item numbers.
bool IsCardItem(uint16_t Item) { return Item >= kFirstCard && Item <= kLastCard; }
// An item without a record has an empty name, so a search can never match it.
std::string CardName(uint16_t Item) { return GetItemRecordIndex(Item) != 0 ? GetItemRecord(Item).NameText() : std::string(); }

void CardText(int32_t X, int32_t Y, const std::string& Text, uint16_t Colour, int32_t Wrap = 300, int Size = 0) {
  WidgetPaint().DrawText(Size, X, Y, 1, Text, 20, Wrap, 0, Colour, 0);
}

template <class T>
T* CardButton(Twb_GrBasic* Owner, const char* Key, int32_t X, int32_t Y, int32_t W, int32_t H, std::function<void()> Run) {
  auto* b = new T(Owner);
  b->SetBounds(X, Y, W, H);
  SetButtonPicture(*b, Key);
  b->Visible = true;
  b->OnPress = [Run](TShiftState, int) { Run(); };
  return b;
}

TScrollListBox* CardList(Twb_GrBasic* Owner, int32_t X, int32_t Y, int32_t W, int32_t H, int32_t Gap) {
  auto* l = new TScrollListBox(Owner);
  l->AutoSize = 0;
  l->SetBounds(X, Y, W, H);
  l->SetRowGap(Gap);
  l->TextColor = kCardWhite;
  l->SelectedColor = kCardYellow;
  l->SelectedBackColor = kCardRed;
  l->SetTrack("scr079", 27, static_cast<uint16_t>(H));
  l->SetThumb("scr003", 24, 20);
  l->SetUpButton("scr078", 27, 28);
  l->SetDownButton("scr077", 27, 29);
  l->SetVisible(true);
  return l;
}

// The set's card at a bit: collected or not, logged once when the set number is off.
void NoteBadSet(const TCardSetInfo& Set, const char* What) {
  WriteErrorLog("card sets: " + std::string(What) + " of set number " + std::to_string(Set.Number) + " refused");
}

}  // namespace

// ---- The card slots ----

TCard_ItemImage::TCard_ItemImage(TCard_System* Owner, bool BagSlot) : Twb_RestingImage(Owner), FBagSlot(BagSlot), FOwner(Owner) {
  SetBounds(0, 0, 36, 36);
}

// Slots are made once and reused, and item 0 marks an empty one, which paints nothing even while
// it is visible.
void TCard_ItemImage::Paint() {
  if (!Visible || FItem == 0) return;
  Picture = FItem;
  const TPoint o = ScreenOrigin();
  // Card items are drawn 3 right and 2 down from the slot's corner; other items, such as rewards,
  // sit at the corner itself.
  const int32_t dx = IsCardItem(FItem) ? 3 : 0, dy = IsCardItem(FItem) ? 2 : 0;
  WidgetPaint().DrawItemIcon(o.X + dx, o.Y + dy, FItem);
  if (InfoDue()) UiGame().ShowItemInfo(FItem, FValue, FTag, o.X, o.Y, -1);
}

void TCard_ItemImage::DblClick() {
  if (FBagSlot && FItem != 0) FOwner->PutIn(*this);
}

// ---- The window ----

TCard_System::TCard_System() {
  SetBounds(kCardLeft, kCardTop, 700, 500);
  SetBorderWidth(0);
  ClosesItself = true;
  for (size_t i = 0; i < FPictures.size(); ++i) FPictures[i] = WidgetPaint().PictureNo(kCardPictures[i]);
  // The result can be ignored: without sets FSets is empty, SelectedSet gives null, and the
  // actions and the set page stop there.
  LoadCardFiles(FSets, FEffects);
  for (int32_t i = 0; i < kBagSlots; ++i) FBagCreated.push_back(new TCard_ItemImage(this, true));
  // Both vectors hold the same pointers. Sorting reorders FBagOrder alone, while refilling follows
  // FBagCreated.
  FBagOrder = FBagCreated;
  for (auto*& s : FSetSlots) s = new TCard_ItemImage(this, false);
  for (auto*& s : FRewardSlots) s = new TCard_ItemImage(this, false);
  FSetList = CardList(this, 5, 120, 288, 270, 8);
  // A selection needs no handler, since painting looks up the selected row again on every frame.
  FSetList->OnSelect = [](int32_t) {};
  FEffectList = CardList(this, 301, 120, 379, 325, 9);
  FEffectList->Clickable = 0;
  FEffectList->HoverHighlight = 0;
  for (const TCardEffectInfo& e : FEffects) FEffectList->AddItem(CardEffectRow(e));
  FBagBar = new TOzm_ScrollBar(this);
  FBagBar->SetBounds(510 - kCardLeft, 352 - kCardTop, 27, 70);
  FBagBar->SetTrackPicture("scr079");
  FBagBar->SetBackPicture("scr079");
  FBagBar->SetThumbPicture("scr003");
  FBagBar->SetThumbBounds(510 - kCardLeft, 352 - kCardTop, 27, 20);
  FBagBar->SetUpButtonPicture("scr078");
  FBagBar->SetUpButtonBounds(510 - kCardLeft, 332 - kCardTop, 27, 29);
  FBagBar->SetDownButtonPicture("scr077");
  FBagBar->SetDownButtonBounds(510 - kCardLeft, 455 - kCardTop, 27, 28);
  // Matches the four rows of five cells that PaintSetPage shows.
  FBagBar->PageRows = 4;
  FSearch = new Twb_Editor(this);
  FSearch->SetBounds(27, 405, 248, 34);
  FSearch->Picture = WidgetPaint().PictureNo("Card_Br2");
  FSearch->SetMaxLength(16);
  FSearch->FontColor = kCardYellow;
  FSearch->Visible = true;
  CardButton<Twb_CloseButton>(this, "cls002", 670, 14, 16, 16, [this] { Close(); });
  CardButton<Twb_Button>(this, "Card_b3", 40, 445, 114, 35, [this] { ShowSetPage(); });
  CardButton<Twb_Button>(this, "Card_b4", 163, 445, 114, 35, [this] { ShowEffectsPage(); });
  FClaimButton = CardButton<Twb_Button>(this, "Card_b5", 554, 445, 126, 35, [this] { ClaimReward(); });
  CardButton<Twb_Button>(this, "Card_b1", 266, 405, 34, 34, [this] { Search(FSearch->Text); });
  auto* sort = CardButton<Twb_Button>(this, "scr009", 515 - kCardLeft, 317 - kCardTop, 12, 12, [this] { SortBagCards(); });
  sort->SetCaption("s");
  FSortButton = sort;
  // These two calls stay last: they use the lists, the search field, the scroll bar, the slots and
  // the claim and sort buttons made above.
  FillSetList();
  ShowSetPage();
}

TCard_System::~TCard_System() {
  ForgetSessionWindow(this, &TContestsState::wb_CardSystem);
}

void TCard_System::Open() {
  SetVisible(true);
  ShowSetPage();
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void TCard_System::Close() {
  // The session's pointer to this window is forgotten before the form is dismissed, so it is not
  // left pointing at a dismissed form.
  ForgetSessionSlot(&TContestsState::wb_CardSystem, this);
  DismissForm(this);
}

// Rows and FRowMap are filled in step, so row r shows set FRowMap[r]; here that is r itself. The
// bare names last only until Draw writes the progress into the rows.
void TCard_System::FillSetList() {
  FSetList->Clear();
  FRowMap.clear();
  for (size_t p = 0; p < FSets.size(); ++p) {
    FRowMap.push_back(p);
    FSetList->AddItem(FSets[p].Name);
  }
  FSetList->Selected = 0;
}

void TCard_System::SelectRow(int32_t Row) { FSetList->Selected = Row; }

// Turns the selected row into a position in FSets. After a search that left sets 4 and 9, row 1
// gives 9. A row out of range counts as row 0, so -1 comes only from an empty list.
int32_t TCard_System::SelectedPosition() const {
  if (FRowMap.empty()) return -1;
  int32_t row = FSetList->Selected;
  if (row < 0 || static_cast<size_t>(row) >= FRowMap.size()) row = 0;
  return static_cast<int32_t>(FRowMap[static_cast<size_t>(row)]);
}

// The pointer leads into FSets, which is filled in the constructor and not changed afterwards, so
// it stays valid as long as the window does.
const TCardSetInfo* TCard_System::SelectedSet() const {
  const int32_t p = SelectedPosition();
  return p < 0 ? nullptr : &FSets[static_cast<size_t>(p)];
}

void TCard_System::ShowSetPage() {
  FPage = 2;
  // Read before the refill, because FillSetList selects row 0. It is the row number that is
  // carried over, and only if the full list has such a row.
  const int32_t row = FSetList->Selected;
  FillSetList();
  if (row >= 0 && static_cast<size_t>(row) < FRowMap.size()) FSetList->Selected = row;
  FSearch->SetText(std::string());
  for (auto* s : FBagOrder) s->Visible = true;
  for (auto* s : FSetSlots) s->Visible = false;
  for (auto* s : FRewardSlots) s->Visible = true;
  FClaimButton->Visible = true;
  FBagBar->SetShown(true);
  FSortButton->Visible = true;
  FEffectList->SetVisible(false);
}

void TCard_System::ShowEffectsPage() {
  FPage = 1;
  // The bag and set slots are otherwise shown and hidden by PaintSetPage, which does not run on
  // this page, so they must be hidden here.
  for (auto* s : FBagOrder) s->Visible = false;
  for (auto* s : FSetSlots) s->Visible = false;
  for (auto* s : FRewardSlots) s->Visible = false;
  FClaimButton->Visible = false;
  FBagBar->SetShown(false);
  FSortButton->Visible = false;
  FEffectList->SetVisible(true);
}

void TCard_System::ClaimReward() {
  const TCardSetInfo* set = SelectedSet();
  const TCardCollectionState* state = CardCollection();
  if (!set || !state) return;
  // The answer decides between a notice, a request and a log entry. Sending leaves the claimed bit
  // as it is, so the window shows the claim only once the state itself has changed.
  switch (cards::CheckClaim(*state, *set)) {
    case cards::TCardCheck::AlreadyClaimed: return note_form::Notice("奖励已经领过了");
    case cards::TCardCheck::NotComplete: return note_form::Notice("套卡尚未搜集完成");
    case cards::TCardCheck::Send:
      if (Twb_MsgSender* rq = GameContext().Requests()) SendRawMsg(*rq, cards::ClaimRequest(set->Number));
      return;
    default: return NoteBadSet(*set, "the claim");
  }
}

void TCard_System::Search(const std::string& Text) {
  if (Text.empty()) return;
  const auto lower = [](std::string s) {
    // The cast to unsigned char is required: tolower is undefined for negative values, which the
    // bytes of Chinese names can give where char is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  const std::string needle = lower(Text);
  FSetList->Clear();
  FRowMap.clear();
  for (size_t p = 0; p < FSets.size(); ++p) {
    // The text is looked for in the names of a set's cards, not in the set's own name. Position 0
    // holds no card and is skipped, and a set with several matching cards is still listed once.
    const bool hit = std::any_of(FSets[p].Cards.begin(), FSets[p].Cards.end(), [&](uint16_t c) {
      return c != 0 && lower(CardName(c)).find(needle) != std::string::npos;
    });
    if (!hit) continue;
    FRowMap.push_back(p);
    FSetList->AddItem(FSets[p].Name);
  }
  // Without a hit the full list comes back, so the window is not left with an empty list and no
  // selected set.
  if (FRowMap.empty()) {
    note_form::Notice(Format("找不到需要%s的套组", Text.c_str()));
    FillSetList();
  }
  FSetList->Selected = 0;
}

void TCard_System::SortBagCards() {
  // Highest item number first, which moves empty slots (item 0) to the end: 16101, 0, 16300
  // becomes 16300, 16101, 0. Equal cards keep their order. Only the pointers move, so the order
  // lasts through later refreshes, but cards that arrive afterwards are not sorted in until the
  // next press.
  std::stable_sort(FBagOrder.begin(), FBagOrder.end(), [](const TCard_ItemImage* a, const TCard_ItemImage* b) {
    return a->FItem > b->FItem;
  });
}

void TCard_System::RefreshBagCards() {
  // Every slot is emptied first, so cards that have left the bag do not linger and a missing role
  // leaves an empty grid.
  for (auto* s : FBagOrder) {
    s->FItem = 0;
    s->FEntry = -1;
    s->Visible = false;
  }
  if (!GameContext().Role()) return;
  // Slots fill in creation order, whatever the display order.
  const std::vector<TCard_ItemImage*>& byCreation = FBagCreated;
  const TRoleBagSection& bag = GameContext().Role()->Bag(3);
  size_t next = 0;
  // Other items are passed over without using up a slot. With cards at bag entries 0 and 3, the
  // first two slots are filled, and FEntry keeps 0 and 3.
  for (int32_t i = 0; i < std::min(UsedOf(bag), kBagSlots) && next < byCreation.size(); ++i) {
    const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
    if (!IsCardItem(e.Item)) continue;
    TCard_ItemImage* s = byCreation[next++];
    s->FEntry = i;
    s->FItem = e.Item;
    s->FValue = e.Value;
    s->FTag = e.Wear;
  }
  // Full rows of five plus three spare ones: 7 cards give 1 + 3 = 4 rows, 23 cards give 4 + 3 = 7.
  FBagRows = static_cast<int32_t>(next) / 5 + 3;
  FBagBar->SetCount(FBagRows);
}

void TCard_System::PutIn(const TCard_ItemImage& Slot) {
  const TCardSetInfo* set = SelectedSet();
  const TCardCollectionState* state = CardCollection();
  if (!set || !state) return;
  const std::string card = CardName(Slot.FItem);
  int32_t position = 0;
  // Fills in position, the card's place in the set, which the confirmation then carries through to
  // the request.
  switch (cards::CheckPutIn(*state, *set, Slot.FItem, position)) {
    case cards::TCardCheck::NotInSet: return note_form::Notice(Format("%s不属于%s", card.c_str(), set->Name.c_str()));
    case cards::TCardCheck::AlreadyIn:
      return note_form::Notice(Format("%s已经存在于%s中", card.c_str(), set->Name.c_str()));
    case cards::TCardCheck::Send: break;
    default: return NoteBadSet(*set, "a put-in");
  }
  // The number is copied for the callback, which runs after the answer. The request thus names the
  // set the question was about, even if another row has been selected by then.
  const uint16_t number = set->Number;
  AskConfirm(position, Format("你确定要把[%s]加入[%s]", card.c_str(), set->Name.c_str()), [number](bool ok, int32_t c) {
    if (Twb_MsgSender* rq = GameContext().Requests(); ok && rq)
      SendRawMsg(*rq, cards::PutInRequest(number, static_cast<uint8_t>(c)));
  });
}

void TCard_System::Paint() {}

void TCard_System::PaintEffectsPage() {
  const TCardCollectionState* state = CardCollection();
  // Without a collection state no set counts as completed, so no row turns gold.
  const int32_t done = state ? cards::CompletedSets(*state, FSets) : 0;
  const size_t gold = cards::GoldEffectRows(FEffects, done);
  // The rows are rebuilt from the bonuses each time instead of being edited, so the colour mark is
  // never added twice and goes away when the count no longer reaches a row.
  for (size_t i = 0; i < FEffects.size() && i < FEffectList->Items.size(); ++i)
    FEffectList->Items[i] = (i < gold ? "[[[fontcolor=Gold]]]" : "") + CardEffectRow(FEffects[i]);
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(FPictures[kF3], 371, 123, false);
  CardText(386, 133, "完成套组", kCardYellow);
  CardText(477, 133, "附加效果", kCardYellow);
  CardText(530, 487, Format("已完成套组：%d/%d", done, static_cast<int>(FSets.size())), kCardYellow, 300, 2);
}

void TCard_System::PaintSetPage() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(FPictures[kF2], 371, 123, false);
  CardText(391, 133, "套组介绍与内容", kCardYellow);
  p.DrawPicture(FPictures[kBr3], 620, 357, true);
  CardText(625, 387, "奖　励", kCardYellow, 20);
  const TCardSetInfo* set = SelectedSet();
  if (set) CardText(391, 163, set->Description, kCardWhite, 350);
  for (int32_t j = 0; j < 20; ++j)
    p.DrawPictureRect(FPictures[kBox], 370 + 40 * (j % 5), 355 + 40 * (j / 5), TRect{0, 0, 42, 42}, true);
  // Must come before the grid is laid out: it refills the slots from the bag and hides them all,
  // and the loop below shows just those on the visible rows.
  RefreshBagCards();
  for (auto* s : FBagOrder) s->Visible = false;
  for (int32_t j = 0; j < 20; ++j) {
    // FirstRow counts rows of five: with FirstRow 2, cell 3 shows slot 5 * 2 + 3 = 13 of the
    // display order.
    const size_t index = static_cast<size_t>(5 * FBagBar->FirstRow + j);
    if (index >= FBagOrder.size()) break;
    TCard_ItemImage* s = FBagOrder[index];
    if (s->FItem == 0) continue;
    s->SetBounds(370 + 40 * (j % 5) - kCardLeft, 355 + 40 * (j / 5) - kCardTop, 36, 36);
    s->Visible = true;
  }
  for (auto* s : FSetSlots) s->Visible = false;
  const TCardCollectionState* state = CardCollection();
  if (!set) return;
  const auto position = static_cast<size_t>(SelectedPosition());
  for (int32_t j = 1; j <= TCardSetInfo::kCards; ++j) {
    const uint16_t card = set->Cards[static_cast<size_t>(j - 1)];
    if (card == 0) continue;
    TCard_ItemImage* s = FSetSlots[static_cast<size_t>(j - 1)];
    s->FItem = card;
    // Two rows of seven: position 8 starts the second row at x 391, y 231 + 50 = 281.
    const int32_t x = 391 + 50 * ((j - 1) % 7), y = 231 + 50 * ((j - 1) / 7);
    s->SetBounds(x - kCardLeft, y - kCardTop, 36, 36);
    // Card bits go by the set's place in the file, not by its row or number: position 2, card 3 is
    // bit 16 * 2 + 3 = 35. Each set takes 16 bits though it has at most 14 cards.
    const bool have = state && state->IsCardCollected(static_cast<int32_t>(16 * position) + j);
    p.DrawPictureRect(FPictures[have ? kR1 : kR2], x, y, TRect{0, 0, 42, 42}, true);
    s->Visible = true;
  }
  const std::array<std::pair<uint16_t, int32_t>, 2> rewards = {
      {{set->RewardItem1, set->RewardCount1}, {set->RewardItem2, set->RewardCount2}}};
  for (size_t i = 0; i < rewards.size(); ++i) {
    // Item 0 is stored too, so a reward left from the previously selected set disappears from the
    // slot.
    FRewardSlots[i]->FItem = rewards[i].first;
    if (rewards[i].first == 0) continue;
    const int32_t y = 356 + 40 * static_cast<int32_t>(i);
    p.DrawPictureRect(FPictures[kBox], 646, y, TRect{0, 0, 42, 42}, true);
    FRewardSlots[i]->SetBounds(648 - kCardLeft, y + 2 - kCardTop, 36, 36);
    CardText(688, y + 12, "x" + std::to_string(rewards[i].second), kCardYellow);
  }
  if (set->RewardMoney != 0) {
    p.DrawPictureRect(FPictures[kBox], 646, 436, TRect{0, 0, 42, 42}, true);
    p.DrawPicture(FPictures[kIc1], 648, 438, true);
    CardText(688, 448, "x" + std::to_string(set->RewardMoney), kCardYellow);
  }
}

void TCard_System::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(FPictures[kBG], kCardLeft, kCardTop, true);
  p.DrawPicture(FPictures[kBr1], 75, 47, true);
  p.DrawPicture(FPictures[kF1], 82, 123, false);
  CardText(90, 133, "套组名称　　　　　　　　状态", kCardYellow);
  const TCardCollectionState* state = CardCollection();
  // Uses FRowMap for both the set and its position, so the progress stays right in a narrowed
  // list.
  for (size_t r = 0; r < FRowMap.size() && r < FSetList->Items.size(); ++r)
    FSetList->Items[r] = state ? cards::SetRowText(*state, FSets[FRowMap[r]], FRowMap[r]) : FSets[FRowMap[r]].Name;
  // The page must be painted before DrawChildren, since it sets the items, bounds and visibility
  // that the children are drawn with.
  if (FPage == 1)
    PaintEffectsPage();
  else
    PaintSetPage();
  HoverIfInside(handler);
  DrawChildren(handler);
  // Shown while the mouse is over the completed-sets line, and drawn after the children so that
  // they do not cover it.
  if (FPage == 1 && handler.MouseX >= 530 && handler.MouseX <= 700 && handler.MouseY >= 487 && handler.MouseY <= 511)
    p.DrawText(0, 530, 487, 0, "完成套组以领取奖励成功为基准", 20, 300, kCardRed, kCardGreen, 0);
  const TCardSetInfo* set = SelectedSet();
  // The claimed bit goes by the set's number, unlike the card bits, which go by its position.
  if (FPage == 2 && set && state && state->IsCardSetClaimed(set->Number)) p.DrawPicture(FPictures[kR3], 670, 367, true);
  const int32_t first = FSetList->GetFirstRow();
  // Marks at most the ten rows from the first visible one, 23 pixels apart: the third visible row
  // has its mark at y 162 + 46 = 208.
  for (int32_t r = first; r < first + 10 && r >= 0 && static_cast<size_t>(r) < FRowMap.size(); ++r) {
    const size_t pos = FRowMap[static_cast<size_t>(r)];
    const int32_t have = state ? cards::CollectedCount(*state, FSets[pos], pos) : 0;
    // The test against 0 keeps the mark off a set without cards, where both counts are 0 and would
    // match.
    if (have != 0 && have == cards::CardCount(FSets[pos])) p.DrawPicture(FPictures[kTk], 282, 162 + 23 * (r - first), true);
  }
}
