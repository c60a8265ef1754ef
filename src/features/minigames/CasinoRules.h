#pragma once
// The game hall's fixed data and its readers: the six game types (name, seats, tables,
// table picture, small game), the stake texts of the chips tables, the table records of
// the hall's page and opening messages, and the cuts that keep a password, a note or a
// description on a character boundary.
#include <cstdint>
#include <string>
#include <vector>

class TPayloadReader;

namespace casino {

constexpr int kTables = 96;
constexpr int kPageRows = 8;
constexpr int kMaxSeats = 4;
constexpr size_t kPasswordBytes = 6;
constexpr size_t kNoteBytes = 100;
constexpr size_t kDescriptionBytes = 100;
constexpr size_t kStakeColumn = 22;

// Table states.
constexpr uint8_t kEmpty = 0, kSettingUp = 1, kPublic = 2, kPrivate = 3;

// 2 or 4 seats for types 1..6, 0 otherwise.
uint8_t SeatsOf(uint8_t Type);
// 40 tables for the four-seat games, 16 for the others.
uint8_t TableCountOf(uint8_t Type);
std::string GameName(uint8_t Type);
// "amuse02" for the two-seat games, "amuse03" for the four-seat ones.
std::string TablePicture(uint8_t Type);
// The small game a table of the type starts; 0 for none.
uint32_t SmallGameOf(uint8_t Type);
// "岚霄币" (1), "娱乐币" (2), else empty.
std::string CoinName(uint8_t Coin);
// The stake-level text of the chips tables (types 5 and 6, levels 1..4); empty otherwise.
std::string StakeText(uint8_t Type, uint8_t Coin, uint8_t Level);

// Text cut to at most Bytes bytes without splitting a double-byte character.
std::string CutText(const std::string& Text, size_t Bytes);
// Text padded with blanks to Bytes bytes (longer text is kept).
std::string PadText(const std::string& Text, size_t Bytes);
// A typed password as sent: cut to 6 bytes on a character boundary, padded with blanks.
std::string PasswordField(const std::string& Typed);
// Leading and trailing blanks and control bytes removed.
std::string TrimText(const std::string& Text);

// One table record of the page message (seat ids for every seat of the type) or of
// the opening message (the owner's id only).
struct TTableRecord {
  uint8_t Table = 0;
  uint8_t State = 0;
  uint8_t MoveTime = 0;
  uint8_t Coin = 0;
  uint32_t Stake = 0;   // types 1, 2 and 4
  uint8_t Level = 0;    // types 5 and 6
  std::string Message;  // as sent
  std::vector<int32_t> Seats;
};

enum class TRecordForm { Page, Opening };

// Reads one record; false (and the reader left where the record began to fail) when a
// field or the message's length runs past the payload.
bool ReadTableRecord(TPayloadReader& R, uint8_t Type, TRecordForm Form, TTableRecord& Out);
// The description a record gives its table: the stake column (the stake-level text for
// types 5 and 6, the stake in decimal for 1, 2 and 4) padded to 22 bytes, then the
// message; at most 100 bytes, on a character boundary.
std::string DescriptionOf(uint8_t Type, const TTableRecord& Record);
// The picture of a seat figure of Kind (kinds 1..4 and 128..132; 11..18 and 138..145
// lowered by ten first); empty for a kind that draws nothing.
std::string FigurePicture(uint8_t Kind);
// The information panel's time line: "出手时间：" with the value in minutes for every 25
// moves (type 1) or 10 moves (type 2), or in seconds; alone for the value 0.
std::string MoveTimeText(uint8_t Type, uint8_t Value);
// The Start button's picture, blinking or not, for the display's character set.
std::string StartPicture(bool Simplified, bool Blink);
// A table number the hall can hold.
inline bool ValidTable(int Table) { return Table >= 1 && Table <= kTables; }

}  // namespace casino
