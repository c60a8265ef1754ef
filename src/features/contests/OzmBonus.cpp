/*
 * Builds and checks the texts and wire records of a small multi-mode window, then runs the window
 * itself. The helpers in namespace bonus work on their arguments and item lookups and send
 * nothing; the window code reads the bag selection, asks its questions and sends the results. A
 * click goes from MouseDown through RowAt to OnChoice, which branches on FMode and hands mode 4 on
 * to StackAction. Answers arrive later in static methods or lambdas that hold no window pointer
 * and reach the window through its session slot. OpenMode has to run first, as it fills the rows,
 * texts and prompts that the rest reads.
 */
#include "features/contests/OzmBonus.h"

#include <algorithm>
#include <cctype>

#include "engine/tables/ItemTable.h"
#include "engine/util/WireBytes.h"
#include "items/ItemActivation.h"
#include "hud/NoteForm.h"
#include "items/ItemBarRule.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "items/ItemMapHelpers.h"
#include "net/requests/CartsRequests.h"
#include "net/requests/GameHallRequests.h"
#include "net/requests/HomeRequests.h"
#include "net/requests/ItemsRequests.h"
#include "net/requests/OtherRequests.h"
#include "platform/SysUtils.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/ManManager.h"
#include "world/Man.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Role.h"
#include "world/RoleBagLink.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/contests/ContestsState.h"

namespace bonus {

// The length test comes first: it keeps both substr calls in range and leaves eight digits, at
// most 99999999, which stoul and 32 bits can hold. "hk00001234" gives Number 1234. Number stays 0
// for Incomplete and Wrong, but holds the own id for Self.
TReferrer CheckReferrerAccount(const std::string& Text, uint32_t OwnId, uint32_t& Number) {
  Number = 0;
  if (Text.size() != 10) return TReferrer::Incomplete;
  std::string prefix = Text.substr(0, 2);
  // toupper needs a value in the unsigned char range; a negative char passed directly would be
  // undefined behaviour.
  for (char& c : prefix) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  static constexpr const char* kPrefixes[] = {"HK", "TD", "SH", "SC", "JF", "GN"};
  const bool known = std::any_of(std::begin(kPrefixes), std::end(kPrefixes), [&](const char* p) { return prefix == p; });
  const std::string digits = Text.substr(2);
  const bool allDigits = std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!known || !allDigits) return TReferrer::Wrong;
  Number = static_cast<uint32_t>(std::stoul(digits));
  return Number == OwnId ? TReferrer::Self : TReferrer::Send;
}

// "Rope#@#(1..20)" gives the name "Rope", the rest "(1..20)" and the count "20". Without the mark
// the whole text is the name, and the other two are empty.
void SplitStackText(const std::string& Data, std::string& Name, std::string& Rest, std::string& Count) {
  const size_t mark = Data.find("#@#");
  Name = Data.substr(0, mark);
  // The skip of 3 is the length of the mark. The npos test must stay, since npos + 3 wraps round
  // to a small offset.
  Rest = mark == std::string::npos ? std::string() : Data.substr(mark + 3);
  // "(1.." before the count and ")" after it.
  Count = Rest.size() > 5 ? Rest.substr(4, Rest.size() - 5) : std::string();
}

// The pieces come by value because they are sorted here. With pieces B, A, B and N = 2 the order
// becomes A, B, B, and the result is one A and one B.
std::vector<TRecycleRecord> RecycleRecords(std::vector<TPiece> Pieces, int32_t N) {
  std::vector<TRecycleRecord> out;
  if (Pieces.empty() || N <= 0) return out;
  const auto key = [](const TPiece& p) { return std::make_tuple(p.Item, p.Value, p.Tag); };
  std::sort(Pieces.begin(), Pieces.end(), [&](const TPiece& a, const TPiece& b) { return key(a) < key(b); });
  // A count above the number of pieces is cut down to what is there, so the counts of the records
  // add up to the smaller of the two.
  const size_t take = std::min<size_t>(static_cast<size_t>(N), Pieces.size());
  if (Pieces.size() == 1 || take == 1) return {{Pieces[0], 1}};
  for (size_t i = 0; i < take; ++i) {
    // Comparing with the last record alone is enough because equal pieces stand side by side after
    // the sort. A new record starts at 0 and is raised by the line below.
    if (out.empty() || key(out.back().Piece) != key(Pieces[i])) out.push_back({Pieces[i], 0});
    ++out.back().Count;
  }
  return out;
}

