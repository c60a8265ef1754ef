#include "features/minigames/QOR_Mj.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/util/EngineLog.h"
#include "net/requests/GameHallRequests.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/ScreenPicDraw.h"

namespace {

void LogDropped(const std::string& what) { EngineLogError("mahjong table: " + what + " full, the rest dropped"); }

std::vector<std::string>* SeatList(std::array<std::vector<std::string>, 4>& lists, uint8_t seat) {
  return seat >= 1 && seat <= 4 ? &lists[seat - 1] : nullptr;
}

size_t CountIn(const std::vector<std::string>& list, const std::string& t) {
  return static_cast<size_t>(std::count(list.begin(), list.end(), t));
}

// Layout of the table on the 800 x 600 screen.
constexpr int kTileW = 26, kTileH = 36;
constexpr int kMahjongLineH = 18;

}  // namespace

void TQOR_Mj::TDiscard::Set(uint8_t C) {
  Split = C >= 11;
  Tens = Split ? static_cast<uint8_t>(C / 10) : C;
  Units = Split ? static_cast<uint8_t>(C % 10) : 0;
}

TQOR_Mj::TQOR_Mj(std::vector<int32_t> Players, int32_t Own, uint16_t TableNo)
    : FPlayers(std::move(Players)), FOwnId(Own), FTableNo(TableNo), FTimer(std::make_unique<QORTime>()) {
  const uint8_t s = SeatOf(Own);
  FOwnSeat = s <= 4 ? s : 0;
}

TQOR_Mj::~TQOR_Mj() {
  if (wb_Mj == this) wb_Mj = nullptr;
}

std::string TQOR_Mj::TileText(uint8_t T) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%.2d", T);
  return buf;
}

uint8_t TQOR_Mj::SeatOf(int32_t Id) const {
  for (size_t i = 0; i < FPlayers.size() && i < 4; ++i)
    if (FPlayers[i] == Id) return static_cast<uint8_t>(i + 1);
  return 5;
}

uint8_t TQOR_Mj::LocalSeat(uint8_t S) const {
  if (S < 1 || S > 4 || FOwnSeat < 1 || FOwnSeat > 4) return 0;
  return static_cast<uint8_t>((S + 4 - FOwnSeat) % 4 + 1);
}

void TQOR_Mj::ResetTable() {
  const std::vector<int32_t> players = FPlayers;
  const int32_t own = FOwnId;
  const uint16_t table = FTableNo;
  const uint8_t seat = FOwnSeat;
  FOwnHand.clear();
  for (auto* lists : {&FKongs, &FMelds, &FEnds})
    for (auto& l : *lists) l.clear();
  FClaimList.clear();
  FResultList.clear();
  FSortBuf.clear();
  FDiscards = {};
  FPrevDiscard = 0;
  FMeldRecord = {};
  FMeldCount = 0;
  FTurnSeat = FDealerSeat = FDeal = 0;
  FClaimer = FClaimer2 = FPrevClaimer = 0;
  FOwnDiscard = FPhase = FGameState = FDrawnTile = 0;
  FClaims = {};
  FOptionBytes = {};
  FOwnTurn[0] = FOwnTurn[1] = 0;
  FTurnByte = FNewGame = 0;
  FLastDiscard = 0;
  FDrawCount = FClaimCount = 0;
  FPromptSeat = 0;
  FPlayers = players;
  FOwnId = own;
  FTableNo = table;
  FOwnSeat = seat;
  Refresh();
}

void TQOR_Mj::SortTiles(std::vector<uint8_t>& Tiles) { std::sort(Tiles.begin(), Tiles.end()); }

bool TQOR_Mj::PutSort(uint8_t Tile) {
  if (FSortBuf.size() >= kSortMax) {
    LogDropped("sort buffer");
    return false;
  }
  FSortBuf.push_back(Tile);
  return true;
}

void TQOR_Mj::SortOwnHand() {
  for (const std::string& t : FOwnHand)
    if (!PutSort(static_cast<uint8_t>(std::stoi(t)))) break;
  SortTiles(FSortBuf);
  FOwnHand.clear();
  for (uint8_t t : FSortBuf) FOwnHand.push_back(TileText(t));
  FSortBuf.clear();
}

bool TQOR_Mj::MergeIntoHand(const std::vector<uint8_t>& Tiles) {
  FSortBuf.clear();
  bool whole = true;
  for (uint8_t t : Tiles)
    if (!PutSort(t)) {
      whole = false;
      break;
    }
  SortOwnHand();
  return whole;
}

bool TQOR_Mj::RemoveFromHand(uint8_t Tile) {
  const auto it = std::find(FOwnHand.begin(), FOwnHand.end(), TileText(Tile));
  if (it == FOwnHand.end()) return false;
  FOwnHand.erase(it);
  return true;
}

void TQOR_Mj::FillSeatHand(uint8_t Seat) {
  SortTiles(FSortBuf);
  std::vector<std::string> list;
  for (uint8_t t : FSortBuf) list.push_back(TileText(t));
  FSortBuf.clear();
  if (Seat == 1) FOwnHand = std::move(list);
  else if (std::vector<std::string>* end = EndList(Seat)) *end = std::move(list);
}

bool TQOR_Mj::AddMeld(uint8_t Kind, uint8_t Tile) {
  if (FMeldCount >= kMelds) {
    LogDropped("meld record");
    return false;
  }
  FMeldRecord[FMeldCount++] = TMeld{Kind, Tile};
  return true;
}

