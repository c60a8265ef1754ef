#pragma once
// The rules of the top-ten boards that do not draw: the chooser's lists and the
// request code of each entry, the board's title by kind, and the reading of the
// board message (57).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace boards {

// Twenty ranking names, index 0 to 19.
extern const std::array<const char*, 20> RankingNames;

struct TChooserEntry {
  std::string Name;
  uint8_t Code = 0;  // the ranking request's code byte
};

// The chooser's list of family Type (1, 2 or 3); empty for another type.
std::vector<TChooserEntry> ChooserEntries(int Type);
// The family's title drawn above the list.
const char* ChooserTitle(int Type);

// The board's title by the message's kind; none for a kind outside the table.
std::optional<std::string> BoardTitle(uint8_t Kind);

struct TBoardPlace {
  std::string Name;
  int64_t Value = 0;
};

struct TBoardMessage {
  uint8_t Kind = 0;
  std::array<TBoardPlace, 10> Places{};
};

// Message 57: the kind, then up to ten counted names each with an 8-byte value. A name
// that claims more bytes than remain takes what remains; a value cut short reads its
// missing high bytes as 0; places past the end stay empty. Nothing when the message is
// empty.
std::optional<TBoardMessage> ReadBoardMessage(std::string_view Payload);

}  // namespace boards
