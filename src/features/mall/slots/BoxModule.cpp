// The treasure boxes' module: the poke board (50/101 to 104), the treasure-box slot
// (112, 113), the key treasure boxes (115, 116, 119) and the box ranking (120), their
// windows and state, and the box picture the keys open.
#include "features/mall/slots/BoxModule.h"

#include <string>
#include <utility>

#include "engine/util/GameNotice.h"
#include "features/mall/slots/BoxRules.h"
#include "features/mall/slots/BoxState.h"
#include "features/mall/slots/Qor_HappyPoke.h"
#include "features/mall/slots/Qor_ShowBmp.h"
#include "features/mall/slots/SHK_KeyKing.h"
#include "features/mall/slots/SHK_Laba.h"
#include "features/mall/slots/ZT_Online_Laba.h"
#include "items/ItemMapHelpers.h"
#include "net/PayloadReader.h"
#include "platform/Random.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/mall/MallState.h"
#include "world/session/StateHandlers.h"

namespace {

// The nine handlers registered at the end of this unit share this main code and differ only in
// their sub-code, 101 to 120.
constexpr uint8_t kBoxActivityCode = 50;

}  // namespace

// ---- The poke board ----

void TBoxState::OnBoardOpen(TSessionContext&, TPayloadReader& r) {
  // Without a session there is nowhere to keep the window, so the message is dropped before a byte
  // of it is read.
  if (!wb_GameSession) return;
  const uint16_t board = r.U16("the board");
  const uint32_t game = r.U32("the game");
  const std::string cells = r.Rest();
  wb_GameSession->Open(&TMallState::wb_HappyPoke).OnBoardOpen(board, game, cells);
}

// The reader hands out fields in message order, so the two skips must stay where they are or every
// later field shifts. The message counts only when the open board shows the same game; one for
// another game is ignored and leaves the window alone.
void TBoxState::OnPokeSeen(TSessionContext&, TPayloadReader& r) {
  r.Skip(2, "the unread bytes");
  const uint32_t game = r.U32("the game");
  const uint8_t c = r.U8("the column");
  const uint8_t row = r.U8("the row");
  r.Skip(1, "the unused value");
  const uint8_t first = r.U8("the first counter");
  const uint8_t second = r.U8("the second counter");
  TQor_HappyPoke* w = SessionSlot(&TMallState::wb_HappyPoke);
  if (w && w->FGame == game) w->OnPokeSeen(c, row, first, second);
}

void TBoxState::OnPokeResult(TSessionContext&, TPayloadReader& r) {
  TQor_HappyPoke* w = SessionSlot(&TMallState::wb_HappyPoke);
  if (!w) return;
  r.Skip(2, "the unread bytes");
  const uint32_t game = r.U32("the game");
  // A result for another game closes the board, unlike OnPokeSeen, which merely ignores such a
  // message. The cell and prize fields after the game number are then left unread.
  if (game != w->FGame) return w->Close();
  const uint8_t c = r.U8("the column");
  const uint8_t row = r.U8("the row");
  const uint8_t result = r.U8("the result");
  const uint16_t prize = r.U16("the prize");
  const uint8_t count = r.U8("the prize count");
  w->OnPokeResult(c, row, result, prize, count);
}

void TBoxState::OnBoardClosed(TSessionContext&, TPayloadReader&) {
  if (TQor_HappyPoke* w = SessionSlot(&TMallState::wb_HappyPoke)) w->Close();
}

namespace {

// ---- The treasure-box slot ----

boxes::TBoxPrize ReadBoxPrize(TPayloadReader& r) {
  // The fields follow the order of the four-byte records that DealBox unpacks: tag, item, count.
  // That lets a drawn prize be compared with the dealt cells by PrizeCell.
  boxes::TBoxPrize prize;
  prize.Tag = r.U8("the tag");
  prize.Item = r.U16("the item");
  prize.Count = r.U8("the count");
  return prize;
}

}  // namespace

void TBoxState::OnBoxSlotOpen(TSessionContext&, TPayloadReader& r) {
  TBoxState* s = BoxState();
  if (!s || !wb_GameSession) return;
  // The cells are shuffled here in the client, since the message lists records without places. The
  // deal is kept in the state as well as passed to the window. kSlotCells has to be the same in
  // the order string and in OrderFromString, which reads two characters for each cell.
  s->FBoxSlotPrizes = boxes::DealBox(
      r.Rest(), boxes::OrderFromString<boxes::kSlotCells>(RandomOrderString(boxes::kSlotCells, 1)));
  wb_GameSession->Open(&TMallState::wb_ZTOnlineLaba).OnBoxSlotOpen(s->FBoxSlotPrizes);
}

void TBoxState::OnBoxSlotResult(TSessionContext&, TPayloadReader& r) {
  const boxes::TBoxPrize prize = ReadBoxPrize(r);
  if (TZT_Online_Laba* w = SessionSlot(&TMallState::wb_ZTOnlineLaba)) w->OnBoxSlotResult(prize);
}

// ---- The key treasure boxes ----

void TBoxState::OnBoxOffer(TSessionContext&, TPayloadReader& r) {
  TBoxState* s = BoxState();
  if (!s || !wb_GameSession) return;
  // This is the same dealing as for the box slot, with the default size of OrderFromString, the 18
  // cells of the key box.
  s->FKeyBoxPrizes = boxes::DealBox(r.Rest(), boxes::OrderFromString(RandomOrderString(boxes::kBoxCells, 1)));
  TSHK_Laba& w = wb_GameSession->Open(&TMallState::wb_SHKLaba);
  // The exchange passes the special item's bag entry on once and leaves -1, so a later box does
  // not receive a used entry. FBoxKeyItem is passed without being reset, because OnBoxDraw still
  // needs it to recognise a special box.
  w.OnBoxOffer(s->FKeyBoxPrizes, s->FBoxKeyItem, std::exchange(s->FSpecialEntry, -1));
}

