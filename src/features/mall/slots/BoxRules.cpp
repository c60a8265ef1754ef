/*
 * Turns presses, draws and screen points into request bytes, state changes and cell numbers. The
 * functions only return their requests and notices; sending and showing them is left to the
 * caller. Cells count from 1, so 0 can mean no cell or no win. A dealt box gets its cells from
 * OrderFromString and DealBox, and PrizeCell finds a drawn prize among them again. TKeyBoxButtons
 * and TBoxSlotSpins then go from idle to spinning to shown, and their presses are accepted or
 * refused by that state.
 */
#include "features/mall/slots/BoxRules.h"

#include <algorithm>
#include <cstdlib>

#include "engine/util/WireBytes.h"

namespace boxes {

namespace {

constexpr uint8_t kActivityRequest = 0x31;
// These two bytes are the whole message for every request here except the poke, which appends its
// fields.
std::string ActivityRequest(int Feature) { return ByteString({kActivityRequest, Feature}); }

constexpr size_t kBoxRecordBytes = 4;
constexpr size_t kRankNameField = 17, kRankServerField = 13;
// The fields fill the 42-byte record to its end: the count at 8 to 11, the player's length byte at
// 12 with 16 characters, the server's at 29 with 12 characters, up to byte 41.
constexpr size_t kRankNameAt = 12, kRankServerAt = 29, kRankBoxesAt = 8;

// A length byte and up to Field - 1 bytes: the length is clamped to the field.
std::string RankFieldText(const std::string& Record, size_t At, size_t Field) {
  // The cast keeps a byte above 127 from turning into a huge size. A length of 200 in the 17-byte
  // field is cut to 16, so the text never runs into the next field.
  const size_t n = std::min<size_t>(static_cast<uint8_t>(Record[At]), Field - 1);
  return Record.substr(At + 1, n);
}

}  // namespace

// ---- The poke board ----

TRect PokeCellRect(int C, int R) { return TRect{65 * C + 75, 40 * R + 56, 65 * C + 129, 40 * R + 94}; }

bool PokeCellValid(int C, int R) { return C >= 1 && C <= kPokeSide && R >= 1 && R <= kPokeSide; }

// Cells are 54 by 38 pixels at steps of 65 and 40, so points in the gaps hit nothing. Cell (1, 1)
// covers x 140 to 193 and y 96 to 133. On false, C and R keep their old values.
bool PokeCellAt(int32_t X, int32_t Y, int& C, int& R) {
  for (int c = 1; c <= kPokeSide; ++c)
    for (int r = 1; r <= kPokeSide; ++r) {
      const TRect cell = PokeCellRect(c, r);
      if (X >= cell.Left && X < cell.Right && Y >= cell.Top && Y < cell.Bottom) {
        C = c;
        R = r;
        return true;
      }
    }
  return false;
}

std::string PokeRequest(uint16_t Board, uint32_t Game, uint8_t C, uint8_t R) {
  return ActivityRequest(0x46) + WordToBytes(Board) + IntToBytes(Game) + ByteString({C, R});
}

std::string PokeLeaveRequest() { return ActivityRequest(0x47); }

const char* PokeResultNotice(uint8_t Result) {
  switch (Result) {
    case 2: return "铭谢惠顾..";
    case 3: return "安慰奖..";
    case 4: return "头奖..";
    case 5: return "点数不足";
    default: return nullptr;
  }
}

// Result 5 has a notice too but leaves the cell closed, so the notice cannot serve as the test for
// opening.
bool PokeResultOpensCell(uint8_t Result) { return Result >= 2 && Result <= 4; }

std::string PokePrizeNotice(const std::string& ItemName, uint8_t Count) {
  return "获得 " + ItemName + "*" + std::to_string(Count);
}

// ---- The box picture ----

std::string BoxOpenedRequest(int32_t Mode) {
  switch (Mode) {
    case 0: return ActivityRequest(0x7F);
    case 1: return ActivityRequest(0x99);
    // Mode 1 sends the same bytes as BoxNextRequest.
    case 2: return ActivityRequest(0x83);
    case 3: return ActivityRequest(0xB1);
    default: return {};
  }
}

bool BoxShowsOpen(uint32_t Elapsed) { return Elapsed >= kBoxClosedMs; }
// The limits differ at the edge: at exactly 1000 ms the box already shows open, while at exactly
// 2400 ms the picture is still up.
bool BoxPictureDone(uint32_t Elapsed) { return Elapsed > kBoxShownMs; }

// ---- The light ----

uint32_t LightInterval(uint32_t Elapsed) { return TSpinLight::Interval(Elapsed); }

// FLit is not reset, so a new run sets out from the cell where the light last stood.
void TBoxLight::Start(int Win, uint32_t Now) {
  FWin = Win;
  FSpin.Start(Now);
  FRunning = true;
}

bool TBoxLight::Step(uint32_t Now) {
  // The short circuit keeps the spin from being stepped while no run is on. Clearing FRunning
  // afterwards makes the stop reported once for each Start.
  if (!FRunning || !FSpin.Step(Now, FLit, static_cast<uint8_t>(FWin), FCells)) return false;
  FRunning = false;
  return true;
}

// ---- The key treasure boxes ----

template <size_t N>
std::array<TBoxPrize, N> DealBox(const std::string& Records, const std::array<int, N>& Order) {
  std::array<TBoxPrize, N> records{};
  // A trailing piece shorter than four bytes is dropped, and records beyond N are ignored.
  const size_t n = std::min<size_t>(Records.size() / kBoxRecordBytes, N);
  for (size_t k = 0; k < n; ++k) {
    const auto b = [&](size_t i) { return static_cast<uint8_t>(Records[k * kBoxRecordBytes + i]); };
    // The item is stored low byte first: D5 91 gives 0x91D5, which is 37333. The unsigned bytes
    // keep the high one from being sign-extended.
    records[k] = TBoxPrize{b(0), static_cast<uint16_t>(b(1) | b(2) << 8), b(3)};
  }
  std::array<TBoxPrize, N> cells{};
  for (size_t m = 0; m < N; ++m) {
    const int k = Order[m];
    // An order starting 3, 1 puts record 3 in cell 1 and record 1 in cell 2. A number outside 1 to
    // N leaves the cell at its default, empty prize.
    if (k >= 1 && k <= static_cast<int>(N)) cells[m] = records[static_cast<size_t>(k - 1)];
  }
  return cells;
}

template <size_t N>
std::array<int, N> OrderFromString(const std::string& Order) {
  std::array<int, N> order{};
  for (size_t m = 0; m < N; ++m) {
    // Each cell owns two characters: for cell 3 they are at 4 and 5, and "07" there means record
    // 7. Text that is missing or not a number yields 0, which the next line replaces with the
    // cell's own number.
    const int k = 2 * m + 2 <= Order.size() ? std::atoi(Order.substr(2 * m, 2).c_str()) : 0;
    order[m] = k >= 1 && k <= static_cast<int>(N) ? k : static_cast<int>(m) + 1;
  }
  return order;
}

template <size_t N>
int PrizeCell(const std::array<TBoxPrize, N>& Cells, const TBoxPrize& Prize) {
  // Cells with equal tag, item and count cannot be told apart, so the lowest number wins. An
  // all-zero prize matches the first empty cell.
  for (size_t m = 0; m < Cells.size(); ++m)
    if (Cells[m] == Prize) return static_cast<int>(m) + 1;
  return 0;
}

// The key box's ring and the box slot's.
template TBoxPrizes DealBox<kBoxCells>(const std::string&, const std::array<int, kBoxCells>&);
// The template bodies live in this source file, so other sources can link only to the sizes
// instantiated here. A ring of another size needs its own lines.
template TBoxSlotPrizes DealBox<kSlotCells>(const std::string&, const std::array<int, kSlotCells>&);
template std::array<int, kBoxCells> OrderFromString<kBoxCells>(const std::string&);
template std::array<int, kSlotCells> OrderFromString<kSlotCells>(const std::string&);
template int PrizeCell<kBoxCells>(const TBoxPrizes&, const TBoxPrize&);
template int PrizeCell<kSlotCells>(const TBoxSlotPrizes&, const TBoxPrize&);

// Every other value, including the 0 that OpenBoxPicture stores for the other keys, means the
// normal mode.
TBoxMode BoxModeOfKey(uint16_t KeyItem) {
  if (KeyItem == kGoldenKey) return TBoxMode::Golden;
  if (KeyItem == kSpecialItem) return TBoxMode::Special;
  return TBoxMode::Normal;
}

std::string BoxButtonARequest() { return ActivityRequest(0xA3); }
std::string BoxButtonBRequest() { return ActivityRequest(0x9A); }
std::string BoxDrawAgainRequest() { return ActivityRequest(0x9B); }
std::string BoxRaiseRequest() { return ActivityRequest(0x9D); }
std::string BoxFinishRequest() { return ActivityRequest(0x9C); }
std::string BoxNextRequest() { return ActivityRequest(0x99); }

void TKeyBoxButtons::Dealt() {
  State = 0;
  Win = 0;
}

// Draws tells the first result from the second, which PressC relies on; State 1 blocks the buttons
// until Stopped.
void TKeyBoxButtons::Drawn(int Cell) {
  Win = Cell;
  ++Draws;
  State = 1;
}

TBoxPress TKeyBoxButtons::PressA() {
  TBoxPress p;
  if (FMode == TBoxMode::Special || State != 0 || Win != 0) return p;
  // Any waiting button among A to E blocks A, while flag 5, the automatic opening, does not.
  if (std::any_of(Flags.begin(), Flags.begin() + 5, [](uint8_t f) { return f != 0; })) return p;
  Flags[0] = 1;
  p.Requests.push_back(BoxButtonARequest());
  return p;
}

TBoxPress TKeyBoxButtons::PressB() {
  TBoxPress p;
  if (FMode == TBoxMode::Special) {
    if (SpecialEntry < 0) return p;
    // No flag or state changes here, and SpecialEntry stays as it is; the caller uses the item and
    // keeps the entry up to date.
    p.UseSpecial = true;
    return p;
  }
  if (State != 0 || Win != 0) return p;
  // B does not look at the flags, so it still works after A or D. Marking 0, 1 and 3 then shuts
  // out both of them.
  Flags[0] = Flags[1] = Flags[3] = 1;
  p.Requests.push_back(BoxButtonBRequest());
  return p;
}

// The second draw is offered once, after the first result: State 2 with Draws 1. Its own draw
// raises Draws to 2, which closes the offer.
TBoxPress TKeyBoxButtons::PressC() {
  TBoxPress p;
  // Marked pressed until the box's end, so that a second press before the draw's
  // answer does not ask twice.
  if (FMode == TBoxMode::Special || State != 2 || Draws != 1 || Flags[2] != 0) return p;
  Flags[2] = 1;
  p.Requests.push_back(BoxDrawAgainRequest());
  return p;
}

TBoxPress TKeyBoxButtons::PressD() {
  TBoxPress p;
  if (FMode != TBoxMode::Normal || State != 0 || Win != 0) return p;
  // The check starts at flag 1, so D may follow A. The reverse fails, because A also looks at flag
  // 3.
  if (std::any_of(Flags.begin() + 1, Flags.begin() + 5, [](uint8_t f) { return f != 0; })) return p;
  // Golden keys do not count here. The flag stays clear on this path, so D can be pressed again
  // once there are keys.
  if (Silver + Gold <= 0) {
    p.Notice = kNoRaiseKeys;
    return p;
  }
  Flags[3] = 1;
  p.Requests.push_back(BoxRaiseRequest());
  return p;
}

TBoxPress TKeyBoxButtons::PressE(int32_t BoxesCarried) {
  TBoxPress p;
  if (State != 2 || Win == 0) return p;
  // Only A to E are released; flag 5 must survive because AutoOpening is read on the next line.
  std::fill(Flags.begin(), Flags.begin() + 5, 0);
  if (FMode != TBoxMode::Normal || !AutoOpening()) {
    p.Close = true;
    return p;
  }
  p.Requests.push_back(BoxFinishRequest());
  if (Silver + Gold <= 0) {
    // This also clears flag 5. The window stays open with its result, and the next press of E
    // takes the closing path above.
    Flags.fill(0);
    p.Notice = kAutoOutOfKeys;
  } else if (BoxesCarried <= 0) {
    Flags.fill(0);
    p.Notice = kAutoOutOfBoxes;
  } else {
    p.Requests.push_back(BoxNextRequest());
    Draws = 0;
    // State stays 2 until Dealt, so these zeros do the blocking meanwhile: Win 0 refuses another
    // E, and Draws 0 refuses C.
    Win = 0;
  }
  return p;
}

TBoxPress TKeyBoxButtons::PressF() {
  TBoxPress p;
  if (FMode != TBoxMode::Normal || (State != 0 && State != 2)) return p;
  Flags[5] = Flags[5] ? 0 : 1;
  p.Notice = Flags[5] ? kAutoOn : kAutoOff;
  return p;
}

// The empty places match the press rules: D and F act only in the normal mode, and A and C refuse
// the special one.
std::array<TBoxButtonPlace, 6> BoxButtonPlaces(TBoxMode Mode) {
  switch (Mode) {
    case TBoxMode::Normal:
      return {{{true, 165, 343}, {true, 306, 343}, {true, 445, 343}, {true, 165, 390}, {true, 306, 390},
               {true, 445, 390}}};
    case TBoxMode::Golden:
      return {{{true, 232, 343}, {true, 380, 343}, {true, 232, 390}, {}, {true, 380, 390}, {}}};
    case TBoxMode::Special: return {{{}, {true, 306, 343}, {}, {}, {true, 306, 404}, {}}};
  }
  return {};
}

TPoint BoxCellCorner(int Cell) {
  // The ring runs clockwise around 6 columns and 5 rows, 720 by 600 pixels: cell 6 is at (600, 0),
  // 10 at (600, 480), 15 at (0, 480) and 18 at (0, 120). A number outside the ring gives (0, 0),
  // the same corner as cell 1.
  if (Cell >= 1 && Cell <= 6) return TPoint{120 * (Cell - 1), 0};
  if (Cell >= 7 && Cell <= 10) return TPoint{600, 120 * (Cell - 6)};
  if (Cell >= 11 && Cell <= 15) return TPoint{480 - 120 * (Cell - 11), 480};
  if (Cell >= 16 && Cell <= 18) return TPoint{0, 360 - 120 * (Cell - 16)};
  return TPoint{};
}

int BoxCellAt(int32_t X, int32_t Y) {
  for (int m = 1; m <= kBoxCells; ++m) {
    const TPoint c = BoxCellCorner(m);
    // Right and bottom edges belong to the next cell, so (120, 0) is cell 2. The 480 by 360 middle
    // gives 0.
    if (X >= c.X && X < c.X + 120 && Y >= c.Y && Y < c.Y + 120) return m;
  }
  return 0;
}

// ---- The treasure-box slot ----

TPoint SlotCellCorner(int Cell) {
  // The edges depend on the step: 325 + 6 * 41 = 571 and 160 + 5 * 41 = 365. Change them together,
  // or the sides no longer meet at the corners.
  constexpr int32_t kStep = 41, kLeft = 325, kTop = 160, kRight = 571, kBottom = 365;
  if (Cell >= 1 && Cell <= 7) return TPoint{kLeft + kStep * (Cell - 1), kTop};
  if (Cell >= 8 && Cell <= 12) return TPoint{kRight, kTop + kStep * (Cell - 7)};
  if (Cell >= 13 && Cell <= 18) return TPoint{kRight - kStep * (Cell - 12), kBottom};
  if (Cell >= 19 && Cell <= kSlotCells) return TPoint{kLeft, kBottom - kStep * (Cell - 18)};
  return TPoint{};
}

int SlotCellAt(int32_t X, int32_t Y) {
  for (int m = 1; m <= kSlotCells; ++m) {
    const TPoint c = SlotCellCorner(m);
    if (X >= c.X && X < c.X + kSlotCellSide && Y >= c.Y && Y < c.Y + kSlotCellSide) return m;
  }
  return 0;
}

std::string SlotSpinRequest() { return ActivityRequest(0x80); }
std::string SlotAgainRequest() { return ActivityRequest(0x81); }
std::string SlotLeaveRequest() { return ActivityRequest(0x82); }

// A machine asks at most twice. The first press sends 0x80, and Drawn makes Spins 1; once that
// prize is shown a press sends 0x81, and Spins 2 then ends the offer.
std::string TBoxSlotSpins::Press() {
  if (Asked) return {};
  if (State == kIdle && Win == 0) {
    Asked = true;
    return SlotSpinRequest();
  }
  if (OfferAgain()) {
    Asked = true;
    return SlotAgainRequest();
  }
  return {};
}

void TBoxSlotSpins::Drawn(int Cell) {
  Win = Cell;
  ++Spins;
  State = kSpinning;
  Asked = false;
}

// ---- The special box ----

uint16_t SpecialPrizeItem(uint8_t Code, uint16_t Item, const std::function<int(int)>& Pick) {
  switch (Code) {
    case 1: {
      constexpr uint16_t kOne[3] = {37269, 37271, 37511};
      // The clamp keeps a pick outside 0 to 2 from reading past the array; the two-way choices
      // need none, as any nonzero pick takes the second item.
      return kOne[std::clamp(Pick(3), 0, 2)];
    }
    case 2: return Pick(2) == 0 ? 37272 : 37273;
    case 5: return Pick(2) == 0 ? 37274 : 37275;
    case 10: return 37276;
    case 26: return 37510;
    case 66: return 37270;
    default: return Item;
  }
}

std::string SpecialResultText(const std::string& ItemName, const std::string& UnitName, uint8_t Code) {
  return "恭喜获得" + ItemName + UnitName + std::to_string(Code) + "个";
}

// ---- The box ranking ----

TRankRow ReadRankRow(const std::string& Record) {
  TRankRow row;
  // A short record gives an empty row; the fixed offsets below rely on all 42 bytes being there.
  if (Record.size() < kRankRecordBytes) return row;
  const auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(Record[kRankBoxesAt + i])); };
  // Low byte first: 2C 01 00 00 is 300. The bytes are joined unsigned, so the shift by 24 cannot
  // overflow a signed value.
  row.Boxes = static_cast<int32_t>(b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24);
  row.Player = RankFieldText(Record, kRankNameAt, kRankNameField);
  row.Server = RankFieldText(Record, kRankServerAt, kRankServerField);
  return row;
}

int32_t RankNumberX(int Entry, int32_t Right) {
  // With Right at 100, entry 7 starts at 92 and entry 12 at 84.
  return Right - 8 * static_cast<int32_t>(std::to_string(Entry).size());
}

}  // namespace boxes
