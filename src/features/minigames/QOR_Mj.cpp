/*
 * Holds one player's view of a mahjong table, works out what that player may do and sends the
 * choices. Tick runs the countdown and dice page (FState 1) and then the turn clock and flower
 * exchange (FState 0). FindActions sets the claims and kongs in FActions but clears the win, so
 * CheckWin has to come after it; CheckWin in turn leaves the total and pattern codes that SendWin
 * sends. Tiles are numbers with 0 for none: suits 1 to 9, 11 to 19 and 21 to 29, winds 31 to 34,
 * dragons 35 to 37. The hand lists keep them as two-digit text.
 */
#include "features/minigames/QOR_Mj.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/pictures/Mem8bit.h"
#include "engine/util/EngineLog.h"
#include "engine/util/FrameClock.h"
#include "hud/NoteForm.h"
#include "net/requests/MahjongRequests.h"
#include "scene/SceneCtrl.h"
#include "world/PlayerManager.h"
#include "world/session/SessionContext.h"

namespace mj_table {

void LogDropped(const std::string& what) { EngineLogError("mahjong table: " + what + " full, the rest dropped"); }

// The pattern table: 13-byte texts by code, and the value each adds to the total
// (codes 03, 05, 06 come only from the server; 37 marks a drawn hand).
struct TTai {
  const char* Text;
  int Value;
};
constexpr TTai kTai[TQOR_Mj::kTaiCodes] = {
    {"庄  家    1台", 1},  {"自  摸    1台", 1},  {"风  牌    1台", 1},  {"花  牌    1台", 0},  {"三元牌    1台", 1},
    {"海底捞月  1台", 0},  {"杠上开花  1台", 0},  {"断么九    1台", 1},  {"一杯口    1台", 1},  {"三色同顺  1台", 1},
    {"平  胡    2台", 2},  {"一条龙    2台", 2},  {"三暗刻    2台", 2},  {"七对子    2台", 2},  {"混全带么  2台", 2},
    {"双杯口    2台", 2},  {"全求      2台", 2},  {"三色同刻  2台", 2},  {"碰碰胡    4台", 4},  {"小三元    4台", 4},
    {"混一色    4台", 4},  {"纯全带么  4台", 4},  {"混老头    8台", 8},  {"清一色    8台", 8},  {"大三元   13台", 13},
    {"小四喜   13台", 13}, {"大花胡   13台", 13}, {"四暗刻   13台", 13}, {"字一色   13台", 13}, {"国士无双 13台", 13},
    {"绿一色   13台", 13}, {"九莲宝灯 13台", 13}, {"清老头   13台", 13}, {"大车轮   13台", 13}, {"地  胡   13台", 13},
    {"天  胡   13台", 13}, {"大四喜   13台", 13}, {"流  局       ", 0},  {"门  清    1台", 1},
};

constexpr uint8_t kOrphans[13] = {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37};
constexpr uint8_t kNineGates[13] = {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9};
constexpr uint8_t kGreen[] = {12, 13, 14, 16, 18, 22, 23, 24, 26, 28, 36};

bool IsTerminal(int t) { return t == 1 || t == 9 || t == 11 || t == 19 || t == 21 || t == 29; }
// A run is named by its lowest tile, so starts 1 and 7 are the runs that hold a terminal.
bool IsEdgeChow(int t) { return t == 1 || t == 7 || t == 11 || t == 17 || t == 21 || t == 27; }
// Meld kinds: 1 is a pair and 3 a run; 2, 4 and 5 all count as three equal tiles.
bool IsPungKind(uint8_t k) { return k == 2 || k == 4 || k == 5; }
bool IsDragon(int t) { return t >= 35 && t <= 37; }
bool IsWind(int t) { return t >= 31 && t <= 34; }

// Fourteen sorted tiles against a 13-tile row with one spare tile: the first and
// last already match; the spare shows as a repeat of the row's previous tile.
bool MatchesWithSpare(const std::vector<uint8_t>& t, const uint8_t (&row)[13]) {
  if (t.size() != 14) return false;
  bool spare = false;
  for (size_t p = 1; p <= 12; ++p) {
    if (!spare && t[p] == row[p]) continue;
    if (t[p] == row[p - 1]) {
      spare = true;
      continue;
    }
    return false;
  }
  return true;
}

bool IsSevenPairs(const std::vector<uint8_t>& t) {
  if (t.size() != 14) return false;
  for (size_t i = 0; i < 14; i += 2)
    if (t[i] != t[i + 1]) return false;
  return true;
}

// Text that is no number reads as 0, which is no tile.
int32_t ToInt(const std::string& s) { return static_cast<int32_t>(std::strtol(s.c_str(), nullptr, 10)); }

// Pattern codes and their total while a hand is counted.
struct TTally {
  std::vector<std::string>& Codes;
  int& Total;
  void Add(uint8_t code) {
    // The code goes on the list even when its value is 0.
    Codes.push_back(TQOR_Mj::TileText(code));
    Total += kTai[code].Value;
  }
};

}  // namespace mj_table


