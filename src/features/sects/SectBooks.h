#pragma once
// What the sect's rule book, status, features and notes windows read from the server
// and the rules they keep without a window: the readers of 191/6, 7, 20 and 27 (every
// length and count bounded by its field and by what arrived), the punishment checks,
// the feature points' arithmetic, the duty checks and the notes' line splits.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "features/sects/SectRules.h"

// ---- The rule book (191/6) ----

inline constexpr size_t kSectRuleCount = 15;
inline constexpr size_t kSectRuleBytes = 100;
inline constexpr size_t kSectPunishRows = 5;
inline constexpr size_t kSectRuleBookSize = 1570;

struct TSectPunishRow {
  uint8_t Ticked = 0;
  int32_t Low = 0, High = 0;
  uint8_t Kind = 0;
  uint8_t Minutes = 0;
};

struct TSectRuleBook {
  std::array<std::string, kSectRuleCount> Rules;
  std::array<TSectPunishRow, kSectPunishRows> Rows;
};

// The first 1,570 bytes; a shorter payload leaves the rest empty. A rule's length byte
// never reaches past its 100 bytes.
TSectRuleBook ReadSectRuleBook(std::string_view Payload);
// A punishment row as it travels: ticked, low, high, kind, minutes (11 bytes).
std::string SectPunishRowBytes(const TSectPunishRow& Row);

// The two display lines of a rule: the text split after byte 49 (50 when a double-byte
// character starts there) and line 1 prefixed with "n.".
struct TSectRuleLines {
  std::string First, Second;
};
TSectRuleLines SectRuleLines(int32_t Number, const std::string& Text);

// The punishment kinds: their item texts ("2.无法学习武功") and longest minutes; 0 for a
// kind not known.
std::string SectPunishText(uint8_t Kind);
int32_t SectPunishMaxMinutes(uint8_t Kind);
// The number prompt for a kind's minutes.
std::string SectPunishPrompt(uint8_t Kind);

// The punishment view as the master edited it: ticks and kinds by row, and the six
// bound editors' texts (row 1 low, high; row 4 low, high; row 5 low, high).
struct TSectPunishEdit {
  std::array<bool, kSectPunishRows> Ticked{};
  std::array<uint8_t, kSectPunishRows> Kind{};
  std::array<std::string, 6> Bounds;
};
// The first failure: its notice and the bound editor to focus (0-5, or -1 for none);
// an empty notice when the punishments may go.
struct TSectPunishFault {
  std::string Notice;
  int32_t Editor = -1;
};
TSectPunishFault ValidateSectPunishments(const TSectPunishEdit& Edit);
// A bound editor's text as a number: a trimmed optional "-" and digits; 0 for
// anything else (the digits-only editors of rows 1 and 4 hold nothing else).
int32_t SectBoundValue(const std::string& Text);

// ---- The status reply (191/7) ----

struct TSectMemberEntry {
  std::string Name;   // up to 16 bytes
  std::string Title;  // up to 8 bytes
  uint8_t Formal = 0;
};
struct TSectStatusReply {
  TSectStatusBlock Block;
  std::array<std::string, 8> Holders;  // duty d's holder A at 2(d-1), holder B next
  std::vector<TSectMemberEntry> Members;
  uint16_t DeclaredMembers = 0;        // the count as sent
};
// The block, the holder names and the members as far as the payload reaches; the
// member count never exceeds the whole entries that arrived.
TSectStatusReply ReadSectStatusReply(std::string_view Payload);

// The duties' names, 1..4.
const char* SectDutyName(int32_t Duty);
// Row r (0..7) of the duty list: the duty's name (or blanks on a holder B row) padded
// to 12, then the holder's name padded to 16.
std::string SectDutyRow(int32_t Row, const std::string& Holder);
// The holder's name of a duty row (characters 13 to 28), cleaned as chat text.
std::string SectDutyRowHolder(const std::string& Row);
// A member row: the name padded to 16, the rank title, "(见习生)" for a trainee.
std::string SectMemberRow(const TSectMemberEntry& Member);
// The refusal of giving Slot (0..7) to the player Id, empty when it may be given:
// the other place of the same duty, a fourth place, a trainee.
std::string SectDutyRefusal(const std::array<int32_t, 8>& Ids, int32_t Slot, int32_t Id, bool Trainee);
// The feature's mark beside its value: "+" from 0 on, none below.
std::string SectFeatureMark(int16_t Value);

// ---- The features (191/1 presets, 191/20) ----

inline constexpr size_t kSectFeatures = 10;
const char* SectFeatureName(size_t Feature);  // 1..10

// The feature points being spent: never a value below the one received, and the
// remaining points plus the raises always make the initial points.
class TSectFeaturePoints {
 public:
  // Preset 1..12 with its 10 points; false for another preset (nothing changes).
  bool FromPreset(int32_t Preset);
  // Points and ten values; the values a short payload lacks are 0.
  void FromPayload(std::string_view Payload);
  bool Raise(size_t Feature);  // 1..10
  bool Lower(size_t Feature);
  void Reset();
  // The edited values become the received ones.
  void Commit();
  bool CanLower(size_t Feature) const;
  bool Raised(size_t Feature) const { return CanLower(Feature); }
  // The request body: the remaining points and the ten edited values.
  std::string Bytes() const;

  uint8_t Initial = 0, Remaining = 0;
  std::array<int16_t, kSectFeatures> Received{}, Edited{};
};

// ---- The notes (191/27) ----

inline constexpr size_t kSectNotes = 15;
inline constexpr size_t kSectNoteRecord = 117;
inline constexpr size_t kSectNoteTitle = 16;
inline constexpr size_t kSectNoteContent = 100;
// The placeholder of an empty slot.
inline constexpr const char* kSectNewNote = "新记事";

struct TSectNote {
  std::string Title;    // trimmed; "新记事" for an empty slot
  std::string Content;  // without the title's 16 bytes
};
std::array<TSectNote, kSectNotes> ReadSectNotes(std::string_view Payload);
// The four display lines of a content: 31 bytes a line (32 when a double-byte
// character starts at byte 31).
std::vector<std::string> SectNoteDisplayLines(const std::string& Content);
// The content editor's lines: 29 bytes a line (30 when a double-byte character starts
// at byte 29), a text of up to 30 bytes on one line.
std::vector<std::string> SectNoteMemoLines(const std::string& Content);
// The editor's text: the trimmed lines joined, cut to 100 bytes (never inside a
// character).
std::string SectNoteFromMemo(const std::vector<std::string>& Lines);
// A text cut to at most Limit bytes, never inside a double-byte character.
std::string SectCutText(const std::string& Text, size_t Limit);
// The save request's body: each changed note's number, length and the title padded to
// 16 followed by its content; a note deleted since it came goes as 16 blanks alone.
std::string SectNotesSaveBytes(const std::array<TSectNote, kSectNotes>& Received,
                               const std::array<TSectNote, kSectNotes>& Now);
