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
#include "world/StoredItemSets.h"

namespace {
std::vector<std::string> TextLines(const std::string& name) {
  std::vector<std::string> lines;
  if (FileExists(name)) ReadListTextLines(name, lines);
  return lines;
}
}  // namespace

void Twb_GameSet::LoadIgnoreList() {
  std::vector<TRefuseListenEntry> entries;
  ReadRefuseListenFile(IgnoreFileName(), entries);
  for (TRefuseListenEntry& e : entries) FIgnoreIds.push_back(std::move(e.Id));
}

void Twb_GameSet::LoadFriendList() {
  std::vector<TFriendListEntry> entries;
  ReadFriendFile(FriendFileName(), entries);
  for (TFriendListEntry& e : entries) {
    FFriendTags.push_back(std::move(e.Mark));
    FFriendNames.push_back(Twb_ManManager::NormaliseName(e.Name));
    FFriendIds.push_back(std::move(e.Id));
  }
}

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
    if (list->empty()) {
      DeleteFile(name);
      continue;
    }
    const size_t n = std::min(list->size(), kNoteLimit);
    std::string data = WordToBytes(static_cast<uint16_t>(n));
    for (size_t i = 0; i < n; ++i) {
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

void Twb_GameSet::LoadBkTexts() { FBkTexts = TextLines(CharacterFile("bk" + Id10(FRoleId) + ".txt")); }

void Twb_GameSet::SaveBkTexts() const {
  DeleteFile("bk" + Id10(FRoleId) + ".txt");
  std::string data;
  for (const std::string& line : FBkTexts) data += line + "\r\n";
  WriteWholeFile(PrlFolder() + "bk" + Id10(FRoleId) + ".txt", data);
}

bool Twb_GameSet::IsUnstorableItem(uint8_t flag, uint16_t itemNo) const {
  if (NeverStoredItem(itemNo)) return true;
  const bool pouchUsed =
      wb_Role1 && std::any_of(wb_Role1->FPouch.begin(), wb_Role1->FPouch.end(), [](const TRolePouchSlot& s) { return s.Item != 0; });
  if (itemNo == 40943 && pouchUsed) {
    AddNotice("请先卸下霹雳腰包上的东西", 0);
    return true;
  }
  if (flag == 0) return false;
  const uint8_t kind = GetItemRecord(itemNo).Kind;
  return kind == 4 || kind == 5 || (kind >= 8 && kind <= 12);
}

void Twb_GameSet::ListChoiceItems(std::vector<uint16_t>& list) {
  for (int i = 0; i < ItemTableSize; ++i) {
    const ItemRecord& r = ItemTable[static_cast<size_t>(i)];
    if (r.Number == 0 || (r.Kind != 1 && r.Kind != 2)) continue;
    if (PetBuyableItem(r.Number)) list.push_back(r.Number);
  }
}