// ---------------------------------------------------------------- the model

TQOR_Mj::TQOR_Mj(std::vector<int32_t> Players, int32_t Own, uint16_t TableNo)
    : FPlayers(std::move(Players)), FOwnId(Own) {
  FTableNo = static_cast<uint8_t>(TableNo);
  LoadPictures();
  Reset();
}

TQOR_Mj::~TQOR_Mj() {
  ForgetSessionSlot(&TMinigamesState::wb_MjTable, this);
}

std::string TQOR_Mj::TileText(int32_t T) {
  char buf[16];
  // Two digits always, 5 becoming "05", so that tiles can be compared as text.
  std::snprintf(buf, sizeof buf, "%.2d", T);
  return buf;
}

uint8_t TQOR_Mj::TileOf(const std::string& Text) { return static_cast<uint8_t>(mj_table::ToInt(Text)); }

const char* TQOR_Mj::TaiName(uint8_t Code) { return Code < kTaiCodes ? mj_table::kTai[Code].Text : ""; }
int TQOR_Mj::TaiValue(uint8_t Code) { return Code < kTaiCodes ? mj_table::kTai[Code].Value : 0; }

int32_t TQOR_Mj::SeatId(uint8_t Seat) const {
  return Seat >= 1 && Seat <= 4 && Seat <= FPlayers.size() ? FPlayers[Seat - 1u] : 0;
}

uint8_t TQOR_Mj::SeatOfId(int32_t Id) const {
  for (uint8_t s = 1; s <= 4; ++s)
    if (s <= FPlayers.size() && FPlayers[s - 1u] == Id) return s;
  return 0;
}

uint8_t TQOR_Mj::ViewOfSeat(uint8_t Seat) const {
  if (Seat < 1 || Seat > 4 || FOwnSeat < 1 || FOwnSeat > 4) return 0;
  // Turns the table so that the own seat is view 1: with own seat 3, seat 4 is view 2 and seat 1
  // is view 3. MapSeats does the reverse.
  return static_cast<uint8_t>((Seat + 4 - FOwnSeat) % 4 + 1);
}

uint8_t TQOR_Mj::PortraitOf(uint8_t Figure) {
  switch (Figure) {
    case 2:
    case 3:
    case 12: return 3;
    case 4: return 4;
    case 128:
    case 138: return 5;
    case 129:
    case 139: return 6;
    case 130: return 7;
    case 131: return 8;
    case 132: return 9;
    default: return 1;
  }
}

void TQOR_Mj::MapSeats() {
  for (uint8_t s = 1; s <= 4; ++s)
    if (SeatIsOwn(s)) {
      FOwnSeat = s;
      break;
    }
  if (FOwnSeat < 1 || FOwnSeat > 4) return;
  for (uint8_t v = 1; v <= 4; ++v) {
    const auto seat = static_cast<uint8_t>((FOwnSeat - 1 + v - 1) % 4 + 1);
    const Twb_Player* p = KnownPlayer(SeatId(seat));
    // A seat whose player is not known keeps its earlier record.
    if (!p) continue;
    TSeat& rec = FSeats[v - 1u];
    rec.Id = static_cast<uint32_t>(p->FId);
    rec.Score = FSeatScores[seat - 1u];
    rec.HandScore = FHandScores[seat - 1u];
    rec.Portrait = PortraitOf(p->FFigure);
    rec.Name = p->GetName();
  }
}

// Clears everything that belongs to a single hand. The dealer, the round wind and FState survive
// it; Reset clears those as well.
void TQOR_Mj::ResetHand() {
  FActions = {};
  FPressed = {};
  FKongFromDiscard = FAddKongReady = FWinReady = false;
  FAddKongTile = 0;
  for (TSeat& s : FSeats) {
    s.BlinkTime = wb_NowTime;
    s.BlinkFrame = 0;
  }
  for (auto* lists : {&FHands, &FExposed, &FConcealedKongs})
    for (auto& l : *lists) l.clear();
  FChowPicks.clear();
  FTaiCodes.clear();
  FPicked = {};
  FCountdown = 0;
  FLastDiscard = 0;
  FTemp = {};
  MapSeats();
  // The table's move-time value is the seconds per turn at a mahjong table.
  if (wb_SceneCtrl) FTurnSecs = wb_SceneCtrl->FTableMoveMinutes;
  FSecsLeft = FTurnSecs;
  FTilesLeft = 70;
  FDiceRolling = true;
  FRiver = {};
  FMelds = {};
  FMeldCount = 0;
  FClaimTile = 0;
  FTaiTotal = 0;
  FDrawCount = FPungCount = 0;
  FMyLastDiscard = FDrawnTile = 0;
  FClaimOpen = false;
  FStartSent = false;
}

