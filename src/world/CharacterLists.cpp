/*
 * Turns the two per-character name lists into file bytes and back, and carries friends between
 * entries and the settings' parallel lists. Both readers hand ReadListFile one callback for a
 * binary record and one for an old text line; it picks the file and reports damage, while the
 * callbacks choose which entries to append. The writers build the whole image in memory before
 * Write removes the old text and stores it. Service characters are recognised through the player
 * manager, so friends read before the players are known pass that test.
 */
#include "world/CharacterLists.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/util/FileLog.h"
#include "engine/util/TextUtils.h"
#include "engine/util/WireBytes.h"
#include "platform/Files.h"
#include "platform/SysUtils.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/session/GameEvents.h"

namespace {

// The largest count the u16 at the front of a file can hold.
constexpr size_t kMostEntries = 0xFFFF;
// Offsets follow from the fields before them: 1 + 2 bytes of mark put the name at 3, and its 1 +
// 16 bytes put the id at 20.
constexpr size_t kFriendNameAt = 3;
constexpr size_t kFriendIdAt = 20;
constexpr size_t kMarkBytes = 2;





// The whole text must be a decimal int32: "12a" stops early, and a value out of range or an empty
// text fails too.
bool IsNumber(std::string_view text) {
  int32_t value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  return !text.empty() && error == std::errc() && end == last;
}

// The id of the known player of this name, or -1.
int32_t KnownId(const std::string& name) {
  const Twb_Player* p = wb_PlayerManager ? wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfName(name)) : nullptr;
  return p ? p->FId : -1;
}

// The result is capacity + 1 bytes whatever the text, which keeps later fields at their offsets.
// "abc" with capacity 16 gives the byte 3, the letters and 13 zero bytes.
std::string ShortField(std::string_view text, size_t capacity) {
  std::string field(capacity + 1, '\0');
  const size_t length = std::min(text.size(), capacity);
  field[0] = static_cast<char>(length);
  field.replace(1, length, text.substr(0, length));
  return field;
}

// Both lists derive their text name this way, so their files need different base names; otherwise
// writing one would delete the other's old text.
std::string OldTextName(const std::string& name) { return ChangeFileExt(name, ".txt"); }

bool Write(const std::string& name, const std::string& data) {
  // ReadListFile turns to the text when the binary file is missing, so a text left behind could
  // bring an outdated list back.
  if (FileExists(OldTextName(name))) DeleteFile(OldTextName(name));
  if (WriteWholeFile(name, data)) return true;
  WriteErrorLog(name + ": the list cannot be written");
  return false;
}

}  // namespace

// The count at the front and how many whole records of Size follow it; Complete is
// false when the count passes them.
size_t WholeListRecords(const std::string& data, size_t size, const std::string& name, bool& complete) {
  // An empty file counts as a complete, empty list; a single byte is a cut count.
  if (data.size() < 2) {
    complete = data.empty();
    if (!complete) WriteLog(name + ": the count is cut");
    return 0;
  }
  const size_t count = WireToU16(data);
  // With 21-byte records, 65 bytes hold (65 - 2) / 21 = 3. A count of 5 then yields 3 and an
  // incomplete list, while bytes beyond the announced records are ignored.
  const size_t whole = (data.size() - 2) / size;
  if (whole < count) {
    WriteLog(name + ": " + std::to_string(count) + " records announced, " + std::to_string(whole) + " held");
    complete = false;
  }
  return std::min(count, whole);
}

// The short text of a fixed field: its length byte, cut to the field.
std::string ListFieldText(std::string_view data, size_t at, size_t capacity) {
  // The cast keeps length bytes above 127 from turning negative. The caller must pass data that
  // reaches past the length byte, as whole records do.
  const size_t length = std::min<size_t>(static_cast<uint8_t>(data[at]), capacity);
  return std::string(data.substr(at + 1, length));
}

