// The message log's quick adds to the per-character refuse-to-listen and friend lists.
#include <algorithm>

#include "hud/NoteForm.h"
#include "world/CharacterLists.h"
#include "world/Player.h"
#include "world/PlayerManager.h"

namespace {
const Twb_Player* ListedPlayer(int32_t id) {
  return wb_PlayerManager ? wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfId(id)) : nullptr;
}
}  // namespace

void Twb_NoteForm::AddToIgnoreList(int32_t speaker) {
  const TCharacterListSettings lists = CharacterListSettings();
  if (!lists.Valid()) return;
  // The file, not the settings, is the list here: entries another window of this run
  // left only in the settings are not in it.
  std::vector<TRefuseListenEntry> entries;
  if (!ReadRefuseListenFile(lists.RefuseListenFile, entries)) AddMessage("读档不完整", 0);
  const Twb_Player* player = ListedPlayer(speaker);
  if (!player) return;
  const std::string id = std::to_string(player->FId);
  if (std::any_of(entries.begin(), entries.end(), [&](const TRefuseListenEntry& e) { return e.Id == id; })) {
    AddMessage("已经设定过", 0);
    return;
  }
  entries.push_back({id, CutName(player->GetName())});
  lists.RefuseListenIds->clear();
  for (const TRefuseListenEntry& e : entries) lists.RefuseListenIds->push_back(e.Id);
  WriteRefuseListenFile(lists.RefuseListenFile, entries);
}

void Twb_NoteForm::AddToFriendList(int32_t speaker) {
  const TCharacterListSettings lists = CharacterListSettings();
  if (!lists.Valid()) return;
  const Twb_Player* player = ListedPlayer(speaker);
  if (!player || player->FId <= kHighestServiceId) return;
  const std::string& name = player->GetName();
  if (std::find(lists.FriendNames->begin(), lists.FriendNames->end(), name) != lists.FriendNames->end()) {
    AddMessage("已经设定过", 0);
    return;
  }
  lists.FriendNames->push_back(name);
  lists.FriendMarks->push_back(std::string(kPlainFriendMark));
  lists.FriendIds->push_back(std::to_string(player->FId));
  // The file is rebuilt from the settings, so that friends the list window added in
  // this run stay in it.
  WriteFriendFile(lists.FriendFile, SettingsFriends(lists));
}