void TQOR_Mj::Reset() {
  ResetHand();
  // Tick gives this timer up when play begins, so the waiting page needs a new one each time.
  FStartTimer = std::make_unique<QORTime>();
  FDealerId = 0;
  FRoundWind = 0;
  FState = 1;
  FContinueSent = false;
}

void TQOR_Mj::SendContinue() {
  FContinueSent = true;
  GameContext().Send(SendMjAfterHand, FTableNo, FOwnSeat, 1);
}

// Puts a tile into the first free place of the work array, where 0 marks a free place; when it is
// full the tile is logged and dropped.
bool TQOR_Mj::PutTemp(int32_t Tile) {
  for (int32_t& t : FTemp)
    if (t == 0) {
      t = Tile;
      return true;
    }
  mj_table::LogDropped("work array");
  return false;
}

// Adds the own hand to the work array, and RebuildHand sorts the array, writes it back and empties
// it. Tiles put in between the two calls join the hand.
void TQOR_Mj::CollectHand() {
  for (const std::string& t : Hand(1)) {
    const int32_t v = mj_table::ToInt(t);
    if (v != 0 && !PutTemp(v)) break;
  }
}

void TQOR_Mj::SortTiles() { std::sort(FTemp.begin(), FTemp.end()); }

void TQOR_Mj::RebuildSeatHand(uint8_t View) {
  SortTiles();
  if (View >= 1 && View <= 4) {
    std::vector<std::string>& hand = Hand(View);
    hand.clear();
    // Sorting brings the free places to the front, and they are left out here.
    for (int32_t t : FTemp)
      if (t != 0) hand.push_back(TileText(t));
  }
  // Emptied even when View is out of range, so old tiles cannot slip into the next hand.
  FTemp = {};
}

void TQOR_Mj::RebuildHand() { RebuildSeatHand(1); }

void TQOR_Mj::ClearClaimFlags() {
  // Unlike ClearActions this leaves the win as it is.
  for (uint8_t f : {kConcealedKong, kPung, kChow, uint8_t{5}, kKong}) FActions[f] = FPressed[f] = 0;
  FKongFromDiscard = false;
  FAddKongReady = false;
}

void TQOR_Mj::ClearActions() {
  FActions = {};
  FPressed = {};
  FKongFromDiscard = false;
  FAddKongReady = false;
}

bool TQOR_Mj::RecordMeld(uint8_t Kind, uint8_t Tile) {
  // FMelds has a fixed size; a meld beyond it is logged and not recorded, and the caller is told.
  if (FMeldCount >= kMeldSlots) {
    mj_table::LogDropped("meld record");
    return false;
  }
  FMelds[FMeldCount++] = TMeld{Kind, Tile};
  return true;
}

std::vector<uint8_t> TQOR_Mj::OwnHandTiles() const {
  std::vector<uint8_t> out;
  for (const std::string& t : FHands[0]) out.push_back(TileOf(t));
  return out;
}

// ---------------------------------------------------------------- the rules

bool DecomposeHand(const uint8_t* Tiles, int Len, int First, TQOR_Mj::TGroups& Groups) {
  // Splits sorted tiles into pungs, runs and at most one pair, writing them to Groups from slot
  // First on. The lowest tile must belong to one of the three, so trying each in turn and solving
  // the rest covers all cases. A group is written only after the rest has succeeded, so a failed
  // attempt leaves Groups unchanged. For 1 1 1 2 3 the pung leaves 2 3 and fails; the run 1 2 3
  // leaves the pair 1 1 and succeeds.
  if (Len == 0) return true;
  if (First < 0 || First >= static_cast<int>(TQOR_Mj::kGroupSlots)) return false;
  if (Len == 2) {
    if (Tiles[0] != Tiles[1]) return false;
    Groups[static_cast<size_t>(First)] = {1, Tiles[0]};
    return true;
  }
  // Groups of three and one pair leave a remainder of 0 or 2. A remainder of 2 means the pair is
  // still to be found.
  const int rem = Len % 3;
  if (Len > 14 || rem == 1) return false;
  const bool pairOpen = rem == 2;
  // A pung of the first three.
  if (Tiles[0] == Tiles[1] && Tiles[1] == Tiles[2] && DecomposeHand(Tiles + 3, Len - 3, First + 1, Groups)) {
    Groups[static_cast<size_t>(First)] = {2, Tiles[0]};
    return true;
  }
  // A run from the first tile: its first later T+1 and the last T+2.
  const uint8_t t = Tiles[0];
  // Winds and dragons make no runs.
  if (t < 30) {
    int i1 = -1, i2 = -1;
    for (int i = 1; i < Len; ++i)
      if (Tiles[i] == t + 1) {
        i1 = i;
        break;
      }
    if (i1 > 0)
      for (int i = i1 + 1; i < Len && Tiles[i] <= t + 2; ++i)
        if (Tiles[i] == t + 2) i2 = i;
    if (i1 > 0 && i2 > 0) {
      // The tiles left over are not contiguous, so they are copied; their order stays sorted, as
      // the recursion needs.
      uint8_t rest[14];
      int n = 0;
      for (int i = 1; i < Len; ++i)
        if (i != i1 && i != i2) rest[n++] = Tiles[i];
      if (DecomposeHand(rest, n, First + 1, Groups)) {
        Groups[static_cast<size_t>(First)] = {3, t};
        return true;
      }
    }
  }
  if (pairOpen && Tiles[0] == Tiles[1] && DecomposeHand(Tiles + 2, Len - 2, First + 1, Groups)) {
    Groups[static_cast<size_t>(First)] = {1, Tiles[0]};
    return true;
  }
  return false;
}