namespace {
// Both ends of a range belong to it: 11184 is inside, 11185 is not. RecyclePieces asks this for
// section 1 only, to decide whether the value must match.
bool InRanges(uint16_t Item) {
  static constexpr std::pair<uint16_t, uint16_t> kByValue[] = {{11180, 11184}, {12181, 12185}, {13105, 13109},
                                                               {14095, 14099}, {15119, 15123}, {15901, 15906},
                                                               {18120, 18124}};
  return std::any_of(std::begin(kByValue), std::end(kByValue),
                     [&](const auto& r) { return Item >= r.first && Item <= r.second; });
}
}  // namespace

// How closely an entry must match depends on the item: value and tag for the special kinds, the
// value alone for the listed ranges of section 1, and otherwise just the item number. Pieces with
// different values can therefore come back together, which is why RecycleRecords groups them.
std::vector<TPiece> RecyclePieces(const TRoleBagSection& Bag, int Section, const TPiece& Selection) {
  std::vector<TPiece> out;
  const int special = GetSpecialItemKind(Selection.Item);
  for (int32_t i = 0; i < UsedOf(Bag); ++i) {
    const TRoleBagEntry& e = Bag.Entries[static_cast<size_t>(i)];
    // The top bit is masked off before the comparison, so a state of 0x84 counts as 4.
    const uint8_t state = e.State & 0x7F;
    if (e.Item != Selection.Item || (state != 0 && state != 4)) continue;
    const bool whole = (Section == 1 && (special == 1 || special == 2)) || (Section == 2 && special == 1);
    if (whole && (e.Value != Selection.Value || e.Wear != Selection.Tag)) continue;
    if (Section == 1 && !whole && InRanges(e.Item) && e.Value != Selection.Value) continue;
    out.push_back({e.Item, e.Value, e.Wear});
  }
  return out;
}

// An empty list still yields "#"; SendRecycle returns before this call when it has no records.
std::string RecycleRequest(const std::vector<TRecycleRecord>& Records) {
  std::string s = "#";
  for (const TRecycleRecord& r : Records)
    s += WordToBytes(r.Piece.Item) + WordToBytes(r.Piece.Value) + std::string(1, static_cast<char>(r.Piece.Tag)) +
         WordToBytes(r.Count);
  return s;
}

// Stricter on state than RecyclePieces: state 4 is passed over here. Value and tag must match only
// for special kind 1 in sections 1 and 2. N of 0 or less gives an empty text.
std::string DiscardRecords(const TRoleBagSection& Bag, int Section, const TPiece& Selection, int32_t N,
                           const std::function<TDropPoint()>& DropPoint) {
  std::string s;
  const bool whole = (Section == 1 || Section == 2) && GetSpecialItemKind(Selection.Item) == 1;
  int32_t taken = 0;
  for (int32_t i = 0; i < UsedOf(Bag) && taken < N; ++i) {
    const TRoleBagEntry& e = Bag.Entries[static_cast<size_t>(i)];
    if (e.Item != Selection.Item || (e.State & 0x7F) != 0) continue;
    if (whole && (e.Value != Selection.Value || e.Wear != Selection.Tag)) continue;
    // The callback runs only for an entry that is taken, so it is called exactly once per record.
    const TDropPoint p = DropPoint();
    s += WordToBytes(e.Item) + WordToBytes(e.Value) + std::string(1, static_cast<char>(e.Wear)) +
         WordToBytes(static_cast<uint16_t>(p.X)) + WordToBytes(static_cast<uint16_t>(p.Y));
    ++taken;
  }
  return s;
}

std::vector<std::string> PrizeRows(uint8_t Mode) {
  switch (Mode) {
    case 5: return {"无敌落跑鞋1 + 克晕丸1", "铁甲丸10 + 狂暴丹10 + 蛇胆1", "霹雳弹1 + 迷宫记录仪1", "霹雳腰包1"};
    case 6: return {"避晕药一瓶", "活动奖励-求救信号弹一枚+飞影马一匹", "武功秘笈-霹雳腰包"};
    case 7: return {"腊八粥", "雪参玉蟾丸", "头极明符"};
    default: return {};
  }
}

