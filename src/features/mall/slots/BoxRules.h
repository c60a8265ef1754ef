#pragma once
// The rules of the poke board, the box picture, the key treasure boxes and the box
// ranking, apart from their windows: where the board's cells lie, what each window
// sends, how the light of the box ring runs, which buttons of the key-box window act
// in which state, the special box's count codes and the ranking's rows. Nothing here
// draws or reads a server message.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "features/mall/SpinLight.h"
#include "platform/Types.h"

namespace boxes {

// ---- The poke board ----
inline constexpr int kPokeSide = 10;
inline constexpr uint8_t kPokeFirstCounter = 55, kPokeSecondCounter = 5;
// The screen rectangle of cell (c, r), both 1 .. 10.
TRect PokeCellRect(int C, int R);
// The cell under a screen point; false outside every cell.
bool PokeCellAt(int32_t X, int32_t Y, int& C, int& R);
bool PokeCellValid(int C, int R);
// 31 46, the board, the game, the column and the row: ten bytes.
std::string PokeRequest(uint16_t Board, uint32_t Game, uint8_t C, uint8_t R);
std::string PokeLeaveRequest();
// The notice of a poke's result; null for results that show none.
const char* PokeResultNotice(uint8_t Result);
// Results 2 to 4 open the cell.
bool PokeResultOpensCell(uint8_t Result);
std::string PokePrizeNotice(const std::string& ItemName, uint8_t Count);
inline constexpr const char* kPokeQuestion = "「戳戳乐」确定使用,游戏点数消费这一格？";

// ---- The box picture ----
inline constexpr uint32_t kBoxClosedMs = 1000, kBoxShownMs = 2400;
// The request a finished picture of mode 0 .. 3 sends; empty for another mode.
std::string BoxOpenedRequest(int32_t Mode);
bool BoxShowsOpen(uint32_t Elapsed);
bool BoxPictureDone(uint32_t Elapsed);
// The golden key opens its box in the golden-key mode of the key-box window.
inline constexpr uint16_t kGoldenKey = 37333, kSilverKey = 37199, kGoldKey = 37198, kKeyBox = 37197;
inline constexpr uint16_t kSpecialItem = 37509, kSpecialUnitItem = 37505;
inline constexpr int32_t kGoldenKeyMode = 3;

// ---- The light of the box ring ----
// The step interval at Elapsed ms after the draw.
uint32_t LightInterval(uint32_t Elapsed);
class TBoxLight {
 public:
  explicit TBoxLight(int Cells) : FCells(static_cast<uint8_t>(Cells)) {}
  // A draw on cell Win starts the run at Now.
  void Start(int Win, uint32_t Now);
  // One frame at Now: the light moves on when its step is due; true when it stopped
  // on the win cell this frame.
  bool Step(uint32_t Now);
  bool Running() const { return FRunning; }
  int Lit() const { return FLit; }
  int Win() const { return FWin; }
  void ClearWin() { FWin = 0; }

 private:
  TSpinLight FSpin;
  uint8_t FCells;
  uint8_t FLit = 1;
  int FWin = 0;
  bool FRunning = false;
};

// ---- The key treasure boxes ----
inline constexpr int kBoxCells = 18;
struct TBoxPrize {
  uint8_t Tag = 0;
  uint16_t Item = 0;
  uint8_t Count = 0;
  bool operator==(const TBoxPrize&) const = default;
};
using TBoxPrizes = std::array<TBoxPrize, kBoxCells>;
// The records (four bytes each, at most N read) dealt into the N cells of a ring: cell
// m takes record Order[m - 1] (numbers 1 .. N; a number past the records an empty
// cell). Made for the key box's 18 cells and the box slot's 22.
template <size_t N>
std::array<TBoxPrize, N> DealBox(const std::string& Records, const std::array<int, N>& Order);
// The order RandomOrderString(N, 1) gives as numbers; a broken string counts up.
template <size_t N = kBoxCells>
std::array<int, N> OrderFromString(const std::string& Order);
// The first cell 1 .. N holding exactly that prize (tag, item and count); 0 for none.
template <size_t N>
int PrizeCell(const std::array<TBoxPrize, N>& Cells, const TBoxPrize& Prize);

enum class TBoxMode { Normal, Golden, Special };
TBoxMode BoxModeOfKey(uint16_t KeyItem);

// Requests of the key-box window.
std::string BoxButtonARequest();
std::string BoxButtonBRequest();
std::string BoxDrawAgainRequest();
std::string BoxRaiseRequest();
std::string BoxFinishRequest();
std::string BoxNextRequest();

inline constexpr const char* kNoRaiseKeys = "没有钥矢可加码";
inline constexpr const char* kAutoOutOfKeys = "没有足够的钥矢,取消自动开启";
inline constexpr const char* kAutoOutOfBoxes = "没有足够的宝盒,取消自动开启";
inline constexpr const char* kAutoOn = "「开启自动开宝盒，将优先使用究极银钥，用毕银钥后自动使用究极金钥」";
inline constexpr const char* kAutoOff = "取消自动开启";
inline constexpr const char* kRaised = "加码成功..";

// What a button press did: the requests in order, a notice, whether the window
// closes, whether the special item is to be used.
struct TBoxPress {
  std::vector<std::string> Requests;
  const char* Notice = nullptr;
  bool Close = false;
  bool UseSpecial = false;
};

// The buttons and the draw of one key-box window. Flags 0 .. 4 mark buttons A .. E
// pressed and waiting, flag 5 is the automatic opening.
class TKeyBoxButtons {
 public:
  explicit TKeyBoxButtons(TBoxMode Mode) : FMode(Mode) {}
  TBoxMode Mode() const { return FMode; }
  std::array<uint8_t, 6> Flags{};
  int State = 0;  // 0 idle, 1 spinning, 2 result shown
  int Win = 0;
  int Draws = 0;
  int32_t Silver = 0, Gold = 0, Golden = 0;
  // The special item's bag entry while it is not used; -1 after.
  int32_t SpecialEntry = -1;