// Works out the claims and kongs open to the own player. Kind 2 looks at the last discard, other
// kinds at the hand and the drawn tile, and kind 3 also at adding a fourth tile to an exposed
// pung.
void TQOR_Mj::FindActions(uint8_t Kind) {
  FAddKongReady = false;
  FLastDiscard = 0;
  // The river fills from the front, so the last used slot holds the latest discard.
  for (size_t i = kRiverSlots; i-- > 0;)
    if (FRiver[i].Face != 0) {
      FLastDiscard = FRiver[i].Tile();
      break;
    }
  for (uint8_t f : {kWin, kConcealedKong, kPung, kChow, kKong}) FActions[f] = FPressed[f] = 0;
  FKongFromDiscard = false;

  int count = 0;
  for (const std::string& e : FExposed[0]) {
    const int32_t v = mj_table::ToInt(e);
    // Codes 40 to 50 are not part of the fourteen tiles, and a concealed kong counts as three.
    if (v < 40 || v > 50) ++count;
  }
  count += 3 * static_cast<int>(FConcealedKongs[0].size());
  const std::vector<uint8_t> hand = OwnHandTiles();
  count += static_cast<int>(hand.size());
  const int32_t d = FLastDiscard;
  const bool ownTurn = SeatIsOwn(FTurnSeat);

  if (Kind == 2) {
    for (size_t j = 0; j + 1 < hand.size(); ++j) {
      const int b = hand[j], c = hand[j + 1];
      // A run may be claimed only in the own turn and before a tile is taken, hence at most 13
      // tiles. For a discard of 5 the fitting neighbours are 6 7, 4 6 and 3 4.
      if (ownTurn && count <= 13 && b < 30 &&
          ((b == d + 1 && c == b + 1) || (d == b + 1 && c == d + 1) || (d == b + 2 && d == c + 1)))
        FActions[kChow] = 1;
      // Two equal tiles matching the discard make a pung, unless the player threw that tile.
      if (b == c && c == d && d != FMyLastDiscard) FActions[kPung] = 1;
    }
    if (d != 0)
      for (size_t j = 0; j + 2 < hand.size(); ++j)
        if (hand[j] == d && hand[j + 1] == d && hand[j + 2] == d) FActions[kKong] = 1;
  } else {
    for (size_t j = 0; j + 2 < hand.size(); ++j) {
      // Either three in the hand with the drawn tile as fourth, or all four already in the hand.
      if (FDrawnTile != 0 && hand[j] == FDrawnTile && hand[j + 1] == FDrawnTile && hand[j + 2] == FDrawnTile)
        FActions[kConcealedKong] = 1;
      if (j + 3 < hand.size() && hand[j] == hand[j + 1] && hand[j] == hand[j + 2] && hand[j] == hand[j + 3])
        FActions[kConcealedKong] = 1;
    }
  }
  if (Kind == 3 && FExposed[0].size() > 2 && ownTurn) {
    const std::vector<std::string>& ex = FExposed[0];
    for (size_t i = 0; i + 2 < ex.size(); ++i) {
      // Three equal exposed tiles in a row are a pung; its fourth tile may be in the hand or just
      // drawn.
      if (ex[i] != ex[i + 1] || ex[i] != ex[i + 2]) continue;
      const uint8_t f = TileOf(ex[i]);
      if (std::find(hand.begin(), hand.end(), f) != hand.end() || (FDrawnTile != 0 && FDrawnTile == f)) {
        FActions[kKong] = 1;
        FAddKongReady = true;
        FAddKongTile = f;
        break;
      }
    }
  }
  FActions[5] = 0;
  FActions[6] = 1;
  // Nobody claims their own discard; slot 6 stays set.
  if (FDiscarderView == 1)
    for (uint8_t f : {kWin, kConcealedKong, kPung, kChow, kKong}) FActions[f] = 0;
}