bool TQOR_Mj::AddDiscard(uint8_t Tile) {
  for (TDiscard& d : FDiscards)
    if (d.Code() == 0) {
      d.Set(Tile);
      return true;
    }
  LogDropped("discard record");
  return false;
}

void TQOR_Mj::DropDiscard(uint8_t Tile) {
  for (size_t i = kDiscards; i-- > 0;) {
    const uint8_t c = FDiscards[i].Code();
    if (c == 0 || c != Tile) continue;
    FPrevDiscard = i == 0 ? 0 : FDiscards[i - 1].Code();
    FDiscards[i] = {};
    return;
  }
}

void TQOR_Mj::CloseClaim() {
  FClaims = {};
  FClaimList.clear();
  FOptionBytes = {};
}

void TQOR_Mj::Send(uint8_t Code, const std::string& Data) const {
  if (wb_MsgSender) SendMahjongMsg(*wb_MsgSender, Code, FTableNo, Data);
}

void TQOR_Mj::SendPass() const { Send(52, std::string(1, static_cast<char>(FOwnSeat))); }

void TQOR_Mj::SendReady() {
  FNewGame = 1;
  Send(51, std::string(1, static_cast<char>(FOwnSeat)));
}

std::vector<std::string>* TQOR_Mj::MeldList(uint8_t Seat) { return SeatList(FMelds, Seat); }
std::vector<std::string>* TQOR_Mj::KongList(uint8_t Seat) { return SeatList(FKongs, Seat); }
std::vector<std::string>* TQOR_Mj::EndList(uint8_t Seat) { return SeatList(FEnds, Seat); }

void TQOR_Mj::SetTurnMode(uint8_t Mode) {
  switch (Mode) {
    case 1:
    case 3: FOwnTurn[0] = 1; return;
    case 2: {
      FClaims = {};
      const auto d = static_cast<uint8_t>(FLastDiscard);
      if (d == 0 || IsFlower(d)) return;
      const size_t same = CountIn(FOwnHand, TileText(d));
      FClaims.Pong = same >= 2 ? 1 : 0;
      FClaims.Kong = same >= 3 ? 1 : 0;
      // A chow only of the seat before the own one, and only within a suit of numbers.
      const bool fromLeft = FClaimer == 4;
      if (fromLeft && d < 40 && d % 10 != 0) {
        auto has = [&](int t) { return t / 10 == d / 10 && t % 10 != 0 && CountIn(FOwnHand, TileText(static_cast<uint8_t>(t))) > 0; };
        const int t = d;
        FClaims.Chow = ((has(t - 2) && has(t - 1)) || (has(t - 1) && has(t + 1)) || (has(t + 1) && has(t + 2))) ? 1 : 0;
      }
      return;
    }
    default: return;
  }
}

void TQOR_Mj::ShowScores() {
  FScoreText.clear();
  for (int i = 0; i < 4; ++i) {
    if (i) FScoreText += "  ";
    FScoreText += std::to_string(FScores[i]);
    if (FScores2[i]) FScoreText += "/" + std::to_string(FScores2[i]);
  }
}

void TQOR_Mj::Refresh() {
  auto join = [](const std::vector<std::string>& l) {
    std::string s;
    for (const std::string& t : l) s += (s.empty() ? "" : " ") + t;
    return s;
  };
  FView.clear();
  FView.push_back(join(FOwnHand) + (FDrawnTile ? "  [" + TileText(FDrawnTile) + "]" : std::string()));
  for (uint8_t seat = 1; seat <= 4; ++seat) {
    const size_t i = seat - 1u;
    FView.push_back(join(FMelds[i]) + (FKongs[i].empty() ? "" : " | " + join(FKongs[i])) +
                    (FEnds[i].empty() ? "" : " = " + join(FEnds[i])));
  }
  std::string discards;
  for (const TDiscard& d : FDiscards)
    if (d.Code()) discards += (discards.empty() ? "" : " ") + TileText(d.Code());
  FView.push_back(discards);
  FView.push_back(join(FResultList));
}

void TQOR_Mj::Draw() {
  // The table and each tile of the own hand are interface pictures, the hand along
  // the table's lower edge above the command panel; the other seats' melds, the
  // discards and the result are shown as their tile codes.
  ScreenDrawPicture(WidgetPaint().PictureNo("mj_table"), 0, 0);
  const int tile = WidgetPaint().PictureNo("mj_tile");
  constexpr int kHandLeft = 270, kHandTop = 420 - kTileH - 8;
  for (size_t i = 0; i < FOwnHand.size(); ++i) {
    const int x = kHandLeft + static_cast<int>(i) * kTileW;
    ScreenDrawPicture(tile, x, kHandTop);
    ScreenDrawText(x + 4, kHandTop + 10, FOwnHand[i], kMahjongLineH, kTileW, 0, 0, 1);
  }
  for (size_t i = 1; i < FView.size(); ++i)
    ScreenDrawText(kHandLeft, 40 + static_cast<int>(i) * (kMahjongLineH + 6), FView[i], kMahjongLineH, 560, 0, 0xFFFF, 1);
  ScreenDrawText(kHandLeft, 16, FScoreText, kMahjongLineH, 560, 0, 0xFFE0, 1);
}