// The lines of an old text file; false when it holds a 0 byte, which only a damaged
// file does: the lines before it are given.
bool ReadListTextLines(const std::string& name, std::vector<std::string>& lines) {
  std::string data;
  if (!ReadWholeFile(name, data)) {
    WriteLog(name + ": cannot be read");
    return false;
  }
  const size_t zero = data.find('\0');
  const bool whole = zero == std::string::npos;
  if (!whole) {
    WriteLog(name + ": a 0 byte at " + std::to_string(zero) + " ends the list");
    // Drops the line holding the 0 byte as well, since its text is in doubt: "ab", a line feed,
    // "cd" and a 0 keep just "ab". With no line feed before it, nothing is left.
    data.resize(data.rfind('\n', zero) == std::string::npos ? 0 : data.rfind('\n', zero) + 1);
  }
  size_t from = 0;
  while (from < data.size()) {
    size_t end = data.find('\n', from);
    // A last line without a line feed still counts, and a final line feed adds no empty line.
    if (end == std::string::npos) end = data.size();
    std::string line = data.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    from = end + 1;
  }
  return whole;
}

std::string CutName(std::string_view Name, size_t N) { return std::string(Name.substr(0, N)); }

namespace {
// The binary file's whole records one by one, or when it is missing the old text
// file's lines; false when either is damaged or cannot be read.
template <class FromRecord, class FromLine>
bool ReadListFile(const std::string& name, size_t size, FromRecord fromRecord, FromLine fromLine) {
  // The binary file wins even when damaged; the text is not consulted then. With neither file the
  // result is true and nothing is appended, as for a list not yet written.
  if (FileExists(name)) {
    std::string data;
    if (!ReadWholeFile(name, data)) {
      WriteLog(name + ": cannot be read");
      return false;
    }
    bool complete = true;
    const size_t n = WholeListRecords(data, size, name, complete);
    // The views point into data, which ends with this block, so a callback must copy what it
    // keeps.
    for (size_t i = 0; i < n; ++i) fromRecord(std::string_view(data).substr(2 + size * i, size));
    return complete;
  }
  const std::string text = OldTextName(name);
  if (!FileExists(text)) return true;
  std::vector<std::string> lines;
  const bool complete = ReadListTextLines(text, lines);
  for (const std::string& raw : lines) fromLine(Trim(raw));
  return complete;
}

// An unknown name gives -1 and does not count as a service character.
bool IsServiceCharacter(const std::string& name) {
  const int32_t known = KnownId(name);
  return known >= 0 && known <= kHighestServiceId;
}
}  // namespace

bool ReadRefuseListenFile(const std::string& stpName, std::vector<TRefuseListenEntry>& Out) {
  return ReadListFile(
      stpName, kRefuseListenRecord,
      [&](std::string_view record) {
        Out.push_back({std::to_string(WireToU32(record)), ListFieldText(record, 4, kListNameBytes)});
      },
      [&](const std::string& line) {
        // The first star splits the line, so "12*a*b" is id 12 with the name "a*b".
        const size_t star = line.find('*');
        if (star == std::string::npos) return;
        const std::string id = Trim(line.substr(0, star));
        if (IsNumber(id)) Out.push_back({id, CutName(line.substr(star + 1))});
      });
}

bool ReadFriendFile(const std::string& frdName, std::vector<TFriendListEntry>& Out) {
  return ReadListFile(
      frdName, kFriendRecord,
      [&](std::string_view record) {
        // ListFieldText would cut such a name to 16 bytes and so could name someone else; the
        // record is dropped instead.
        if (static_cast<uint8_t>(record[kFriendNameAt]) > kListNameBytes) return;
        const std::string name = ListFieldText(record, kFriendNameAt, kListNameBytes);
        // Trimmed for the blank test alone; the name is stored with its spaces.
        if (Trim(name).empty() || IsServiceCharacter(name)) return;
        Out.push_back({ListFieldText(record, 0, kMarkBytes), name, std::to_string(WireToU32(record.substr(kFriendIdAt)))});
      },
      [&](const std::string& name) {
        if (name.empty() || name.size() > kListNameBytes || IsServiceCharacter(name)) return;
        const int32_t known = KnownId(name);
        Out.push_back({std::string(kPlainFriendMark), name, known < 0 ? "0" : std::to_string(known)});
      });
}