// Adds every pattern of a hand to FTaiCodes and Total and returns whether the hand is complete.
// HandTiles holds the concealed tiles with the winning one; the recorded melds come from FMelds.
// Flags bit 1 is the dealer, bit 2 a self-drawn win. These two are added before completeness is
// known for certain to matter, so on false the caller has to discard the codes.
bool TQOR_Mj::CountTai(const uint8_t* HandTiles, int Count, uint8_t Flags, int& Total) {
  Total = 0;
  if (Count < 0 || Count > static_cast<int>(kTaiTiles)) {
    EngineLogError("mahjong table: a hand of " + std::to_string(Count) + " tiles is not counted");
    return false;
  }
  mj_table::TTally tally{FTaiCodes, Total};
  // The number of melds follows from the tile count: 14 tiles mean none, 11 one, 2 four. They take
  // the first e slots, and the groups split from the hand follow.
  const int e = Count <= 14 ? std::min((14 - Count) / 3, static_cast<int>(kMeldSlots)) : 0;
  TGroups groups{};
  for (int i = 0; i < e && i < static_cast<int>(kGroupSlots); ++i) groups[static_cast<size_t>(i)] = FMelds[static_cast<size_t>(i)];
  std::vector<uint8_t> sorted(HandTiles, HandTiles + Count);
  std::sort(sorted.begin(), sorted.end());
  const bool found = DecomposeHand(sorted.data(), Count, e, groups);

  auto slots = [&](auto fn) {
    for (size_t i = 0; i < 5; ++i)
      if (groups[i].Kind != 0) fn(i, groups[i]);
  };
  if (found) {
    int concealed = 0;
    slots([&](size_t i, const TMeld& g) {
      // A pung counts as concealed when it was split from the hand, in slot e or later; kind 5
      // counts wherever it stands.
      if ((g.Kind == 2 && static_cast<int>(i) >= e) || g.Kind == 5) ++concealed;
    });
    if (concealed == 4) tally.Add(27);
    else if (concealed == 3) tally.Add(12);
  }
  // The picture: the concealed tiles and every exposed meld's tiles, sorted.
  std::vector<uint8_t> picture = sorted;
  for (int i = 0; i < e && i < static_cast<int>(kGroupSlots); ++i) {
    const TMeld& g = groups[static_cast<size_t>(i)];
    if (g.Kind == 1) picture.insert(picture.end(), {g.Tile, g.Tile});
    else if (g.Kind == 3)
      picture.insert(picture.end(), {g.Tile, static_cast<uint8_t>(g.Tile + 1), static_cast<uint8_t>(g.Tile + 2)});
    else if (mj_table::IsPungKind(g.Kind)) picture.insert(picture.end(), {g.Tile, g.Tile, g.Tile});
  }
  std::sort(picture.begin(), picture.end());
  if (Flags & 1) tally.Add(0);
  if (Flags & 2) tally.Add(1);

  if (found) {
    int pairTile = 0;
    slots([&](size_t, const TMeld& g) {
      if (g.Kind == 1) pairTile = g.Tile;
    });
    // Dragons.
    int dragons = 0;
    slots([&](size_t, const TMeld& g) { dragons += mj_table::IsPungKind(g.Kind) && mj_table::IsDragon(g.Tile); });
    if (dragons == 3) tally.Add(24);
    else if (mj_table::IsDragon(pairTile) && dragons == 2) tally.Add(19);
    else
      for (int i = 0; i < dragons; ++i) tally.Add(4);
    // No terminal and no honour anywhere.
    bool simple = true;
    slots([&](size_t, const TMeld& g) {
      if (g.Kind == 3 ? mj_table::IsEdgeChow(g.Tile) : mj_table::IsTerminal(g.Tile)) simple = false;
      if (g.Tile >= 31 && g.Tile <= 39) simple = false;
    });
    if (simple) tally.Add(7);
    // The same run, or the same pung, in the three suits.
    auto threeSuits = [&](auto isKind) {
      for (size_t a = 0; a <= 2; ++a)
        for (size_t b = a + 1; b <= 3; ++b)
          for (size_t c = b + 1; c <= 4; ++c)
            if (isKind(groups[a].Kind) && isKind(groups[b].Kind) && isKind(groups[c].Kind) && groups[a].Tile < 10 &&
                groups[b].Tile == groups[a].Tile + 10 && groups[c].Tile == groups[b].Tile + 10)
              return true;
      return false;
    };
    if (threeSuits([](uint8_t k) { return k == 3; })) tally.Add(9);
    if (threeSuits(mj_table::IsPungKind)) tally.Add(17);
    // Terminals and honours in every group.
    {
      // h counts groups of honours and r runs with a terminal; any other group ends the family.
      // None of either leaves terminals only (32), no run gives 22, no honour 21, both 14.
      // Patterns add up: a hand of honours alone takes 22 here and 28 below.
      int h = 0, r = 0;
      bool family = true;
      slots([&](size_t, const TMeld& g) {
        if (g.Kind == 3) {
          if (mj_table::IsEdgeChow(g.Tile)) ++r;
          else family = false;
        } else if (g.Tile >= 31) {
          ++h;
        } else if (!mj_table::IsTerminal(g.Tile)) {
          family = false;
        }
      });
      if (family) {
        if (h == 0 && r == 0) tally.Add(32);
        else if (r == 0) tally.Add(22);
        else if (h == 0) tally.Add(21);
        else tally.Add(14);
      }
    }
    // One suit.
    {
      // Counts groups per suit, with honours under 3. A complete hand has five groups, so 5 means
      // one suit throughout.
      int bySuit[4] = {0, 0, 0, 0};
      slots([&](size_t, const TMeld& g) { ++bySuit[g.Tile >= 30 ? 3 : g.Tile / 10]; });
      if (bySuit[3] == 5) tally.Add(28);
      else if (bySuit[0] == 5 || bySuit[1] == 5 || bySuit[2] == 5) tally.Add(23);
      else if (bySuit[3] > 0 && (bySuit[0] + bySuit[3] == 5 || bySuit[1] + bySuit[3] == 5 || bySuit[2] + bySuit[3] == 5))
        tally.Add(20);
    }
    if (picture.size() == 14 && std::all_of(picture.begin(), picture.end(), [](uint8_t t) {
          return std::find(std::begin(mj_table::kGreen), std::end(mj_table::kGreen), t) != std::end(mj_table::kGreen);
        }))
      tally.Add(30);
    // Winds.
    int winds = 0;
    slots([&](size_t, const TMeld& g) { winds += mj_table::IsPungKind(g.Kind) && mj_table::IsWind(g.Tile); });
    // Three wind pungs need a wind pair as well; four stand without it.
    if (winds == 4) tally.Add(36);
    else if (mj_table::IsWind(pairTile) && winds == 3) tally.Add(25);
    // Nine gates, else the full runs of a suit.
    const bool gates = !picture.empty() && picture.front() == 1 && picture.back() == 9 && mj_table::MatchesWithSpare(picture, mj_table::kNineGates);
    if (gates) tally.Add(31);
    else
      for (uint8_t base : {1, 11, 21}) {
        auto has = [&](int tile) {
          for (size_t i = 0; i < 5; ++i)
            if (groups[i].Kind == 3 && groups[i].Tile == tile) return true;
          return false;
        };
        if (has(base) && has(base + 3) && has(base + 6)) tally.Add(11);
      }
    // Pairs can also split into runs: 2 2 3 3 4 4 5 5 6 6 7 7 8 8 becomes runs 2, 2, 5, 5 and the
    // pair 8. Such a hand takes 13 here and 15 below.
    if (Count == 14 && mj_table::IsSevenPairs(picture)) tally.Add(13);
    // Identical runs.
    int same = 0;
    // Looks for equal runs side by side or with one pung between them. Both runs of a match are
    // stepped over, so three equal runs count as one match.
    for (size_t i = 0; i <= 3; ++i) {
      if (groups[i].Kind != 3) continue;
      if (groups[i + 1].Kind == 3 && groups[i + 1].Tile == groups[i].Tile) {
        ++same;
        ++i;
      } else if (i + 2 <= 4 && groups[i + 1].Kind == 2 && groups[i + 2].Kind == 3 && groups[i + 2].Tile == groups[i].Tile) {
        ++same;
        i += 2;
      }
    }
    if (same >= 2) tally.Add(15);
    else if (same == 1) tally.Add(8);
    int chows = 0;
    slots([&](size_t, const TMeld& g) { chows += g.Kind == 3; });
    // Fewer than 14 tiles means that at least one meld was recorded; the all-runs pattern asks for
    // none.
    if (chows == 0 && Count < 14) tally.Add(18);
    if (chows == 4 && Count == 14) tally.Add(10);
    return true;
  }
  // Only a full hand of 14 without melds can still win when it does not split into groups.
  if (Count != 14) return false;
  if (mj_table::IsSevenPairs(sorted) && sorted.front() >= 22 && sorted.back() <= 28) {
    tally.Add(33);
    return true;
  }
  if (mj_table::IsSevenPairs(sorted)) {
    tally.Add(13);
    return true;
  }
  if (sorted.front() == 1 && sorted.back() == 37 && mj_table::MatchesWithSpare(sorted, mj_table::kOrphans)) {
    tally.Add(29);
    return true;
  }
  return false;
}