// Modes 5, 6 and 7 give 100, 101 and 102; 0 stands for a mode without prizes.
int PrizeSubCode(uint8_t Mode) { return Mode >= 5 && Mode <= 7 ? 95 + Mode : 0; }

// Mode 6 shifts the row by two, so its rows 1 to 3 go out as 3 to 5; the other modes send the row
// itself.
uint8_t PrizeDataByte(uint8_t Mode, int32_t Row) { return static_cast<uint8_t>(Mode == 6 ? Row + 2 : Row); }

}  // namespace bonus

namespace {

// 16-bit colours with five bits of red, six of green and five of blue; 0x0841 has just a trace of
// each and is nearly black.
constexpr uint16_t kBonusBlue = 0x001F, kBonusGreen = 0x07E0, kBonusRed = 0xF800, kBonusDark = 0x0841;

// CloseX and CloseY place the close button and depend on the picture, so they change along with
// the window's size.
struct TBonusLayout {
  int32_t X, Y, W, H;
  const char* Picture;
  int32_t CloseX, CloseY;
};

// Modes 1 and 4 share the default. Mode 3 has the same size and picture and differs only in
// sitting at Y 10 instead of 200.
TBonusLayout LayoutOf(uint8_t Mode) {
  switch (Mode) {
    case 2: return {300, 100, 254, 240, "ash002", 230, 10};
    case 3: return {300, 10, 196, 144, "add004", 170, 10};
    case 5: case 6: case 7: return {300, 110, 295, 326, "cwugon2", 258, 21};
    default: return {300, 200, 196, 144, "add004", 170, 10};
  }
}

// The referral menu, the rebate rows and the stack actions; the prize rows by mode.
std::vector<std::string> RowsOf(uint8_t Mode) {
  switch (Mode) {
    case 1: return {"填介绍人资料", "兑换回馈红利"};
    case 2: return {"A.回馈红利 3 点", "B.回馈红利 5 点", "C.回馈红利 10 点"};
    case 4: return {"1.放置快捷列", "2.丢弃此类物品", "3.系统资源回收", "4.统计此类物品数量"};
    default: return bonus::PrizeRows(Mode);
  }
}

// The selection of the bag window the stack menu works on.
struct TBonusSelection {
  bonus::TPiece Piece;
  int Section = 0;
  int32_t Carried = 0;
  std::string Name;
};

// Without an item window the result keeps Section 0, which SendRecycle and OnItemCount refuse
// because they accept only 1 to 4.
TBonusSelection BonusSelection() {
  TBonusSelection s;
  if (!SessionSlot(&TItemsState::wb_ItemForm)) return s;
  // PickExtra becomes Value and PickCount becomes Tag; these are later compared with a bag entry's
  // Value and Wear.
  s.Piece = {SessionSlot(&TItemsState::wb_ItemForm)->PickItemNo, SessionSlot(&TItemsState::wb_ItemForm)->PickExtra, SessionSlot(&TItemsState::wb_ItemForm)->PickCount};
  s.Section = SessionSlot(&TItemsState::wb_ItemForm)->PickPage;
  s.Carried = SessionSlot(&TItemsState::wb_ItemForm)->PickLimit;
  // An item without a record (index 0) gets an empty name instead of a lookup.
  s.Name = GetItemRecordIndex(s.Piece.Item) != 0 ? GetItemRecord(s.Piece.Item).NameText() : std::string();
  return s;
}

// The slot is tested because an answer can arrive after the window has closed.
void CloseBonus() {
  if (SessionSlot(&TContestsState::wb_Bonus)) SessionSlot(&TContestsState::wb_Bonus)->Close();
}

// The name is cut to its first 16 bytes, counted in bytes and not in characters, and follows the
// two command bytes.
void SendReferrerName(const std::string& Name) {
  if (Twb_MsgSender* rq = GameContext().Requests()) SendRawMsg(*rq, ByteString({0x31, 0x3C}) + Name.substr(0, 16));
}

// Passing OnReferrerName as the handler again makes the question a loop: it ends when a name or
// the giving up is confirmed.
void AskReferrerNameAgain() {
  if (wb_TextInputForm) wb_TextInputForm->AskText("请输入介绍人游戏中「名称」", &TOzm_Bonus::OnReferrerName);
}

// The bag is read at the moment of sending, not when the question was asked. If fewer than N
// matching pieces are left, the records cover just those.
void SendRecycle(const TBonusSelection& Sel, int32_t N) {
  if (!GameContext().Role() || Sel.Section < 1 || Sel.Section > 4) return;
  const std::vector<bonus::TRecycleRecord> records =
      bonus::RecycleRecords(bonus::RecyclePieces(GameContext().Role()->Bag(Sel.Section), Sel.Section, Sel.Piece), N);
  if (records.empty()) return;
  if (Twb_MsgSender* rq = GameContext().Requests()) SendCartMsg(*rq, bonus::RecycleRequest(records));
  // Each record is taken out of the local bag with the same item, value, tag and count that went
  // into the request. This must precede the check below, which asks whether a piece of the item is
  // still carried.
  for (const bonus::TRecycleRecord& r : records)
    GameContext().Role()->RemoveBagItems(r.Piece.Item, r.Piece.Value, r.Count, 0, r.Piece.Tag);
  // The element tools raise their sum while carried; the last one gone lowers it.
  if (SessionSlot(&TWorldState::wb_HighLevelSkill) && Twix_HighLevelSkill::ToolBonusIndex(Sel.Piece.Item) >= 0 &&
      !GameContext().Role()->CheckItemCount(Sel.Piece.Item, 0, 1))
    SessionSlot(&TWorldState::wb_HighLevelSkill)->AddToolBonus(Sel.Piece.Item, -100);
}

}  // namespace

