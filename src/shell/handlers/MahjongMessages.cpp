// The mahjong table's messages (184/51-65): the dice, the deal, flowers, the claims
// of the seats (kongs, pungs, chows), draws and discards, turns, the end of a hand,
// its results and the server's decision after it. Every message is read whole before
// it changes the table, so one that breaks off changes nothing; nothing happens while
// no table is open.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/util/EngineLog.h"
#include "features/minigames/QOR_Mj.h"
#include "net/PayloadReader.h"
#include "net/requests/MahjongRequests.h"
#include "scene/SceneCtrl.h"
#include "world/session/HandlerKit.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "hud/NoteForm.h"
#include "world/Man.h"

namespace {

// Applies the server's mahjong messages to the open table through one entry point, which finds the
// table and picks the step by sub-code. Messages name seats 1 to 4, and MjView turns a seat into a
// view, where view 1 is the own player; lists kept per view are indexed with the view minus one.
// For view 1 a step also changes the hand, while other players show only through exposed tiles,
// kongs and marks. FState 2 marks a finished hand, after which draws, discards and added kongs are
// ignored.
constexpr uint8_t kMjNoticeColour = 2;

// Scores travel with 60000 added so that they stay unsigned: 60250 is 250, and 59500 wraps in the
// subtraction and becomes -500 through the cast.
int32_t MjScore(uint32_t wire) { return static_cast<int32_t>(wire - 60000u); }

// The view of a message's seat; 0 (logged) for a seat outside 1-4.
uint8_t MjView(const TQOR_Mj& mj, uint8_t seat) {
  // Callers must leave on 0 before they index with the view minus one.
  const uint8_t v = mj.ViewOfSeat(seat);
  if (v == 0) EngineLogError("mahjong table: seat " + std::to_string(seat) + " is no seat of the table");
  return v;
}

// The view must be 1 to 4. The order of the tiles is the order in which the meld is stored.
void MjAddExposed(TQOR_Mj& mj, uint8_t view, std::initializer_list<int> tiles) {
  for (int t : tiles) mj.FExposed[view - 1u].push_back(TQOR_Mj::TileText(t));
}

// Merges a tile into the sorted own hand.
void MjMerge(TQOR_Mj& mj, uint8_t tile) {
  // The temp tiles are shared scratch space, so leftovers of an earlier step must go before the
  // hand is collected. Tile 0 means no tile: the hand is then only rebuilt.
  mj.ClearTemp();
  if (tile != 0) mj.PutTemp(tile);
  mj.CollectHand();
  mj.RebuildHand();
}

bool MjRemove(TQOR_Mj& mj, uint8_t tile) {
  std::vector<std::string>& hand = mj.Hand(1);
  const auto it = std::find(hand.begin(), hand.end(), TQOR_Mj::TileText(tile));
  if (it == hand.end()) return false;
  // Only the first match goes, so a meld calls this once for each copy it uses.
  hand.erase(it);
  return true;
}

// Removes a tile from the hand, or, when the hand has none, the drawn tile of it.
void MjRemoveOrDrawn(TQOR_Mj& mj, uint8_t tile) {
  if (!MjRemove(mj, tile) && mj.FDrawnTile == tile) mj.FDrawnTile = 0;
}

// A claimed discard leaves the river; the one below it is the last discard again.
void MjTakeBack(TQOR_Mj& mj, uint8_t tile) {
  // Runs from the last slot down to 0. Discards fill the first free slot, so the first match from
  // the end is the latest copy: with 5, 12, 5 in the river, a claimed 5 empties the third slot and
  // 12 becomes the last discard.
  for (size_t i = TQOR_Mj::kRiverSlots; i-- > 0;) {
    TQOR_Mj::TRiverSlot& s = mj.FRiver[i];
    if (s.Face == 0 || s.Tile() != tile) continue;
    s = {};
    mj.FLastDiscard = i == 0 ? 0 : mj.FRiver[i - 1].Tile();
    return;
  }
}

void MjClearPicks(TQOR_Mj& mj) {
  mj.FChowPicks.clear();
  mj.FPicked = {};
}

void MjClearClaimState(TQOR_Mj& mj) {
  mj.ClearClaimFlags();
  MjClearPicks(mj);
}

void MjFindAndCheck(TQOR_Mj& mj, uint8_t kind) {
  // The kind names the occasion: 1 after the own deal as dealer, 2 on another player's discard, 3
  // after the own draw or a replacement.
  mj.FindActions(kind);
  mj.CheckWin();
}

void OnMjDice(TQOR_Mj& mj, TPayloadReader& r) {
  std::array<uint8_t, 3> dice{};
  for (uint8_t& d : dice) d = r.U8("a die");
  mj.FDice = dice;
  mj.FDiceRolling = false;
  // The dice show for a moment from now before play begins.
  mj.FStartTimer = std::make_unique<QORTime>();
}

void OnMjDeal(TQOR_Mj& mj, TPayloadReader& r) {
  const int32_t dealer = r.NonNegative32("the dealer");
  const uint8_t wind = r.U8("the round wind");
  r.Skip(4, "a value of the server's");
  std::array<int32_t, 4> scores{};
  for (int32_t& s : scores) s = MjScore(r.U32("a score"));
  const std::string tiles = r.Rest();

  // Set when the player chose to go on after the last hand. The table must be reset before the
  // deal below, which appends to the hand.
  if (mj.FContinueSent) {
    mj.FContinueSent = false;
    mj.ResetHand();
    mj.FState = 0;
    mj.FTurnTimer = std::make_unique<QORTime>();
  }
  mj.FDealerId = static_cast<uint32_t>(dealer);
  const uint8_t seat = mj.SeatOfId(dealer);
  // Only logged: the deal goes on with seat 0 as dealer and turn.
  if (seat == 0) EngineLogError("mahjong table: the dealer " + std::to_string(dealer) + " has no seat");
  mj.FTurnSeat = mj.FDealerSeat = seat;
  mj.FRoundWind = wind;
  mj.FSeatScores = scores;
  mj.MapSeats();
  mj.ClearTemp();
  // Zero bytes are skipped, and the first tile that finds no room ends the filling.
  for (char c : tiles)
    if (c != 0 && !mj.PutTemp(static_cast<uint8_t>(c))) break;
  // The tiles are sorted in the temp slots first, because the loop below copies them to the hand
  // in slot order.
  mj.SortTiles();
  for (int32_t t : mj.FTemp)
    if (t != 0) mj.Hand(1).push_back(TQOR_Mj::TileText(t));
  mj.ClearTemp();
  mj.FClaimOpen = false;
  mj.FClaimTile = mj.FDrawCount = mj.FPungCount = 0;
  // Only the dealer can act right after the deal; the win check runs for everyone.
  if (dealer == mj.FOwnId) mj.FindActions(1);
  mj.CheckWin();
}

void OnMjFlowers(TQOR_Mj& mj, TPayloadReader& r) {
  const uint8_t seat = r.U8("the seat");
  const uint8_t n = r.U8("the count");
  const std::string drawn = r.Bytes(n, "the replacements");
  const std::string flowers = r.Bytes(n, "the flowers");
  // A count of 0 names no flowers, so the seat is not even checked; the claim is still closed and
  // the actions are searched again.
  if (n > 0) {
    const uint8_t v = MjView(mj, seat);
    if (v == 0) return;
    mj.ClearTemp();
    if (v == 1) {
      // A flower among the replacements stays in the hand and goes back from the play page.
      for (char c : drawn)
        if (c != 0 && !mj.PutTemp(static_cast<uint8_t>(c))) break;
      mj.CollectHand();
      mj.RebuildHand();
    }
    // The flowers are laid out for any seat, while replacements matter only for the own hand.
    for (char f : flowers) mj.FExposed[v - 1u].push_back(TQOR_Mj::TileText(static_cast<uint8_t>(f)));
  }
  mj.FClaimOpen = false;
  mj.FClaimTile = 0;
  MjFindAndCheck(mj, 3);
}

void OnMjHandOver(TQOR_Mj& mj, TPayloadReader& r) {
  struct TSeatEnd {
    std::string Kongs, Hand;
  };
  const uint8_t winner = r.U8("the winner");
  uint8_t total = 0;
  std::string codes;
  std::array<TSeatEnd, 4> seats;
  // Winner 0 is a drawn hand and carries nothing more. Otherwise all four seats are read before
  // the table changes.
  if (winner != 0) {
    total = r.U8("the tai total");
    // The count byte is read first, as the argument, and then that many bytes follow.
    codes = r.Bytes(r.U8("the pattern count"), "the patterns");
    for (TSeatEnd& s : seats) {
      s.Kongs = r.Bytes(r.U8("the concealed kongs"), "a concealed kong");
      s.Hand = r.Bytes(r.U8("the hand"), "a hand tile");
    }
  }
  mj.FTaiCodes.clear();
  mj.ClearClaimFlags();
  mj.FClaimMark = 5;
  mj.SetClaimMarkPos(1);
  if (winner == 0) {
    // A drawn hand gets this one code in place of the winner's patterns.
    mj.FTaiCodes.push_back("37");
    note_form::Notice("流  局", kMjNoticeColour);
    mj.FState = 2;
    return;
  }
  for (char c : codes) {
    const auto code = static_cast<uint8_t>(c);
    // A code outside the table is logged and dropped; the other patterns still count.
    if (code < TQOR_Mj::kTaiCodes) mj.FTaiCodes.push_back(TQOR_Mj::TileText(code));
    else EngineLogError("mahjong table: pattern code " + std::to_string(code) + " is no pattern, dropped");
  }
  mj.FTaiTotal = total;
  for (uint8_t seat = 1; seat <= 4; ++seat) {
    const TSeatEnd& s = seats[seat - 1u];
    // The four seats share the temp slots, so each hand is rebuilt before the next seat clears
    // them.
    mj.ClearTemp();
    bool room = true;
    // A concealed kong fills three places, not four: one kong and 13 hand tiles take 3 + 13 = 16.
    // Once a tile finds no room, the rest of that seat is left out.
    for (char k : s.Kongs)
      for (int i = 0; i < 3 && room; ++i) room = mj.PutTemp(static_cast<uint8_t>(k));
    for (char t : s.Hand)
      if (room) room = mj.PutTemp(static_cast<uint8_t>(t));
    mj.RebuildSeatHand(mj.ViewOfSeat(seat));
  }
  // The notice needs the winner on the map; the hand ends without it all the same.
  if (Twb_Man* man = handlers::ManOnMap(mj.SeatId(winner)); man && mj.SeatId(winner) != 0)
    note_form::Notice(man->GetName() + "胡牌,合计台数" + std::to_string(total) + "台", kMjNoticeColour);
  mj.FState = 2;
}

// The claim messages carry 1 first, then the acting seat; false for another mark.
bool MjClaimHead(TPayloadReader& r) { return r.U8("the result") == 1; }

void OnMjExposedKong(TQOR_Mj& mj, TPayloadReader& r) {
  if (!MjClaimHead(r)) return;
  const uint8_t seat = r.U8("the seat"), tile = r.U8("the tile"), rep = r.U8("the replacement");
  const uint8_t v = MjView(mj, seat);
  if (v == 0) return;
  mj.FClaimMark = 2;
  mj.SetClaimMarkPos(v);
  if (v == 1) {
    mj.ClearClaimFlags();
    // The first argument tells the melds apart: 2 a pung, 3 a chow, 4 an exposed kong, 5 a
    // concealed one.
    mj.RecordMeld(4, tile);
    // Three copies leave the hand, since the fourth is the claimed discard.
    for (int i = 0; i < 3; ++i) MjRemove(mj, tile);
    MjMerge(mj, rep);
  }
  // A kong is stored as three entries with a marker in the middle, 50 plus the view: 53 for view
  // 3.
  MjAddExposed(mj, v, {tile, 50 + v, tile});
  MjTakeBack(mj, tile);
  MjClearClaimState(mj);
}

void OnMjConcealedKong(TQOR_Mj& mj, TPayloadReader& r) {
  if (!MjClaimHead(r)) return;
  const uint8_t seat = r.U8("the seat"), tile = r.U8("the tile"), rep = r.U8("the replacement");
  const uint8_t v = MjView(mj, seat);
  if (v == 0) return;
  mj.FClaimMark = 2;
  mj.SetClaimMarkPos(v);
  // Kept apart from the exposed tiles. No discard was claimed, so the river is not touched.
  mj.FConcealedKongs[v - 1u].push_back(TQOR_Mj::TileText(tile));
  if (v == 1) {
    mj.ClearClaimFlags();
    mj.RecordMeld(5, tile);
    // All four copies are the player's own. With three in the hand and one just drawn, the fourth
    // call finds none in the hand and clears the drawn tile.
    for (int i = 0; i < 4; ++i) MjRemoveOrDrawn(mj, tile);
    MjMerge(mj, rep);
  }
  MjClearClaimState(mj);
}

void OnMjPung(TQOR_Mj& mj, TPayloadReader& r) {
  if (!MjClaimHead(r)) return;
  const uint8_t seat = r.U8("the seat"), tile = r.U8("the tile");
  const uint8_t v = MjView(mj, seat);
  if (v == 0) return;
  // Counts the pungs of all seats until the next deal sets it back to 0.
  ++mj.FPungCount;
  mj.FClaimMark = 1;
  mj.SetClaimMarkPos(v);
  MjAddExposed(mj, v, {tile, tile, tile});
  if (v == 1) {
    // Two calls for two copies; the third tile of the pung comes from the river.
    MjRemove(mj, tile);
    MjRemove(mj, tile);
    mj.RecordMeld(2, tile);
    mj.ClearClaimFlags();
  }
  MjTakeBack(mj, tile);
  MjClearClaimState(mj);
}

void OnMjDraw(TQOR_Mj& mj, TPayloadReader& r) {
  if (mj.FState == 2 || !MjClaimHead(r)) return;
  const uint8_t seat = r.U8("the seat");
  const uint8_t v = MjView(mj, seat);
  if (v == 0) return;
  // Only the own draw names its tile.
  const uint8_t tile = v == 1 ? r.U8("the tile") : 0;
  // Counts every seat's draws, not only the own ones.
  ++mj.FDrawCount;
  mj.ClearClaimFlags();
  if (v != 1) {
    mj.FDrawnTile = 0;
    mj.FWinReady = false;
  } else {
    // A drawn flower goes back at once for its replacement.
    if (TQOR_Mj::IsFlower(tile)) {
      // The flower is not stored as the drawn tile; its replacement arrives with the flowers
      // message.
      if (wb_MsgSender) SendMjFlowers(*wb_MsgSender, mj.FTableNo, seat, {tile});
    } else {
      mj.FDrawnTile = tile;
    }
    // An own draw ends any open claim, and this must be cleared before the actions are searched.
    mj.FClaimOpen = false;
    mj.FClaimTile = 0;
    MjFindAndCheck(mj, 3);
    note_form::Notice("已摸牌", kMjNoticeColour);
  }
  MjClearPicks(mj);
}

void OnMjDiscard(TQOR_Mj& mj, TPayloadReader& r) {
  if (mj.FState == 2 || !MjClaimHead(r)) return;
  const uint8_t seat = r.U8("the seat"), tile = r.U8("the tile");
  const uint8_t v = MjView(mj, seat);
  if (v == 0) return;
  mj.FSecsLeft = mj.FTurnSecs;
  mj.FClaimMark = 255;
  mj.FDiscarderView = v;
  if (v == 1) {
    mj.FMyLastDiscard = tile;
    // Throwing the drawn tile leaves the hand alone. Otherwise the drawn tile joins the hand and
    // the thrown one leaves it: with 3 and 5 in hand, 8 drawn and 5 thrown, 3 and 8 remain.
    if (mj.FDrawnTile == tile) {
      mj.FDrawnTile = 0;
    } else {
      const uint8_t drawn = mj.FDrawnTile;
      mj.FDrawnTile = 0;
      MjMerge(mj, drawn);
      MjRemove(mj, tile);
    }
    MjClearPicks(mj);
  }
  auto free = std::find_if(mj.FRiver.begin(), mj.FRiver.end(), [](const TQOR_Mj::TRiverSlot& s) { return s.Face == 0; });
  // A full river loses only the display of the discard; claims on it still work. Tiles from 11 up
  // are split into digits, so 23 is stored as face 3 with 2 beside it.
  if (free == mj.FRiver.end()) EngineLogError("mahjong table: river full, the discard dropped");
  else if (tile < 11) *free = {tile, 0};
  else *free = {tile % 10, tile / 10};
  mj.FChowPicks.clear();
  if (v == 1) mj.ClearClaimFlags();
  mj.FClaimTile = tile;
  // Nobody claims their own discard, so only those of others open a claim.
  if (v == 1) return;
  mj.FMyLastDiscard = 0;
  mj.FClaimOpen = true;
  MjFindAndCheck(mj, 2);
  bool offered = false;
  for (uint8_t f : {TQOR_Mj::kWin, TQOR_Mj::kConcealedKong, TQOR_Mj::kPung, TQOR_Mj::kChow, TQOR_Mj::kKong})
    offered = offered || mj.FActions[f] != 0;
  // With nothing to claim, the answer goes out at once instead of waiting for the player.
  if (!offered) mj.SendNoClaim();
}

void OnMjChow(TQOR_Mj& mj, TPayloadReader& r) {
  if (!MjClaimHead(r)) return;
  const uint8_t seat = r.U8("the seat"), a = r.U8("the claimed tile"), b = r.U8("an own tile"), c = r.U8("an own tile");
  const uint8_t v = MjView(mj, seat);
  if (v == 0) return;
  mj.FClaimMark = 0;
  mj.SetClaimMarkPos(v);
  if (v == 1) {
    // A chow is recorded by its lowest tile: 14 claimed with 13 and 15 is recorded as 13.
    mj.RecordMeld(3, std::min({a, b, c}));
    MjRemove(mj, b);
    MjRemove(mj, c);
  }
  // The claimed tile lies in the middle whatever its rank: 13 claimed with 14 and 15 shows as 14,
  // 13, 15.
  MjAddExposed(mj, v, {b, a, c});
  MjTakeBack(mj, a);
  mj.FPicked = {};
  mj.ClearClaimFlags();
  mj.FChowPicks.clear();
}

void OnMjTurn(TQOR_Mj& mj, TPayloadReader& r) {
  const uint8_t seat = r.U8("the seat"), left = r.U8("the tiles left");
  // The view is not used further; the call only rejects a seat outside the table.
  if (MjView(mj, seat) == 0) return;
  mj.FTurnSeat = seat;
  mj.ClearClaimFlags();
  mj.FTilesLeft = left;
}

// Returns whether the table still exists.
bool OnMjDecision(TQOR_Mj& mj, TPayloadReader& r) {
  const uint8_t choice = r.U8("the choice");
  if (choice == 1) mj.SendContinue();
  if (choice != 2 && choice != 3) return true;
  Twb_SceneCtrl* scene = wb_SceneCtrl;
  // The game is ended only from scene kind 3; in any other the table stays.
  if (!scene || scene->FSceneKind != 3) return true;
  wb_SmallGameResult = 0;
  // This frees the table.
  scene->EndSmallGame();
  return false;
}

void OnMjAddedKong(TQOR_Mj& mj, TPayloadReader& r) {
  if (mj.FState == 2) return;
  // Unlike the claims above, this message has no leading result byte.
  const uint8_t seat = r.U8("the seat"), tile = r.U8("the tile"), rep = r.U8("the replacement");
  const uint8_t v = MjView(mj, seat);
  if (v == 0) return;
  if (v == 1) {
    MjRemoveOrDrawn(mj, tile);
    MjMerge(mj, rep);
    // A flower drawn as the replacement is sent back at once to be replaced in turn.
    if (TQOR_Mj::IsFlower(rep) && wb_MsgSender) SendMjFlowers(*wb_MsgSender, mj.FTableNo, seat, {rep});
  }
  // The pung shows as a kong: the second of its first two tiles becomes the marker.
  std::vector<std::string>& ex = mj.FExposed[v - 1u];
  const std::string t = TQOR_Mj::TileText(tile);
  // The first two equal neighbours are the pung: T, T, T becomes T, marker, T. Writing the bound
  // as i + 1 keeps an empty list from underflowing.
  for (size_t i = 0; i + 1 < ex.size(); ++i)
    if (ex[i] == t && ex[i + 1] == t) {
      ex[i + 1] = TQOR_Mj::TileText(50 + v);
      break;
    }
  mj.ClearClaimFlags();
  if (v == 1) mj.FindActions(3);
  mj.CheckWin();
}

void OnMjResults(TQOR_Mj& mj, TPayloadReader& r) {
  std::array<int32_t, 4> scores{};
  for (int32_t& s : scores) s = MjScore(r.U32("a hand result"));
  mj.FHandScores = scores;
  mj.MapSeats();
}

void OnMahjongMessage(TStageContext&, TPayloadReader& r) {
  // Without a table the message is dropped unread.
  TQOR_Mj* mj = MjTable();
  if (!mj) return;
  switch (static_cast<uint8_t>(r.CurrentSubCode())) {
    case 51: return OnMjDice(*mj, r);
    case 52: return OnMjDeal(*mj, r);
    case 53: return OnMjFlowers(*mj, r);
    case 54: return OnMjHandOver(*mj, r);
    case 55: return OnMjExposedKong(*mj, r);
    case 56: return OnMjConcealedKong(*mj, r);
    case 57: return OnMjPung(*mj, r);
    case 58: return OnMjDraw(*mj, r);
    case 59: return OnMjDiscard(*mj, r);
    case 60: return OnMjChow(*mj, r);
    case 61: return OnMjTurn(*mj, r);
    // The table may be freed by this call, so nothing may use mj after it.
    case 62: OnMjDecision(*mj, r); return;
    case 63: return OnMjAddedKong(*mj, r);
    case 64: return OnMjResults(*mj, r);
    case 65:
      // Answers without a claim, unless the hand is already over.
      if (mj->FState != 2) mj->SendNoClaim();
      return;
    default: return;
  }
}

}  // namespace

// The range must match the cases of the switch; a sub-code without a case would be ignored
// silently.
void RegisterMahjongHandlers(TDispatch& d) { d.AddSubs(184, 51, 65, "OnMahjongMessage", OnMahjongMessage); }
