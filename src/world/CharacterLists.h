#pragma once
// The per-character refuse-to-listen and friend list files, shared by the settings'
// load, the message log's quick adds and the list window: readers of the binary files
// and of their old text forms, and writers that replace the old text form.
//
// Refuse-to-listen ".stp": u16 count, then 21-byte records (i32 id, the name as a
// length byte and 16 bytes); its old ".txt" beside it: lines "id*name".
// Friends ".frd": u16 count, then 45-byte records (mark as a length byte and 2 bytes,
// name as a length byte and 16 bytes, i32 id at 20, 21 bytes 0); its old ".txt": one
// name a line. All little-endian.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TRefuseListenEntry {
  std::string Id;  // decimal text
  std::string Name;
  bool operator==(const TRefuseListenEntry&) const = default;
};

struct TFriendListEntry {
  std::string Mark;  // "__", or "“" for a partner of the friends chat
  std::string Name;
  std::string Id;  // decimal text; "0" when the player was not known
  bool operator==(const TFriendListEntry&) const = default;
};

inline constexpr size_t kListNameBytes = 16;
inline constexpr size_t kRefuseListenRecord = 21;
inline constexpr size_t kFriendRecord = 45;
// The mark of a friend added by hand or from the log.
inline constexpr std::string_view kPlainFriendMark = "__";
// Ids up to this one belong to the game's own characters, which are never friends.
inline constexpr int32_t kHighestServiceId = 300;

// Reads the ".stp" file, or when it is missing its old ".txt" form, appending to Out.
// False when the file is damaged: a count past the records held (the whole records
// are read) or a text holding a 0 byte (the lines before it are read). Names are cut
// to 16 bytes. An old text line that is empty, has no "*" or whose id part is no
// number is skipped: the text file goes when the ".stp" is written, so such a line
// could not be kept anyway.
bool ReadRefuseListenFile(const std::string& stpName, std::vector<TRefuseListenEntry>& Out);
// The ".frd" file, or its old ".txt", appending to Out, as ReadRefuseListenFile. A
// record whose name is blank or longer than 16 bytes is skipped, and so is a name that
// a known player of id 300 or less carries; a text line gets the mark "__" and the
// known player's id ("0" when not known).
bool ReadFriendFile(const std::string& frdName, std::vector<TFriendListEntry>& Out);

// Delete the old ".txt" beside the file, then write the first 65,535 entries. False,
// with one log line, when the file cannot be written.
bool WriteRefuseListenFile(const std::string& stpName, const std::vector<TRefuseListenEntry>& Entries);
bool WriteFriendFile(const std::string& frdName, const std::vector<TFriendListEntry>& Entries);
// The file images the writers write.
std::string RefuseListenFileBytes(const std::vector<TRefuseListenEntry>& Entries);
std::string FriendFileBytes(const std::vector<TFriendListEntry>& Entries);

// The server's refuse-to-receive list: names, each a length byte and its bytes, to
// the end; a length past the end stops the list there.
std::vector<std::string> ParseRefuseReceiveList(std::string_view Payload);

// The count (u16) at the front of a list file and how many whole records of Size
// follow it; Complete becomes false (with a log line) when the count passes them.
size_t WholeListRecords(const std::string& Data, size_t Size, const std::string& Name, bool& Complete);
// The short text of a fixed field at At: its length byte, cut to Capacity.
std::string ListFieldText(std::string_view Data, size_t At, size_t Capacity);
// The lines of a text file without their CR LF ends; false when it cannot be read or
// holds a 0 byte, which only a damaged file does (the lines before it are given).
bool ReadListTextLines(const std::string& Name, std::vector<std::string>& Lines);

// The first N bytes of a name, as the records hold it.
std::string CutName(std::string_view Name, size_t N = kListNameBytes);

// The lists as the per-character settings hold them, and the names of their files.
// The settings belong to the client shell, which answers for them in the world
// (TCharacterListsAsked); outside it the lists cannot be reached.
struct TCharacterListSettings {
  std::vector<std::string>* RefuseListenIds = nullptr;
  std::vector<std::string>* FriendNames = nullptr;
  std::vector<std::string>* FriendMarks = nullptr;
  std::vector<std::string>* FriendIds = nullptr;
  std::string RefuseListenFile;  // the ".stp"
  std::string FriendFile;        // the ".frd"
  bool Valid() const { return RefuseListenIds && FriendNames && FriendMarks && FriendIds; }
};
// The settings' friend lists as entries (a missing mark is "__", a missing id "0"),
// and the three lists refilled from entries.
std::vector<TFriendListEntry> SettingsFriends(const TCharacterListSettings& Lists);
void SetSettingsFriends(const TCharacterListSettings& Lists, const std::vector<TFriendListEntry>& Entries);
// The lists; not Valid() without settings.
TCharacterListSettings CharacterListSettings();
