#pragma once
// The rules of the wedding windows that do not need a window: the wedding record,
// the booking grid's dates, name lines and time limits, the gift rules and the name
// lists of the invitation cards. Game time counts quarters: 8 a two-hour period, 96 a
// day, 2,880 a month of 30 days, 34,560 a year.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "net/requests/WeddingsRequests.h"

namespace weddings {

inline constexpr uint32_t kQuartersPerDay = 96;
inline constexpr uint32_t kQuartersPerSlot = 24;
inline constexpr uint16_t kInvitationCard = 40386;
inline constexpr int kDays = 8, kSlots = 4;
inline constexpr size_t kRecordBytes = 36;
inline constexpr size_t kNameBytes = 16;

// The 36-byte record of a wedding: time, host, three gifts.
struct TWeddingRecord {
  uint32_t Time = 0;
  std::string Host;
  std::array<TWeddingGiftWire, 3> Gifts{};
};

// Reads a record from its bytes; what is missing of 36 bytes counts as zero and a
// name is never longer than 16 bytes, whatever its length byte says.
TWeddingRecord ReadWeddingRecord(std::string_view Bytes);

// One cell of the booking grid.
struct TBookingCell {
  std::string Name, Line1, Line2, GiftLine;
};

// The booking payload: u32 base time, then 37-byte entries (cell byte 1..32, then a
// record). False with the reason at a negative base or a bad cell byte; the cells read
// before it stay.
bool ReadBookingPayload(std::string_view Payload, uint32_t& Base, std::array<TBookingCell, 32>& Cells,
                        std::string& Why);

// A number as two characters, a one-digit number with a leading space.
std::string TwoChars(uint32_t n);
// The month and day labels of the eight columns from the base time.
std::array<std::pair<std::string, std::string>, kDays> DateLabels(uint32_t Base);
// The two display lines of a name in a 64-pixel cell (8 bytes a line, never a split
// double-byte character).
std::pair<std::string, std::string> NameLines(const std::string& Name);

// A free cell may be booked when it is at least four periods away (Period: the game
// clock's two-hour period, 0..11).
bool CanBook(int Day, int Slot, int Period);
// An own booking may be taken back when it is at least two periods away.
bool CanTakeBack(int Day, int Slot, int Period);
inline uint32_t CellTime(uint32_t Base, int Day, int Slot) {
  return Base + kQuartersPerDay * static_cast<uint32_t>(Day) + kQuartersPerSlot * static_cast<uint32_t>(Slot);
}
// The periods a slot covers, as shown on the label ("子、丑、寅" ...).
const char* SlotPeriodsText(int Slot);
// The first and last period name of the slot the time falls in.
std::pair<std::string, std::string> SlotPeriodsOf(uint32_t Time);
// Month (1..12) and day (1..30) of a time.
uint32_t MonthOf(uint32_t Time);
uint32_t DayOf(uint32_t Time);

// The gift window's tab (1..4) of an earlier gift by its item kind; 0 shows it nowhere.
bool IsGiftTab1Kind(uint8_t Kind);
bool IsGiftTab2Kind(uint8_t Kind);
bool IsGiftTab3Kind(uint8_t Kind);
bool IsGiftTab4Kind(uint8_t Kind);
int GiftTabOfKind(uint8_t Kind);
// An item that may not be a lottery gift.
bool RefusedAsGift(uint16_t Item, uint8_t Kind);
// The largest first row of a grid of five columns and four rows.
int32_t LastRowOf(int32_t Count);
// The item numbers of two gift sets compared as multisets (empty counts as 0).
bool SameGiftItems(const std::array<TWeddingGiftWire, 3>& A, const std::array<TWeddingGiftWire, 3>& B);

// A name list: length byte and bytes, until the data ends; a last entry that claims
// more than remains takes what remains.
std::vector<std::string> ReadNameList(std::string_view Data);
// The names the friend list sends cards to: each friend not blank and at most 16
// bytes, stopping once more than Cards or more than 50 are taken.
std::vector<std::string> FriendInvitations(const std::vector<std::string>& Friends, int32_t Cards);

bool Blank(const std::string& Text);

}  // namespace weddings