// Decides whether the own player can win now, with the drawn tile or, when a claim is open, with
// the claimed one. On success it sets the win action, FTaiTotal and FTaiCodes; on an incomplete
// hand it sets no win.
void TQOR_Mj::CheckWin() {
  FTaiCodes.clear();
  const std::vector<uint8_t> handTiles = OwnHandTiles();
  const int h = static_cast<int>(handTiles.size());
  std::vector<uint8_t> tiles = handTiles;
  bool extra = false;
  if (FDrawnTile != 0) {
    tiles.push_back(FDrawnTile);
    extra = true;
  } else if (FClaimOpen) {
    tiles.push_back(static_cast<uint8_t>(FClaimTile));
    extra = true;
  }
  const bool dealer = FDealerId != 0 && static_cast<int32_t>(FDealerId) == FOwnId;
  uint8_t flags = 0;
  // Each meld stands for three tiles, a kong included, so a complete hand always comes to 14.
  const int melds = 3 * FMeldCount;
  if (FClaimOpen) {
    if (h + melds + 1 != 14) return;
    flags = dealer ? 1 : 0;
  } else {
    // Either 13 tiles and a separate drawn one, or 14 with none apart. A win in this way counts as
    // self-drawn, flag 2.
    if (!((FDrawnTile != 0 && h + melds == 13) || (FDrawnTile == 0 && h + melds == 14))) return;
    flags = static_cast<uint8_t>((dealer ? 1 : 0) | 2);
  }
  int total = 0;
  mj_table::TTally tally{FTaiCodes, total};
  const int flowers = static_cast<int>(std::count_if(FExposed[0].begin(), FExposed[0].end(), [](const std::string& e) {
    return IsFlower(mj_table::ToInt(e));
  }));
  // Eight flowers win whatever the tiles are, so the hand itself is not counted.
  if (flowers == 8) {
    tally.Add(26);
  } else if (h > 1 || !FConcealedKongs[0].empty()) {
    if (tiles.size() > kTaiTiles) {
      mj_table::LogDropped("hand to count");
      return;
    }
    // A hand that is not complete leaves no pattern behind.
    if (!CountTai(tiles.data(), extra ? h + 1 : h, flags, total)) {
      FTaiCodes.clear();
      return;
    }
  } else {
    // One tile left and no concealed kong: the hand wins only by pairing that tile with the drawn
    // one or the last discard. CountTai is not run, so code 16 takes its place.
    if (h != 1 || !((FDrawnTile != 0 && FDrawnTile == handTiles[0]) || handTiles[0] == FLastDiscard)) return;
    tally.Add(16);
  }
  if (std::all_of(FExposed[0].begin(), FExposed[0].end(), [](const std::string& e) {
        const int32_t v = mj_table::ToInt(e);
        return v == 0 || (v >= 40 && v <= 50);
      }))
    tally.Add(38);
  const bool ownTurn = SeatIsOwn(FTurnSeat);
  // Nothing drawn and an empty river gives 35; nothing drawn, no pung and the eighth river slot
  // still empty gives 34.
  if (FDrawCount == 0 && FRiver[0].Face == 0 && ownTurn) tally.Add(35);
  else if (FDrawCount == 0 && FPungCount == 0 && FRiver[7].Face == 0 && ownTurn) tally.Add(34);
  // The round wind 1 to 4 is tile 31 to 34. It counts once when exposed and once for three in the
  // hand.
  const std::string wind = TileText(30 + FRoundWind);
  if (FRoundWind >= 1 && FRoundWind <= 4) {
    if (std::find(FExposed[0].begin(), FExposed[0].end(), wind) != FExposed[0].end()) tally.Add(2);
    for (size_t j = 0; j + 2 < FHands[0].size(); ++j)
      if (FHands[0][j] == wind && FHands[0][j + 1] == wind && FHands[0][j + 2] == wind) {
        tally.Add(2);
        break;
      }
  }
  // A complete hand without any value is no win; the player gets a notice instead. The total is
  // capped at 255 to fit its byte.
  if (total != 0) {
    FTaiTotal = static_cast<uint8_t>(std::min(total, 255));
    FActions[kWin] = 1;
    FWinReady = true;
  } else {
    note_form::Notice("无台数", 2);
  }
}

