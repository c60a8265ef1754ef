/*
 * Turns the type, coin and level bytes of the game hall into seat counts, names and texts, and
 * decodes table records from a payload. ReadTableRecord takes the number of seat ids from SeatsOf,
 * and DescriptionOf later builds the table's line from the filled record through StakeText,
 * PadText and CutText. The functions keep no state between calls. Text lengths are counted in
 * bytes, not characters.
 */
#include "features/minigames/CasinoRules.h"

#include "net/PayloadReader.h"

namespace casino {

uint8_t SeatsOf(uint8_t Type) {
  switch (Type) {
    case 1: case 2: case 4: return 2;
    case 3: case 5: case 6: return 4;
    default: return 0;
  }
}

// An unknown type also gives 16 here, while SeatsOf gives 0, so a table count does not prove that
// the type is valid.
uint8_t TableCountOf(uint8_t Type) { return Type == 3 || Type == 5 || Type == 6 ? 40 : 16; }

std::string GameName(uint8_t Type) {
  static const char* const kNames[] = {"围棋", "象棋", "麻将", "五子棋", "象棋麻将", "步步高升"};
  return Type >= 1 && Type <= 6 ? kNames[Type - 1] : "";
}

std::string TablePicture(uint8_t Type) { return SeatsOf(Type) == 4 ? "amuse03" : "amuse02"; }

uint32_t SmallGameOf(uint8_t Type) {
  static const uint32_t kGames[] = {36, 37, 38, 39, 55, 56};
  return Type >= 1 && Type <= 6 ? kGames[Type - 1] : 0;
}

std::string CoinName(uint8_t Coin) {
  if (Coin == 1) return "岚霄币";
  if (Coin == 2) return "娱乐币";
  return std::string();
}

std::string StakeText(uint8_t Type, uint8_t Coin, uint8_t Level) {
  static const char* const kChips[2][4] = {
      {"底   5000 - 台  1000", "底  10000 - 台  2000", "底  50000 - 台 10000", "底 100000 - 台 20000"},
      {"底   5 - 台  1", "底  10 - 台  2", "底  50 - 台 10", "底 100 - 台 20"}};
  static const char* const kCards[2][4] = {{"一张牌 2000", "一张牌 4000", "一张牌 6000", "一张牌 8000"},
                                           {"一张牌 2", "一张牌 4", "一张牌 6", "一张牌 8"}};
  if (Level < 1 || Level > 4) return std::string();
  // Any coin other than 1 reads the second row, so coin 0 shows the same texts as coin 2.
  const int kind = Coin == 1 ? 0 : 1;
  if (Type == 5) return kChips[kind][Level - 1];
  if (Type == 6) return kCards[kind][Level - 1];
  return std::string();
}

// A byte from 0x81 up counts as the first half of a two-byte character. With a limit of 6, five
// letters followed by such a character stop at 5, since 5 + 2 exceeds 6. A first half at the very
// end of the text is dropped too.
std::string CutText(const std::string& Text, size_t Bytes) {
  size_t i = 0;
  while (i < Text.size()) {
    const size_t step = static_cast<uint8_t>(Text[i]) >= 0x81 ? 2 : 1;
    if (i + step > Bytes || i + step > Text.size()) break;
    i += step;
  }
  return Text.substr(0, i);
}

std::string PadText(const std::string& Text, size_t Bytes) {
  return Text.size() >= Bytes ? Text : Text + std::string(Bytes - Text.size(), ' ');
}

std::string PasswordField(const std::string& Typed) { return PadText(CutText(Typed, kPasswordBytes), kPasswordBytes); }

// The unsigned casts keep the high bytes of double-byte characters from comparing below a blank
// where char is signed. Text of blanks alone gives an empty string.
std::string TrimText(const std::string& Text) {
  size_t a = 0, b = Text.size();
  while (a < b && static_cast<uint8_t>(Text[a]) <= ' ') ++a;
  while (b > a && static_cast<uint8_t>(Text[b - 1]) <= ' ') --b;
  return Text.substr(a, b - a);
}

bool ReadTableRecord(TPayloadReader& R, uint8_t Type, TRecordForm Form, TTableRecord& Out) {
  // Clearing first leaves the fields a type does not send at 0 and keeps seats of an earlier read
  // from piling up. After a failure Out holds the fields read so far.
  Out = TTableRecord{};
  if (!R.Has(3)) return false;
  Out.Table = R.U8("the table");
  Out.State = R.U8("the table state");
  Out.MoveTime = R.U8("the move-time value");
  // Type 3 carries no stake fields. A type 1 page record with a 5-byte message takes 3 + 5 + 1 + 5
  // + 8 = 22 bytes.
  if (Type == 1 || Type == 2 || Type == 4) {
    if (!R.Has(5)) return false;
    Out.Coin = R.U8("the coin kind");
    Out.Stake = R.U32("the stake");
  } else if (Type == 5 || Type == 6) {
    if (!R.Has(2)) return false;
    Out.Coin = R.U8("the coin kind");
    Out.Level = R.U8("the stake level");
  }
  if (!R.Has(1)) return false;
  const uint8_t n = R.U8("the message length");
  if (!R.Has(n)) return false;
  Out.Message = R.Bytes(n, "the message");
  const size_t seats = Form == TRecordForm::Opening ? 1 : SeatsOf(Type);
  if (!R.Has(4 * seats)) return false;
  for (size_t i = 0; i < seats; ++i) Out.Seats.push_back(R.I32("a seat id"));
  return true;
}

std::string DescriptionOf(uint8_t Type, const TTableRecord& Record) {
  std::string head;
  if (Type == 5 || Type == 6) head = PadText(StakeText(Type, Record.Coin, Record.Level), kStakeColumn);
  else if (Type == 1 || Type == 2 || Type == 4) head = PadText(std::to_string(Record.Stake), kStakeColumn);
  return CutText(head + Record.Message, kDescriptionBytes);
}

std::string FigurePicture(uint8_t Kind) {
  int k = Kind;
  // Kind 12 becomes 2 and gives "amuse18"; kind 140 becomes 130 and gives "amuse14". Kinds 15 to
  // 18 and 143 to 145 are lowered as well but still land outside the drawn ranges.
  if ((k >= 11 && k <= 18) || (k >= 138 && k <= 145)) k -= 10;
  if (k >= 1 && k <= 4) return "amuse" + std::to_string(16 + k);
  if (k >= 128 && k <= 132) return "amuse" + std::to_string(k - 116);
  return std::string();
}

std::string MoveTimeText(uint8_t Type, uint8_t Value) {
  const std::string head = "出手时间：";
  if (Value == 0) return head;
  const std::string v = std::to_string(Value);
  if (Type == 1) return head + "25手," + v + "分";
  if (Type == 2) return head + "10手," + v + "分";
  return head + v + "秒";
}

std::string StartPicture(bool Simplified, bool Blink) {
  if (Simplified) return Blink ? "amuse10" : "amuse09";
  return Blink ? "amuse08" : "amuse07";
}

}  // namespace casino