void TBoxState::OnBoxDraw(TSessionContext&, TPayloadReader& r) {
  // In the special mode the count byte is a code, not an amount. With code 5 and a pick of 0 the
  // prize becomes item 37274 with count 1, while the result text still receives the 5.
  boxes::TBoxPrize prize = ReadBoxPrize(r);
  TBoxState* s = BoxState();
  const bool special = s && s->FBoxKeyItem == boxes::kSpecialItem;
  std::string result;
  // Saved before Count is overwritten with 1 below; both the result text and the window need the
  // original code.
  const uint8_t code = prize.Count;
  if (special) {
    prize.Item = boxes::SpecialPrizeItem(code, prize.Item, [](int n) { return Random(n); });
    prize.Count = 1;
    result = SpecialBoxResult(prize.Item, code);
  }
  // The text and the code are stored in the window before its OnBoxDraw runs, so they are already
  // in place when it handles the draw. For a normal box those two fields are not touched.
  if (TSHK_Laba* w = SessionSlot(&TMallState::wb_SHKLaba)) {
    if (special) {
      w->FResultText = result;
      w->FSpecialCode = code;
    }
    w->OnBoxDraw(prize);
    return;
  }
  // A normal draw without a window ends here silently; only a special one still has a result to
  // tell.
  if (!special) return;
  AddNotice(result, 0);
  // The window closed before its draw: the special mode ends with its result, or
  // every later box would open in it.
  s->FBoxKeyItem = 0;
}

// The notice appears whether or not the key-box window is still open; only the window's own update
// depends on it.
void TBoxState::OnRaiseDone(TSessionContext&, TPayloadReader&) {
  if (TSHK_Laba* w = SessionSlot(&TMallState::wb_SHKLaba)) w->OnRaiseDone();
  AddNotice(boxes::kRaised, 0);
}

void TBoxState::OnBoxRanking(TSessionContext&, TPayloadReader& r) {
  TBoxState* s = BoxState();
  if (!s || !wb_GameSession) return;
  const uint16_t own = r.U16("the own box count");
  // Emptied first, so that a message with fewer rows than the last one does not leave old rows at
  // the end.
  s->FBoxRanking = {};
  // Reading stops at the size of the table or when less than a whole record is left: 100 remaining
  // bytes give two rows of 42, and the last 16 are ignored.
  for (size_t k = 0; k < s->FBoxRanking.size() && r.Has(boxes::kRankRecordBytes); ++k)
    s->FBoxRanking[k] = boxes::ReadRankRow(r.Bytes(boxes::kRankRecordBytes, "a ranking row"));
  // This has to be asked before Open, which fills the slot. The own count is stored only in a
  // newly made window; one already open keeps its FOwnCount and just gets the new rows.
  const bool fresh = !SessionSlot(&TMallState::wb_SHKKeyKing);
  TSHK_KeyKing& w = wb_GameSession->Open(&TMallState::wb_SHKKeyKing);
  if (fresh) w.FOwnCount = own;
  w.ShowRanking(s->FBoxRanking);
}

void OpenBoxPicture(int32_t Mode) {
  if (!wb_GameSession) return;
  // The key of this picture decides the mode of the box it brings: the golden key its
  // own, every other key the normal one.
  if (TBoxState* s = BoxState()) s->FBoxKeyItem = Mode == boxes::kGoldenKeyMode ? boxes::kGoldenKey : 0;
  wb_GameSession->Open(&TMallState::wb_ShowBmp).Open(Mode);
}

// Call this before the offer arrives: OnBoxOffer passes both values to the window, and OnBoxDraw
// later tests the key item. Without a state the call does nothing.
void StartSpecialBox(int32_t Entry) {
  TBoxState* s = BoxState();
  if (!s) return;
  s->FBoxKeyItem = boxes::kSpecialItem;
  s->FSpecialEntry = Entry;
}

bool BoxSlotOpen() { return SessionSlot(&TMallState::wb_ZTOnlineLaba) != nullptr; }

void ClosePokeBoard() {
  if (TQor_HappyPoke* w = SessionSlot(&TMallState::wb_HappyPoke)) w->Close();
}

// A new message needs its handler bound here, and a new window its slot announced below.
void RegisterTreasureBoxes(TGameModule& m) {
  TStateHandlers<TBoxState> h(m);
  h.Sub<&TBoxState::OnBoardOpen>(kBoxActivityCode, 101);
  h.Sub<&TBoxState::OnPokeSeen>(kBoxActivityCode, 102);
  h.Sub<&TBoxState::OnPokeResult>(kBoxActivityCode, 103);
  h.Sub<&TBoxState::OnBoardClosed>(kBoxActivityCode, 104);
  h.Sub<&TBoxState::OnBoxSlotOpen>(kBoxActivityCode, 112);
  h.Sub<&TBoxState::OnBoxSlotResult>(kBoxActivityCode, 113);
  h.Sub<&TBoxState::OnBoxOffer>(kBoxActivityCode, 115);
  h.Sub<&TBoxState::OnBoxDraw>(kBoxActivityCode, 116);
  h.Sub<&TBoxState::OnRaiseDone>(kBoxActivityCode, 119);
  h.Sub<&TBoxState::OnBoxRanking>(kBoxActivityCode, 120);
  m.State<TBoxState>();
  m.Window(&TMallState::wb_HappyPoke);
  m.Window(&TMallState::wb_ShowBmp);
  m.Window(&TMallState::wb_SHKLaba);
  m.Window(&TMallState::wb_SHKKeyKing);
  m.Window(&TMallState::wb_ZTOnlineLaba);
}