// Gives the first and last hand index of each possible concealed kong. Hand 5 5 5 7 with a drawn 5
// gives 0 to 2, the drawn tile being the fourth; 3 3 3 3 with a drawn 8 gives 0 to 3.
std::vector<TQOR_Mj::TKongChoice> TQOR_Mj::FindKongChoices() const {
  std::vector<TKongChoice> out;
  const std::vector<uint8_t> hand = OwnHandTiles();
  const int n = static_cast<int>(hand.size());
  auto add = [&](int first, int last) {
    if (out.size() >= kKongChoices) {
      mj_table::LogDropped("kong choices");
      return false;
    }
    out.push_back({first, last});
    return true;
  };
  if (FDrawnTile != 0 || n < 4) {
    if (n <= 2 || FDrawnTile == 0) return out;
    for (int i = 2; i < n; ++i) {
      if (hand[i - 2] != hand[i - 1] || hand[i - 1] != hand[i]) continue;
      if (hand[i] == FDrawnTile) {
        if (!add(i - 2, i)) break;
      } else if (i > 2 && hand[i - 3] == hand[i]) {
        if (!add(i - 3, i)) break;
      }
    }
    return out;
  }
  for (int i = 3; i < n; ++i)
    if (hand[i - 3] == hand[i] && hand[i - 2] == hand[i] && hand[i - 1] == hand[i])
      if (!add(i - 3, i)) break;
  return out;
}

