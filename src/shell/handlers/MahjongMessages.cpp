// The mahjong table's messages (184/51-65): the deal, draws, discards, the claims of
// pong, kong and chow, flowers, the end of a hand and the scores. Nothing happens
// while no table is open, except that leaving still ends the table's game.
#include <string>
#include <vector>

#include "features/minigames/QOR_Mj.h"
#include "net/PayloadReader.h"
#include "scene/SceneCtrl.h"
#include "shell/handlers/HandlerLookups.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "hud/NoteForm.h"
#include "world/Man.h"

namespace {

constexpr int kColour = 2;

void TableNotice(const std::string& text) {
  if (wb_NoteForm) wb_NoteForm->AddMessage(text, kColour);
}

std::string Seat1(uint8_t s) { return std::string(1, static_cast<char>(s)); }

int32_t Score(uint32_t wire) { return static_cast<int32_t>(wire - 60000u); }

// The claim messages (55-60) carry 1 and the acting seat first; L is its local seat.
bool ClaimHead(TPayloadReader& r, TQOR_Mj& mj, uint8_t& server, uint8_t& L) {
  if (r.U8("the claim mark") != 1) return false;
  server = r.U8("the seat");
  L = mj.LocalSeat(server);
  return true;
}

void AppendMeld(TQOR_Mj& mj, uint8_t seat, std::initializer_list<uint8_t> tiles) {
  std::vector<std::string>* melds = mj.MeldList(seat);
  if (!melds) return;
  for (uint8_t t : tiles) melds->push_back(TQOR_Mj::TileText(t));
}

void OnDeal(TQOR_Mj& mj, TPayloadReader& r) {
  if (mj.FNewGame) {
    mj.FNewGame = 0;
    mj.ResetTable();
    mj.FGameState = 0;
    mj.FTimer = std::make_unique<QORTime>();
  }
  mj.FStarter = static_cast<int32_t>(r.U32("the starting player"));
  // A starter missing from the table list gets seat 5, which no seat list takes.
  const uint8_t seat = mj.SeatOf(mj.FStarter);
  mj.FTurnSeat = mj.FDealerSeat = seat;
  mj.FDeal = r.U8("the deal byte");
  mj.FSecondValue = r.U32("the second value");
  for (int32_t& s : mj.FScores) s = Score(r.U32("a score"));
  mj.ShowScores();
  std::vector<uint8_t> tiles;
  while (!r.AtEnd()) {
    const uint8_t t = r.U8("a tile");
    if (tiles.size() < TQOR_Mj::kSortMax) tiles.push_back(t);
  }
  TQOR_Mj::SortTiles(tiles);
  for (uint8_t t : tiles) mj.FOwnHand.push_back(TQOR_Mj::TileText(t));
  mj.FLastDiscard = 0;
  mj.FDrawCount = mj.FClaimCount = 0;
  if (mj.FStarter == mj.FOwnId) mj.SetTurnMode(1);
  mj.Refresh();
}

void OnFlowers(TQOR_Mj& mj, TPayloadReader& r) {
  const uint8_t s = r.U8("the seat");
  const uint8_t n = r.U8("the count");
  if (n > 0) {
    std::vector<uint8_t> drawn, flowers;
    for (uint8_t i = 0; i < n; ++i) drawn.push_back(r.U8("a drawn tile"));
    for (uint8_t i = 0; i < n; ++i) flowers.push_back(r.U8("a flower"));
    if (s == mj.FOwnSeat && !mj.MergeIntoHand(drawn)) return;
    if (std::vector<std::string>* melds = mj.MeldList(mj.LocalSeat(s)))
      for (uint8_t f : flowers) melds->push_back(TQOR_Mj::TileText(f));
  }
  mj.ClearClaimOptions();
  mj.FLastDiscard = 0;
  mj.SetTurnMode(3);
  mj.Refresh();
}

void OnHandOver(TQOR_Mj& mj, TPayloadReader& r) {
  mj.FResultList.clear();
  mj.ClearClaimOptions();
  mj.FPhase = 5;
  mj.SetPromptPosition(1);
  const uint8_t w = r.U8("the winner");
  if (w == 0) {
    mj.FResultList.push_back("37");
    TableNotice("流  局");
    mj.FGameState = 2;
    mj.Refresh();
    return;
  }
  const uint8_t t = r.U8("the score");
  const uint8_t m = r.U8("the winning tiles");
  for (uint8_t i = 0; i < m; ++i) mj.FResultList.push_back(TQOR_Mj::TileText(r.U8("a winning tile")));
  for (uint8_t s = 1; s <= 4; ++s) {
    mj.FSortBuf.clear();
    const uint8_t k = r.U8("the triples");
    for (uint8_t i = 0; i < k; ++i) {
      const uint8_t tile = r.U8("a triple tile");
      for (int n = 0; n < 3; ++n)
        if (!mj.PutSort(tile)) return;
    }
    const uint8_t j = r.U8("the singles");
    for (uint8_t i = 0; i < j; ++i)
      if (!mj.PutSort(r.U8("a single tile"))) return;
    mj.FillSeatHand(mj.LocalSeat(s));
  }
  if (w >= 1 && w <= mj.FPlayers.size())
    if (Twb_Man* man = handlers::ManOnMap(mj.FPlayers[w - 1u]))
      TableNotice(man->GetName() + "胡牌,合计台数" + std::to_string(t) + "台");
  mj.FGameState = 2;
  mj.Refresh();
}

// Both kongs: the phase and the prompt, the tile, and for the own seat the meld of
// Kind, Taken tiles out of the hand (a missing one may be the waiting drawn tile)
// and the replacement merged in. False when the case ends.
bool Kong(TQOR_Mj& mj, TPayloadReader& r, uint8_t kind, int taken, uint8_t& s, uint8_t& L, uint8_t& k) {
  if (!ClaimHead(r, mj, s, L)) return false;
  mj.FPhase = 2;
  mj.SetPromptPosition(L);
  k = r.U8("the kong tile");
  if (kind == 4) AppendMeld(mj, L, {k, static_cast<uint8_t>(50 + L), k});
  if (s != mj.FOwnSeat) {
    if (kind == 5)
      if (std::vector<std::string>* kongs = mj.KongList(L)) kongs->push_back(TQOR_Mj::TileText(k));
    return true;
  }
  mj.ClearClaimOptions();
  const uint8_t rep = r.U8("the replacement");
  if (kind == 5)
    if (std::vector<std::string>* kongs = mj.KongList(1)) kongs->push_back(TQOR_Mj::TileText(k));
  if (!mj.AddMeld(kind, k)) return false;
  for (int i = 0; i < taken; ++i)
    if (!mj.RemoveFromHand(k) && kind == 5 && mj.FDrawnTile == k) mj.FDrawnTile = 0;
  return mj.MergeIntoHand({rep});
}

void OnExposedKong(TQOR_Mj& mj, TPayloadReader& r) {
  uint8_t s = 0, L = 0, k = 0;
  if (!Kong(mj, r, 4, 3, s, L, k)) return;
  mj.DropDiscard(k);
  mj.CloseClaim();
  mj.Refresh();
}

void OnConcealedKong(TQOR_Mj& mj, TPayloadReader& r) {
  uint8_t s = 0, L = 0, k = 0;
  if (!Kong(mj, r, 5, 4, s, L, k)) return;
  mj.CloseClaim();
  mj.Refresh();
}

void OnPong(TQOR_Mj& mj, TPayloadReader& r) {
  uint8_t s = 0, L = 0;
  if (!ClaimHead(r, mj, s, L)) return;
  ++mj.FClaimCount;
  mj.FPhase = 1;
  mj.SetPromptPosition(L);
  const uint8_t k = r.U8("the pong tile");
  AppendMeld(mj, L, {k, k, k});
  if (s == mj.FOwnSeat) {
    mj.RemoveFromHand(k);
    mj.RemoveFromHand(k);
    if (!mj.AddMeld(2, k)) return;
    mj.ClearClaimOptions();
  }
  mj.DropDiscard(k);
  mj.CloseClaim();
  mj.Refresh();
}

void OnDraw(TQOR_Mj& mj, TPayloadReader& r) {
  if (mj.FGameState == 2) return;
  uint8_t s = 0, L = 0;
  if (!ClaimHead(r, mj, s, L)) return;
  ++mj.FDrawCount;
  mj.ClearClaimOptions();
  if (s != mj.FOwnSeat) {
    mj.FDrawnTile = 0;
    mj.FOwnTurn[0] = 0;
  } else {
    const uint8_t d = r.U8("the drawn tile");
    mj.FOwnTurn[0] = 1;
    // A flower goes back at once for its replacement and is never claimable.
    if (TQOR_Mj::IsFlower(d)) mj.Send(43, Seat1(s) + Seat1(d));
    else mj.FDrawnTile = d;
    mj.FLastDiscard = 0;
    mj.SetTurnMode(3);
    mj.Refresh();
    TableNotice("已摸牌");
  }
  mj.FClaimList.clear();
}

void OnDiscard(TQOR_Mj& mj, TPayloadReader& r) {
  if (mj.FGameState == 2) return;
  uint8_t s = 0, L = 0;
  if (!ClaimHead(r, mj, s, L)) return;
  mj.FPrevClaimer = mj.FClaimer2;
  mj.FPhase = 255;
  mj.FClaimer = mj.FClaimer2 = L;
  const uint8_t d = r.U8("the discard");
  const bool own = s == mj.FOwnSeat;
  if (own) {
    mj.FOwnDiscard = d;
    if (d == mj.FDrawnTile) {
      mj.FDrawnTile = 0;
    } else {
      const uint8_t drawn = mj.FDrawnTile;
      mj.FDrawnTile = 0;
      if (drawn && !mj.MergeIntoHand({drawn})) return;
      mj.RemoveFromHand(d);
    }
    mj.FClaimList.clear();
  }
  if (!mj.AddDiscard(d)) return;
  mj.FClaimList.clear();
  mj.FLastDiscard = d;
  if (own) {
    mj.ClearClaimOptions();
    mj.Refresh();
    return;
  }
  mj.FOwnTurn[0] = mj.FOwnTurn[1] = 0;
  mj.FOwnDiscard = 0;
  mj.SetTurnMode(2);
  mj.Refresh();
  if (!mj.FClaims.Any()) mj.SendPass();
}

void OnChow(TQOR_Mj& mj, TPayloadReader& r) {
  uint8_t s = 0, L = 0;
  if (!ClaimHead(r, mj, s, L)) return;
  mj.FPhase = 0;
  mj.SetPromptPosition(L);
  const uint8_t c = r.U8("the claimed tile");
  const uint8_t a = r.U8("the first tile");
  const uint8_t b = r.U8("the second tile");
  if (s == mj.FOwnSeat) {
    if (!mj.AddMeld(3, std::min({a, b, c}))) return;
    mj.RemoveFromHand(a);
    mj.RemoveFromHand(b);
  }
  AppendMeld(mj, L, {a, c, b});
  mj.DropDiscard(c);
  mj.CloseClaim();
  mj.Refresh();
}

void OnTurn(TQOR_Mj& mj, TPayloadReader& r) {
  const uint8_t s = r.U8("the seat");
  mj.FTurnSeat = s;
  mj.ClearClaimOptions();
  mj.FOwnTurn[0] = 1;
  if (s != mj.FOwnSeat) mj.FOwnTurn[0] = mj.FOwnTurn[1] = 0;
  mj.FTurnByte = r.U8("the turn byte");
  mj.Refresh();
}

void OnReplacement(TQOR_Mj& mj, TPayloadReader& r) {
  if (mj.FGameState == 2) return;
  const uint8_t s = r.U8("the seat");
  const uint8_t k = r.U8("the replaced tile");
  const uint8_t n = r.U8("the new tile");
  const uint8_t L = mj.LocalSeat(s);
  if (s == mj.FOwnSeat) {
    if (!mj.RemoveFromHand(k) && mj.FDrawnTile == k) mj.FDrawnTile = 0;
    if (!mj.MergeIntoHand({n})) return;
    if (TQOR_Mj::IsFlower(n)) mj.Send(43, Seat1(s) + Seat1(n));
  }
  if (std::vector<std::string>* melds = mj.MeldList(L)) {
    const std::string kt = TQOR_Mj::TileText(k);
    for (size_t i = 0; i + 1 < melds->size(); ++i)
      if ((*melds)[i] == kt && (*melds)[i + 1] == kt) {
        melds->insert(melds->begin() + static_cast<std::ptrdiff_t>(i + 1), TQOR_Mj::TileText(static_cast<uint8_t>(50 + L)));
        break;
      }
  }
  mj.ClearClaimOptions();
  if (s == mj.FOwnSeat) mj.SetTurnMode(3);
  mj.Refresh();
}

void OnMahjongMessage(TStageContext&, TPayloadReader& r) {
  const auto sub = static_cast<uint8_t>(r.CurrentSubCode());
  TQOR_Mj* mj = wb_Mj;
  if (sub == 62) {
    const uint8_t v = r.U8("the choice");
    if (v == 1 && mj) mj->SendReady();
    Twb_SceneCtrl* scene = wb_SceneCtrl;
    if ((v == 2 || v == 3) && scene && scene->FSceneKind == 3) scene->EndSmallGame();
    return;
  }
  if (!mj) return;
  switch (sub) {
    case 51:
      for (int i = 0; i < 3; ++i) mj->FTableBytes[i] = r.U8("a table byte");
      mj->FTableBytes[3] = 0;
      return;
    case 52: return OnDeal(*mj, r);
    case 53: return OnFlowers(*mj, r);
    case 54: return OnHandOver(*mj, r);
    case 55: return OnExposedKong(*mj, r);
    case 56: return OnConcealedKong(*mj, r);
    case 57: return OnPong(*mj, r);
    case 58: return OnDraw(*mj, r);
    case 59: return OnDiscard(*mj, r);
    case 60: return OnChow(*mj, r);
    case 61: return OnTurn(*mj, r);
    case 63: return OnReplacement(*mj, r);
    case 64:
      for (int32_t& s : mj->FScores2) s = Score(r.U32("a score"));
      mj->ShowScores();
      return;
    case 65:
      if (mj->FGameState != 2) mj->SendPass();
      return;
    default: return;
  }
}

}  // namespace

void RegisterMahjongHandlers(TDispatch& d) { d.AddSubs(184, 51, 65, "OnMahjongMessage", OnMahjongMessage); }
