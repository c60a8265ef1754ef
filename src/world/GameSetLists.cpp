// The per-character lists of the settings object: ignored players, friends, death and
// kill notes and the bk texts, with their files; and the two item rules that live on
// the settings. A list file shorter than its count gives the records it holds whole.
// The ignore and friend files are read and written by world/CharacterLists, which the
// message log and the list window share.
#include <algorithm>

#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/WireBytes.h"
#include "engine/util/GameNotice.h"
#include "platform/Files.h"
#include "platform/SysUtils.h"
#include "world/GameSet.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/CharacterLists.h"
#include "world/Role.h"

namespace {
// A missing file gives an empty list without the reader being called.
std::vector<std::string> TextLines(const std::string& name) {
  std::vector<std::string> lines;
  if (FileExists(name)) ReadListTextLines(name, lines);
  return lines;
}
}  // namespace

// Entries are added behind whatever the list already holds, so it must be emptied before a second
// load or each id appears twice.
void Twb_GameSet::LoadIgnoreList() {
  std::vector<TRefuseListenEntry> entries;
  ReadRefuseListenFile(IgnoreFileName(), entries);
  for (TRefuseListenEntry& e : entries) FIgnoreIds.push_back(std::move(e.Id));
}

// The three vectors run in parallel: index i means the same friend in all of them, so they must
// grow and shrink together. Like the ignore list, this appends and does not clear.
void Twb_GameSet::LoadFriendList() {
  std::vector<TFriendListEntry> entries;
  ReadFriendFile(FriendFileName(), entries);
  for (TFriendListEntry& e : entries) {
    FFriendTags.push_back(std::move(e.Mark));
    FFriendNames.push_back(Twb_ManManager::NormaliseName(e.Name));
    FFriendIds.push_back(std::move(e.Id));
  }
}

// Each file is a two-byte count followed by 256-byte records, a length byte and up to 255 bytes of
// text. Record 3 therefore begins at 2 + 3 * 256 = 770. A file that is missing or cannot be read
// leaves its list as it was, and the other file is still tried.
void Twb_GameSet::LoadNotes() {
  const std::pair<std::string, std::vector<std::string>*> files[] = {
      {CharacterFile("Die" + Id10(FRoleId) + ".note"), &FDeathNotes},
      {CharacterFile("killer" + Id10(FRoleId) + ".note"), &FKillNotes}};
  for (const auto& [name, list] : files) {
    std::string data;
    if (!FileExists(name) || !ReadWholeFile(name, data)) continue;
    constexpr size_t kLine = 256;
    bool complete = true;
    const size_t n = WholeListRecords(data, kLine, name, complete);
    // Line 0 is the newest: the list ends with it.
    for (size_t i = n; i-- > 0;) list->push_back(ListFieldText(data, 2 + kLine * i, 255));
  }
}

void Twb_GameSet::SaveNotes() const {
  const std::pair<std::string, const std::vector<std::string>*> files[] = {
      {CharacterFile("Die" + Id10(FRoleId) + ".note"), &FDeathNotes},
      {CharacterFile("Killer" + Id10(FRoleId) + ".note"), &FKillNotes}};
  for (const auto& [name, list] : files) {
    // An empty list removes the file; otherwise the old notes would come back at the next load.
    if (list->empty()) {
      DeleteFile(name);
      continue;
    }
    // With 60 notes n is 50: i = 0 writes note 59 and i = 49 writes note 10, so the ten oldest
    // stay out of the file.
    const size_t n = std::min(list->size(), kNoteLimit);
    std::string data = WordToBytes(static_cast<uint16_t>(n));
    for (size_t i = 0; i < n; ++i) {
      // Starting from 256 zero bytes pads a short text, so every record keeps the size the loader
      // steps by. Longer text is cut at 255 bytes because its length must fit in one byte.
      std::string line(256, '\0');
      const std::string& text = (*list)[list->size() - 1 - i];
      const size_t length = std::min<size_t>(text.size(), 255);
      line[0] = static_cast<char>(length);
      line.replace(1, length, text.substr(0, length));
      data += line;
    }
    if (!WriteWholeFile(name, data)) WriteLog("notes: cannot write " + name);
  }
}

// Unlike the other loaders this replaces the list, so loading twice does not double the lines.
void Twb_GameSet::LoadBkTexts() { FBkTexts = TextLines(CharacterFile("bk" + Id10(FRoleId) + ".txt")); }