// Tells whether the two picked tiles make a run with river tile number Count, counted from 1. The
// picks may come in either order: 4 and 5 take a 3 or a 6, 4 and 6 take a 5.
bool TQOR_Mj::IsChowWithDiscard(int Count) const {
  if (Count < 1 || Count > static_cast<int>(kRiverSlots) || FChowPicks.size() < 2) return false;
  const int d = FRiver[static_cast<size_t>(Count - 1)].Tile();
  const int a = mj_table::ToInt(FChowPicks[0]), b = mj_table::ToInt(FChowPicks[1]);
  if ((a == b + 1 || b == a + 1) && (d == std::max(a, b) + 1 || d == std::min(a, b) - 1)) return true;
  return (d == a + 1 && b == d + 1) || (d == b + 1 && a == d + 1);
}

// Returns the index of the left tile of each neighbouring pair that fits the last discard: hand 3
// 4 6 7 and a discard of 5 give 0, 1 and 2.
std::vector<int> TQOR_Mj::ChowChoices() const {
  std::vector<int> out;
  const std::vector<uint8_t> hand = OwnHandTiles();
  const int d = FLastDiscard;
  for (size_t j = 0; j + 1 < hand.size(); ++j) {
    const int c = hand[j], n = hand[j + 1];
    if ((c + 2 == d && d == n + 1) || (c + 1 == d && n == d + 1) || (d + 1 == c && d + 2 == n))
      out.push_back(static_cast<int>(j));
  }
  return out;
}

// ---------------------------------------------------------------- the requests

void TQOR_Mj::SendStart() {
  GameContext().Send(SendMjStart, FTableNo);
}

void TQOR_Mj::SendFlowers(const std::vector<uint8_t>& Flowers) {
  GameContext().Send(SendMjFlowers, FTableNo, FOwnSeat, Flowers);
}

void TQOR_Mj::SendNoClaim() {
  GameContext().Send(SendMjNoClaim, FTableNo, FOwnSeat);
}

// Sends what the last CheckWin left in FTaiTotal and FTaiCodes, so it must follow a successful
// check with the hand unchanged. The win action is then cleared to keep it from being offered
// again.
void TQOR_Mj::SendWin() {
  std::vector<uint8_t> tiles = OwnHandTiles();
  if (FDrawnTile != 0) tiles.push_back(FDrawnTile);
  std::vector<uint8_t> kongs, codes;
  for (const std::string& k : FConcealedKongs[0]) kongs.push_back(TileOf(k));
  for (const std::string& c : FTaiCodes) codes.push_back(TileOf(c));
  GameContext().Send(SendMjWin, FTableNo, FTaiTotal, tiles, kongs, codes);
  FActions[kWin] = 0;
}

// ---------------------------------------------------------------- the frame

void TQOR_Mj::Tick(int32_t, int32_t) {
  if (FState == 1) {
    if (!FStartTimer) return;
    if (!FDiceRolling) {
      // The dice show a moment before play; a die of 0 keeps the page waiting.
      if (FDice[0] == 0 || FDice[1] == 0 || FDice[2] == 0) return;
      // Safe to call in every tick, since only the first call of an interval sets its start.
      FStartTimer->StartInterval();
      if (!FStartTimer->IntervalPassed(600)) return;
      FDice = {};
      // Play begins: the waiting timer goes and the turn timer takes over.
      FState = 0;
      FStartTimer.reset();
      FTurnTimer = std::make_unique<QORTime>();
      return;
    }
    FCountdownEnded = false;
    if (!SeatIsOwn(FOwnSeat) || FCountdown >= 5) return;
    FStartTimer->StartInterval();
    if (!FStartTimer->IntervalPassed(1000)) return;
    ++FCountdown;
    // The page still shows the 0 of this last step.
    FCountdownEnded = FCountdown >= 5;
    // Only the player in seat 1 sends the start. At 5 the test above returns early, so this is
    // reached once until ResetHand sets the count back to 0.
    if (FCountdown >= 5 && !FStartSent && SeatIsOwn(1)) SendStart();
    return;
  }
  if (FState != 0) return;
  if (FTurnTimer && FSecsLeft > 0) {
    FTurnTimer->StartInterval();
    if (FTurnTimer->IntervalPassed(1000)) --FSecsLeft;
  }
  // Flowers in the own hand go back for their replacements, all in one request.
  std::vector<uint8_t> flowers;
  std::vector<std::string>& hand = Hand(1);
  for (auto it = hand.begin(); it != hand.end();) {
    if (IsFlower(mj_table::ToInt(*it))) {
      flowers.push_back(TileOf(*it));
      // erase gives the next tile, so the iterator moves on only in the other branch. With the
      // flowers gone from the hand, the next tick does not send them again.
      it = hand.erase(it);
    } else {
      ++it;
    }
  }
  if (!flowers.empty()) {
    SendFlowers(flowers);
    // The hand has changed, so actions worked out for it no longer hold.
    ClearActions();
  }
}
