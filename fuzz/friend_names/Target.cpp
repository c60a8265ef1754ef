// The friend file as the name prompt lists it ("prlfile\qv<id>.frd": a u16 count and
// 45-byte records, the name a length byte at byte 3 and its bytes, or the old ".txt"
// form of one name a line): every row is a name of 1 to 16 bytes, a name the player
// directory knows as one of the game's own characters (id 300 or less) is never
// listed, and the count never reaches past the records the file holds.
//
// Input: the ".frd" bytes as a part (an empty part leaves it away), the ".txt" bytes
// as a part, then the known players as parts of a u16 id and a name.
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "features/lanterns/LanternRules.h"
#include "world/CharacterLists.h"
#include "world/Player.h"
#include "world/PlayerManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 40000) return 0;
  fuzz::TInput in(data, size);
  const fuzz::TScratch& scratch = fuzz::TScratch::Get();
  const std::string frd = in.Part();
  const std::string txt = in.Part();
  scratch.Remove("qv00000000001.frd");
  scratch.Remove("qv00000000001.txt");
  if (!frd.empty()) scratch.Put("qv00000000001.frd", frd);
  scratch.Put("qv00000000001.txt", txt);
  Twb_PlayerManager players;
  wb_PlayerManager = &players;
  for (int i = 0; i < 8 && !in.Empty(); ++i) {
    const std::string known = in.Part();
    if (known.size() < 2) continue;
    const int32_t id = static_cast<uint8_t>(known[0]) | static_cast<uint8_t>(known[1]) << 8;
    if (Twb_Player* p = players.GetByIndex(players.AddPlayer(id))) p->SetName(known.substr(2));
  }
  std::vector<TFriendListEntry> friends;
  ReadFriendFile(scratch.ClientName("qv00000000001.frd"), friends);
  if (!frd.empty()) FUZZ_CHECK(friends.size() <= (frd.size() < 2 ? 0 : (frd.size() - 2) / kFriendRecord));
  const auto knownId = [&](const std::string& name) {
    const Twb_Player* p = players.GetByIndex(players.IndexOfName(name));
    return p ? p->FId : -1;
  };
  for (const lantern_rules::TNameRow& row : lantern_rules::FriendRows(friends, knownId)) {
    FUZZ_CHECK(!row.Name.empty() && row.Name.size() <= kListNameBytes);
    const int32_t id = knownId(row.Name);
    FUZZ_CHECK(id < 0 || id > kHighestServiceId);
    FUZZ_CHECK(row.Second == (id < 0 ? std::string() : std::string(lantern_rules::kOnLineMark)));
  }
  wb_PlayerManager = nullptr;
  return 0;
}