TOzm_Bonus::TOzm_Bonus() {
  ClosesItself = true;
  auto* close = new Twb_CloseButton(this);
  SetButtonPicture(*close, "cls002");
  close->Visible = true;
  close->OnPress = [this](TShiftState, int) { Close(); };
  // Kept in a member because OpenMode moves the button for each mode.
  FClose = close;
  // The layout of mode 1 matches the initial FMode, but the rows stay empty until OpenMode.
  const TBonusLayout l = LayoutOf(1);
  SetBounds(l.X, l.Y, l.W, l.H);
  FClose->SetBounds(l.CloseX, l.CloseY, 16, 16);
  FPicture = WidgetPaint().PictureNo(l.Picture);
}

// CloseBonus goes through this slot, so the slot must not keep pointing at a destroyed window.
TOzm_Bonus::~TOzm_Bonus() {
  ForgetSessionWindow(this, &TContestsState::wb_Bonus);
}

// Can be called again with another mode: bounds, close button, picture and rows are all set anew.
// Data is read only in modes 3 and 4.
void TOzm_Bonus::OpenMode(uint8_t Mode, const std::string& Data) {
  FMode = Mode;
  const TBonusLayout l = LayoutOf(Mode);
  SetBounds(l.X, l.Y, l.W, l.H);
  FClose->SetBounds(l.CloseX, l.CloseY, 16, 16);
  FPicture = WidgetPaint().PictureNo(l.Picture);
  FRows = RowsOf(Mode);
  if (Mode == 3) {
    FCode = Data.substr(0, 10);
    // Bytes 0 to 9 are the code and up to 20 bytes after them the pass phrase. The size test
    // matters because substr throws when its start lies past the end.
    FPass = Data.size() > 10 ? Data.substr(10, 20) : std::string();
  }
  if (Mode == 4) {
    std::string rest;
    bonus::SplitStackText(Data, FName, rest, FCount);
    // The order is fixed by StackAction, which takes prompt 0 for the item bar, 1 for discarding
    // and 2 for recycling.
    FPrompts = {"请输入要放置「" + FName + "」的物品到快捷列的数量" + rest,
                "请输入要丢弃「" + FName + "」物品的数量" + rest, "请输入要系统回收「" + FName + "」物品的数量" + rest};
  }
  SetVisible(true);
  // Without a menu handler the window is still shown, but gets neither focus nor the modal state.
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void TOzm_Bonus::Close() {
  // With no rows left, RowAt returns 0, so a click that still arrives chooses nothing.
  FRows.clear();
  ForgetSessionSlot(&TContestsState::wb_Bonus, this);
  DismissForm(this);
}

// Rectangles are relative to the window and Row counts from 0. In mode 4, row 2 spans 75 to 91
// vertically. Mode 3 has no rows and gets an empty rectangle.
TRect TOzm_Bonus::RowRect(int32_t Row) const {
  switch (FMode) {
    case 1: return {50, 50 + 30 * Row, 146, 66 + 30 * Row};
    case 2: return {14, 20 + 60 * Row, 142, 36 + 60 * Row};
    case 4: return {25, 25 + 25 * Row, 250, 41 + 25 * Row};
    case 5: case 6: case 7: return {30, 80 + 40 * Row, 250, 96 + 40 * Row};
    default: return {};
  }
}

// Takes screen coordinates and counts all four edges as inside. With the mode 1 window at 300, 200
// the point 360, 285 is 60, 85 inside it, which falls in the second rectangle (80 to 96) and
// returns 2.
int32_t TOzm_Bonus::RowAt(int x, int y) const {
  for (size_t i = 0; i < FRows.size(); ++i) {
    const TRect r = RowRect(static_cast<int32_t>(i));
    if (x - Left >= r.Left && x - Left <= r.Right && y - Top >= r.Top && y - Top <= r.Bottom)
      return static_cast<int32_t>(i) + 1;
  }
  return 0;
}

void TOzm_Bonus::MouseDown(TShiftState, int x, int y) {
  const int32_t row = RowAt(x, y);
  if (row > 0) OnChoice(row);
}

// While commands are locked the click is dropped before FChoice changes. Questions pass the choice
// along as their tag, so the answers need nothing from the window.
void TOzm_Bonus::OnChoice(int32_t Choice) {
  if (CommandsLocked()) return;
  FChoice = Choice;
  switch (FMode) {
    case 1:
      if (Choice == 1) {
        note_form::Notice("活动已结束");
        return Close();
      }
      // Closing comes first because it gives up the session slot through which the next line opens
      // the window in mode 2. No member is used after it.
      Close();
      if (wb_GameSession) wb_GameSession->Open(&TContestsState::wb_Bonus).OpenMode(2, std::string());
      return;
    case 2: {
      static constexpr const char* kLetters[] = {" A ", " B ", " C "};
      // Guards the index into kLetters, as the method is public and can be called without a click.
      if (Choice < 1 || Choice > 3) return;
      if (wb_MenuHandler) wb_MenuHandler->HideLater(this);
      // The window closes on either answer; only a yes sends the row number, 1 to 3, after the
      // byte 0x11.
      AskConfirm(Choice, std::string("你已确定选择兑换") + kLetters[Choice - 1] + "选项", [](bool ok, int32_t tag) {
        if (Twb_MsgSender* rq = GameContext().Requests(); ok && rq) SendWeddingMsg(*rq, ByteString({0x11, tag}));
        CloseBonus();
      });
      return;
    }
    case 4: return StackAction(Choice);
    case 5: case 6: case 7: {
      if (Choice < 1 || static_cast<size_t>(Choice) > FRows.size()) return;
      // Copied so that the answer does not depend on the window. Row 2 of mode 6, for example,
      // goes out with sub-code 101 and data byte 4.
      const uint8_t mode = FMode;
      AskConfirm(Choice, "确定要换『" + FRows[static_cast<size_t>(Choice - 1)] + "』" + "(一经按下「确认」后,恕无法退换宝物)",
                 [mode](bool ok, int32_t tag) {
                   // A no returns before CloseBonus, so the window stays open and another prize
                   // can be picked.
                   if (!ok) return;
                   if (Twb_MsgSender* rq = GameContext().Requests())
                     SendGameHallMsg(*rq, bonus::PrizeSubCode(mode),
                                     std::string(1, static_cast<char>(bonus::PrizeDataByte(mode, tag))));
                   CloseBonus();
                 });
      return;
    }
    default: return;
  }
}

// The tests run from the silent refusals to those with a notice, and the amount is asked only when
// all have passed. The selection is read again in OnItemCount once the amount is known.
void TOzm_Bonus::StackAction(int32_t Choice) {
  const TBonusSelection sel = BonusSelection();
  if (Choice == 1) {
    if (!CanPutOnItemBar(sel.Piece.Item)) return;
    Close();
    if (wb_TextInputForm)
      wb_TextInputForm->AskNumber(FPrompts[0], 0, [](bool ok, int32_t n) {
        if (SessionSlot(&TItemsState::wb_ItemForm)) SessionSlot(&TItemsState::wb_ItemForm)->FillShortcutBar(ok, n);
      });
    return;
  }
  if (Choice == 4) {
    // Count and name are the texts given to OpenMode; the bag is not counted again here.
    if (wb_NoteForm) wb_NoteForm->AddChatLine(Format("您身上目前有「%s」个「%s」", FCount.c_str(), FName.c_str()), 16, false, -1);
    return Close();
  }
  if (Choice != 2 && Choice != 3) return;
  const Twb_Man* own = OwnMan();
  const uint16_t map = own ? own->GetMapNo() : 0;
  // On these three maps discarding items 44002 to 44007 turns into recycling. It has to happen
  // before the tests below, which treat the two differently, and before the prompt is picked.
  if ((map == 9122 || map == 9140 || map == 9141) && sel.Piece.Item >= 44002 && sel.Piece.Item <= 44007) Choice = 3;
  if (CheckItemActivated(sel.Piece.Item, sel.Piece.Value, sel.Piece.Tag)) return;
  if (map == 1802) return;
  if (RoleBagInContest()) {
    note_form::Notice("比赛中无法丢弃物品");
    return Close();
  }
  if (sel.Piece.Item == 40943 && GameContext().Role() && GameContext().Role()->PouchHasItems()) {
    note_form::Notice("请先卸下霹雳腰包上的东西");
    return Close();
  }
  // Only discarding is held back by objects around the own position; recycling puts nothing on the
  // ground.
  if (Choice == 2 && own && SessionSlot(&TWorldState::wb_ItemNpcManager) && SessionSlot(&TWorldState::wb_ItemNpcManager)->HasObjectAt(own->GetX(), own->GetY(), 22)) {
    note_form::Notice("请留口饭给别人吧");
    return Close();
  }
  const uint8_t cls = GetItemRecordIndex(sel.Piece.Item) != 0 ? GetItemRecord(sel.Piece.Item).HandlingClass : 0;
  // These four classes can't be discarded at all. Recycling them goes on only when
  // IsUndroppableItem is true for the item.
  if ((cls == 4 || cls == 5 || cls == 8 || cls == 9) && (Choice == 2 || !IsUndroppableItem(sel.Piece.Item))) {
    note_form::Notice("此物品无法丢弃");
    return Close();
  }
  if (wb_MenuHandler) wb_MenuHandler->HideLater(this);
  // Taken from Choice after the possible change to 3 above, so the prompt and the answer agree on
  // the action.
  const bool discard = Choice == 2;
  if (wb_TextInputForm)
    wb_TextInputForm->AskNumber(FPrompts[discard ? 1 : 2], 0,
                                [discard](bool ok, int32_t n) { OnItemCount(discard, ok, n); });
}

// The window closes whatever the answer. Discarding then sends at once, while recycling asks for
// one more confirmation.
void TOzm_Bonus::OnItemCount(bool Discard, bool Ok, int32_t N) {
  const TBonusSelection sel = BonusSelection();
  CloseBonus();
  if (!Ok || !GameContext().Role() || sel.Section < 1 || sel.Section > 4) return;
  if (Discard) {
    if (CommandsLocked()) return;
    // More than 50 is refused outright, whereas an amount above the carried one is merely lowered:
    // 40 with 12 carried becomes 12. CanDropMore is then asked about the lowered amount.
    if (N > 50) return note_form::Notice("一次最多只能丢弃50个");
    if (N <= 0) return;
    N = std::min(N, sel.Carried);
    if (!Twb_ItemForm::CanDropMore(N)) return note_form::Notice("地上物太多，暂时无法丢弃");
    const std::string records =
        bonus::DiscardRecords(GameContext().Role()->Bag(sel.Section), sel.Section, sel.Piece, N, [] {
          bonus::TDropPoint p;
          uint16_t x = 0, y = 0;
          if (GameContext().Role()->GetSpotNearSelf(x, y)) p = {x, y};
          return p;
        });
    // Nothing is sent when no entry matched. Unlike SendRecycle, this path does not take the
    // pieces out of the local bag.
    if (!records.empty()) GameContext().Send(SendItemText, records);
    if (sel.Piece.Item == 40943 && SessionSlot(&TItemsState::wb_ItemForm)) SessionSlot(&TItemsState::wb_ItemForm)->ArrangeSlots(2);
    return;
  }
  if (sel.Piece.Item == 40943 || N <= 0) return;
  N = std::min(N, sel.Carried);
  const std::string name = sel.Name;
  // The selection is captured by value, so a later pick in the bag window can't change what the
  // confirmation recycles. N travels as the question's tag.
  AskConfirm(N, "确定要系统回收「" + name + "」物品" + std::to_string(N) + "个", [sel](bool ok, int32_t n) {
    if (ok) SendRecycle(sel, n);
  });
}

void TOzm_Bonus::OnReferrerAccount(bool Ok, const std::string& Text) {
  CloseBonus();
  if (!Ok) return;
  uint32_t number = 0;
  // Without a role the own id counts as 0, so only an account with eight zeros would be taken for
  // the own one.
  switch (bonus::CheckReferrerAccount(Text, GameContext().Role() ? GameContext().Role()->FId : 0, number)) {
    case bonus::TReferrer::Incomplete: return note_form::Notice("请填完整十码");
    case bonus::TReferrer::Wrong: return note_form::Notice("请正确输入帐号");
    case bonus::TReferrer::Self: return note_form::Notice("介绍人不能是自己");
    case bonus::TReferrer::Send:
      GameContext().Send(SendWeddingMsg, std::string(1, '\x10') + IntToBytes(number));
      return;
  }
}

// Both answers lead to a second question. The typed name is handed to ConfirmText and comes back
// as the lambda's second argument, so it need not be stored.
void TOzm_Bonus::OnReferrerName(bool Ok, const std::string& Name) {
  if (!wb_OKCancelForm) return CloseBonus();
  if (Ok) {
    wb_OKCancelForm->ConfirmText(Name, "确定推荐「" + Name + "」？", [](bool yes, const std::string& name) {
      if (!yes) return AskReferrerNameAgain();
      SendReferrerName(name);
      CloseBonus();
    });
    return;
  }
  wb_OKCancelForm->ConfirmText(std::string(), "确定放弃推荐「介绍人」？", [](bool yes, const std::string&) {
    if (yes) return CloseBonus();
    AskReferrerNameAgain();
  });
}

void TOzm_Bonus::Paint() { WidgetPaint().DrawPicture(FPicture, Left, Top, true); }

void TOzm_Bonus::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  IWidgetPaint& p = WidgetPaint();
  const auto text = [&](int32_t x, int32_t y, const std::string& s, uint16_t colour, int32_t wrap) {
    p.DrawText(0, Left + x, Top + y, 1, s, 18, wrap, 0, colour, 0);
  };
  TPoint at;
  const bool inside = MouseInside(handler, at);
  // RowAt expects screen coordinates, so the handler's mouse position is used and not the point in
  // at.
  const int32_t hover = inside ? RowAt(handler.MouseX, handler.MouseY) : 0;
  const int32_t wrap = FMode == 1 ? 96 : FMode == 2 ? 200 : FMode == 4 ? 208 : 232;
  for (size_t i = 0; i < FRows.size(); ++i) {
    const TRect r = RowRect(static_cast<int32_t>(i));
    const bool lit = hover == static_cast<int32_t>(i) + 1;
    // In the prize modes the number stands at 30 and the text at 46; in the others the text starts
    // at the row's left edge.
    const int32_t x = FMode >= 5 ? 46 : r.Left;
    if (FMode >= 5) text(30, r.Top, std::to_string(i + 1) + ".", kBonusBlue, wrap);
    p.DrawText(0, Left + x, Top + r.Top, lit ? 0 : 1, FRows[i], 18, wrap, lit ? kBonusRed : 0, lit ? kBonusGreen : kBonusBlue, 0);
  }
  if (FMode == 2) {
    // The rows of mode 2 start at 20, 80 and 140; these lines stand 20 below each as its details.
    text(30, 40, "《3支替身娃娃+100点数》", kBonusBlue, 200);
    text(30, 100, "《8支替身娃娃+200点数》", kBonusBlue, 200);
    text(30, 160, "《16支替身娃娃+450点数+马车回数卷20回乙张+脱胎换骨丹抽奖卷乙张》", kBonusBlue, 200);
  } else if (FMode == 3) {
    text(15, 50, "报到代码：", kBonusBlue, 150);
    text(15, 80, "通关密语：", kBonusBlue, 200);
    text(95, 50, FCode, kBonusRed, 200);
    text(95, 80, FPass, kBonusRed, 200);
  } else if (FMode >= 5) {
    text(74, 40, "请选择要兑换的宝物", kBonusDark, 232);
  }
  if (inside) handler.Hover = this;
  // Children are drawn last so that the close button lies on top of the picture and the texts.
  DrawChildren(handler);
}