  // A new box was dealt: idle, no win cell; the flags and draws stay.
  void Dealt();
  // The server drew cell Cell.
  void Drawn(int Cell);
  // The light stopped.
  void Stopped() { State = 2; }
  TBoxPress PressA();
  TBoxPress PressB();
  TBoxPress PressC();
  TBoxPress PressD();
  // BoxesCarried: the boxes in the bag at the press.
  TBoxPress PressE(int32_t BoxesCarried);
  TBoxPress PressF();
  bool AutoOpening() const { return Flags[5] != 0; }

 private:
  TBoxMode FMode;
};

// Which buttons a mode shows (A .. F) and where (screen pixels).
struct TBoxButtonPlace {
  bool Shown = false;
  int32_t X = 0, Y = 0;
};
std::array<TBoxButtonPlace, 6> BoxButtonPlaces(TBoxMode Mode);
inline constexpr int32_t kBoxButtonW = 108, kBoxButtonH = 34;
// The corner of cell 1 .. 18 (120 x 120, screen pixels).
TPoint BoxCellCorner(int Cell);
// The cell under a screen point; 0 for none.
int BoxCellAt(int32_t X, int32_t Y);

// ---- The treasure-box slot ----
inline constexpr int kSlotCells = 22;
using TBoxSlotPrizes = std::array<TBoxPrize, kSlotCells>;
// The corner of cell 1 .. 22 (36 x 36, 41 pixels apart, clockwise from the top left;
// screen pixels).
inline constexpr int32_t kSlotCellSide = 36;
TPoint SlotCellCorner(int Cell);
// The cell under a screen point; 0 for none.
int SlotCellAt(int32_t X, int32_t Y);
// Where the collect picture lies once a prize is shown (screen pixels).
inline constexpr TRect kSlotCollectArea{432, 320, 502, 350};
std::string SlotSpinRequest();
std::string SlotAgainRequest();
std::string SlotLeaveRequest();
inline constexpr const char* kSlotAgain = "再玩一次";

// The spins of one box slot: the first from the idle machine, one more once its prize
// is shown. A spin asked waits for its draw, so a second press before the answer does
// not ask (and pay) twice.
class TBoxSlotSpins {
 public:
  enum : uint8_t { kIdle = 0, kSpinning = 1, kShown = 2 };
  uint8_t State = kIdle;
  int Win = 0;
  int Spins = 0;
  bool Asked = false;

  // The spin button: the request it sends now; empty for none.
  std::string Press();
  // The server drew cell Cell: the light runs.
  void Drawn(int Cell);
  // The light stopped on the win cell.
  void Stopped() { State = kShown; }
  // The collect picture takes a press.
  bool Collects() const { return State == kShown && Win != 0; }
  bool OfferAgain() const { return State == kShown && Spins == 1; }
};

// ---- The special box ----
// The item the count code Code selects; Pick(n) chooses 0 .. n-1. Other codes keep Item.
uint16_t SpecialPrizeItem(uint8_t Code, uint16_t Item, const std::function<int(int)>& Pick);
std::string SpecialResultText(const std::string& ItemName, const std::string& UnitName, uint8_t Code);

// ---- The box ranking ----
inline constexpr size_t kRankRecordBytes = 42;
inline constexpr int kRankRows = 20, kRankVisibleRows = 14;
struct TRankRow {
  int32_t Boxes = 0;
  std::string Player, Server;
};
// One 42-byte record; the names' length bytes are clamped to their fields.
TRankRow ReadRankRow(const std::string& Record);
// "e." right-aligned so that the number ends at Right (8 pixels a digit).
int32_t RankNumberX(int Entry, int32_t Right);

}  // namespace boxes