void Twb_GameSet::SaveBkTexts() const {
  // The name carries no folder, so this removes a copy lying in the current folder; the text
  // itself is written under PrlFolder.
  DeleteFile("bk" + Id10(FRoleId) + ".txt");
  std::string data;
  for (const std::string& line : FBkTexts) data += line + "\r\n";
  WriteWholeFile(PrlFolder() + "bk" + Id10(FRoleId) + ".txt", data);
}

bool Twb_GameSet::IsUnstorableItem(uint8_t flag, uint16_t itemNo) const {
  // Both ends of a pair belong to the range: 38103 falls in 38101 to 38105, and a single number is
  // written as a pair of equals.
  static constexpr std::pair<uint16_t, uint16_t> kFixed[] = {
      {28019, 28019}, {28032, 28032}, {28041, 28041}, {28062, 28062}, {35053, 35053}, {38101, 38105},
      {40322, 40322}, {40781, 40781}, {40840, 40840}, {40916, 40916}, {43086, 43086}, {45018, 45027},
      {48005, 48009}};
  for (auto [first, last] : kFixed)
    if (itemNo >= first && itemNo <= last) return true;
  const bool pouchUsed =
      wb_Role1 && std::any_of(wb_Role1->FPouch.begin(), wb_Role1->FPouch.end(), [](const TRolePouchSlot& s) { return s.Item != 0; });
  // This applies whatever the flag is, and asking has a visible effect: the player gets the
  // notice. With an empty pouch, or no player object, the item goes on to the rules below.
  if (itemNo == 40943 && pouchUsed) {
    AddNotice("请先卸下霹雳腰包上的东西", 0);
    return true;
  }
  if (flag == 0) return false;
  const uint8_t kind = GetItemRecord(itemNo).Kind;
  // With a nonzero flag, kind 9 is refused and kind 7 is allowed.
  return kind == 4 || kind == 5 || (kind >= 8 && kind <= 12);
}

void Twb_GameSet::ListChoiceItems(std::vector<uint16_t>& list) {
  static constexpr std::pair<uint16_t, uint16_t> kChoiceSet[] = {
      {11001, 11008}, {11026, 11026}, {11035, 11035}, {12001, 12006}, {12035, 12035}, {12041, 12041},
      {13015, 13016}, {14003, 14004}, {15012, 15015}, {16001, 16004}, {16006, 16006}, {16024, 16024},
      {18001, 18004}, {22002, 22004}, {22008, 22009}, {22016, 22016}, {22020, 22020}, {23001, 23001},
      {23022, 23022}, {24001, 24001}, {25001, 25001}, {25007, 25007}, {25012, 25012}, {25017, 25019},
      {26001, 26005}, {27001, 27001}, {27007, 27007}, {27010, 27010}, {27024, 27024}, {27036, 27036},
      {27048, 27048}, {28005, 28005}, {28007, 28008}, {28021, 28021}, {28024, 28024}, {28026, 28027},
      {28043, 28043}, {28047, 28048}, {29001, 29001}, {29003, 29004}, {31001, 31003}, {31007, 31010},
      {31031, 31031}, {31061, 31061}, {31063, 31063}, {31070, 31072}, {32001, 32011}, {33001, 33002},
      {34001, 34003}, {37001, 37012}, {40295, 40295}, {40304, 40306}, {40717, 40718}, {44006, 44007},
      {44013, 44014}, {44020, 44021}, {44051, 44054}, {44101, 44106}, {44154, 44158}, {44201, 44209},
      {44211, 44212}, {44218, 44220}, {44226, 44226}, {44228, 44228}, {44231, 44231}, {44252, 44267},
      {44301, 44302}, {44313, 44314}, {44317, 44318}, {44327, 44328}, {44330, 44330}, {45001, 45007},
      {45009, 45017}, {45295, 45295}, {54001, 54010}, {54012, 54017}, {55001, 55003}, {55028, 55048}};
  // Walking the item table on the outside gives table order, whatever the order of the ranges.
  // Item 11005 is appended if its kind is 1 or 2, and skipped with kind 3.
  for (int i = 0; i < ItemTableSize; ++i) {
    const ItemRecord& r = ItemTable[static_cast<size_t>(i)];
    if (r.Number == 0 || (r.Kind != 1 && r.Kind != 2)) continue;
    for (auto [first, last] : kChoiceSet)
      if (r.Number >= first && r.Number <= last) {
        list.push_back(r.Number);
        break;
      }
  }
}