std::string RefuseListenFileBytes(const std::vector<TRefuseListenEntry>& Entries) {
  // One n sets both the announced count and the loop, so the two agree even when entries are left
  // out.
  const size_t n = std::min(Entries.size(), kMostEntries);
  std::string data = WordToBytes(static_cast<uint16_t>(n));
  for (size_t i = 0; i < n; ++i) {
    data += IntToBytes(static_cast<uint32_t>(StrToIntOrZero(Entries[i].Id)));
    data += ShortField(Entries[i].Name, kListNameBytes);
  }
  return data;
}

std::string FriendFileBytes(const std::vector<TFriendListEntry>& Entries) {
  const size_t n = std::min(Entries.size(), kMostEntries);
  std::string data = WordToBytes(static_cast<uint16_t>(n));
  for (size_t i = 0; i < n; ++i) {
    std::string record = ShortField(Entries[i].Mark, kMarkBytes) + ShortField(Entries[i].Name, kListNameBytes);
    record += IntToBytes(static_cast<uint32_t>(StrToIntOrZero(Entries[i].Id)));
    // Mark, name and id fill 3 + 17 + 4 = 24 bytes; zeros bring the record to 45.
    record.resize(kFriendRecord, '\0');
    data += record;
  }
  return data;
}

bool WriteRefuseListenFile(const std::string& stpName, const std::vector<TRefuseListenEntry>& Entries) {
  return Write(stpName, RefuseListenFileBytes(Entries));
}

bool WriteFriendFile(const std::string& frdName, const std::vector<TFriendListEntry>& Entries) {
  return Write(frdName, FriendFileBytes(Entries));
}

std::vector<std::string> ParseRefuseReceiveList(std::string_view Payload) {
  std::vector<std::string> names;
  size_t at = 0;
  while (at < Payload.size()) {
    const size_t length = static_cast<uint8_t>(Payload[at]);
    // For a length of 5 at offset 3 in a 5-byte payload, 3 + 1 + 5 passes the end; the names
    // already read are kept. A length of 0 adds an empty name and still moves on one byte.
    if (at + 1 + length > Payload.size()) {
      WriteLog("refuse-to-receive list: a name of " + std::to_string(length) + " bytes passes the end");
      break;
    }
    names.emplace_back(Payload.substr(at + 1, length));
    at += 1 + length;
  }
  return names;
}

TCharacterListSettings CharacterListSettings() {
  TCharacterListsAsked ask;
  // The answer is read straight after this call, so a handler must fill Lists before it returns.
  RaiseGameEvent(ask);
  return ask.Lists;
}

std::vector<TFriendListEntry> SettingsFriends(const TCharacterListSettings& Lists) {
  std::vector<TFriendListEntry> entries;
  if (!Lists.Valid()) return entries;
  const auto& names = *Lists.FriendNames;
  const auto& marks = *Lists.FriendMarks;
  const auto& ids = *Lists.FriendIds;
  // The names decide how many entries there are; surplus marks or ids are ignored.
  for (size_t i = 0; i < names.size(); ++i)
    entries.push_back({i < marks.size() ? marks[i] : std::string(kPlainFriendMark), names[i], i < ids.size() ? ids[i] : "0"});
  return entries;
}

void SetSettingsFriends(const TCharacterListSettings& Lists, const std::vector<TFriendListEntry>& Entries) {
  if (!Lists.Valid()) return;
  // All three lists are emptied and refilled together so that one index means the same friend in
  // each.
  Lists.FriendNames->clear();
  Lists.FriendMarks->clear();
  Lists.FriendIds->clear();
  for (const TFriendListEntry& e : Entries) {
    Lists.FriendNames->push_back(e.Name);
    Lists.FriendMarks->push_back(e.Mark);
    Lists.FriendIds->push_back(e.Id);
  }
}
