/*
 * Keeps the sect records and the honour ranks in step with the server's messages and answers
 * questions about leaders, officers and titles. Records are reached by sect id through the id
 * table, while the honour ranks lie apart in HonourHolders, whose row n belongs to entry n - 1 of
 * kHonourCodes. LoadHonourHolders fills those rows, and the title methods search them by character
 * id. Changes that touch players or names on the map are passed on to wb_PlayerManager and
 * wb_ManManager when these exist.
 */
#include "world/FactionManager.h"

#include "engine/tables/SchoolTables.h"
#include "engine/util/FileLog.h"
#include "net/PayloadReader.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/session/GameEvents.h"

namespace {
// The sect codes of the honour rows, row 1 first.
constexpr std::array<uint8_t, Twb_FactionManager::kHonourRows> kHonourCodes = {
    25, 36, 32, 26, 33, 21, 22, 10, 11, 12, 15, 19, 23, 27, 14, 13, 101};

// Sects whose title tables carry seven more entries for female figures.
bool HasFemaleTitles(int32_t Code) { return Code == 19 || Code == 32 || Code == 33 || Code == 36; }

// Of the codes in kHonourCodes only 101 fails this test, so a rank in its row never yields a
// title.
bool HasTitles(int32_t Code) {
  switch (Code) {
    case 10: case 11: case 12: case 13: case 14: case 15:
    case 21: case 22: case 23: case 25: case 26: case 27:
      return true;
    default:
      return HasFemaleTitles(Code);
  }
}

// The honour titles by sect code and entry; entries without a title are empty.
std::string TitleText(int32_t Code, int32_t Entry) {
  if (Code == 26) {
    static const char* const kBeggars[] = {"帮主", "副帮主", "护法长老"};
    if (Entry >= 1 && Entry <= 3) return kBeggars[Entry - 1];
  }
  return std::string();
}

// Limit counts bytes, not characters; a shorter text comes back whole, because substr stops at the
// end.
std::string Cut(std::string_view Text, size_t Limit) { return std::string(Text.substr(0, Limit)); }
}  // namespace

int32_t Twb_Faction::GradeOfMember(int32_t CharId) const {
  for (const TGrade& g : MemberGrades)
    if (g.Id == CharId) return g.Grade;
  return -1;
}

Twb_FactionManager::Twb_FactionManager() {
  for (int32_t id = 1; id <= kBuiltIn; ++id) {
    Twb_Faction* f = GetByIndex(Add(static_cast<uint16_t>(id)));
    // The school names name the built-in sects 10 to 37 by their code.
    if (f && id >= 10 && id <= 37) f->Name = SchoolName(id);
  }
}

void Twb_FactionManager::AddFaction(int32_t LeaderId, uint16_t SectId, std::string_view Name) {
  Twb_Faction* f = GetByIndex(Add(SectId));
  if (!f) return;
  f->Name = Cut(Name, Twb_Faction::kNameLimit);
  f->LeaderId = LeaderId;
}

// A sect that is present but has no leader gives 0, as after ClearLeader, which callers can tell
// from the -1 of a missing sect.
int32_t Twb_FactionManager::GetLeader(uint16_t SectId) const {
  const Twb_Faction* f = Find(SectId);
  return f ? f->LeaderId : -1;
}

bool Twb_FactionManager::IsLeader(uint16_t SectId, int32_t CharId) const {
  const Twb_Faction* f = Find(SectId);
  return f && f->LeaderId == CharId;
}

void Twb_FactionManager::ClearLeader(uint16_t SectId) {
  if (Twb_Faction* f = Find(SectId)) f->LeaderId = 0;
}

bool Twb_FactionManager::IsOfficer(uint16_t SectId, int32_t CharId, int32_t Post) const {
  const Twb_Faction* f = Find(SectId);
  if (!f || Post < 1 || Post > 4) return false;
  // Post 3 gives i = 4, so indices 4 and 5 are compared, which are officer slots 5 and 6.
  const size_t i = static_cast<size_t>(2 * Post - 2);
  return f->OfficerIds[i] == CharId || f->OfficerIds[i + 1] == CharId;
}

void Twb_FactionManager::SetOfficer(int32_t Slot, int32_t CharId) {
  if (Slot < 1 || Slot > 8) return;
  // The sect stays 0 when there is no player table or no record of the character; the built-in ids
  // start at 1, so 0 names none of them.
  uint16_t sect = 0;
  if (wb_PlayerManager)
    if (const Twb_Player* p = wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfId(CharId))) sect = p->FSectId;
  if (Twb_Faction* f = Find(sect)) f->OfficerIds[static_cast<size_t>(Slot - 1)] = CharId;
}

void Twb_FactionManager::Remove(uint16_t SectId) {
  // An id without a record ends here, and the players are left as they are.
  if (!RemoveId(SectId)) return;
  if (wb_PlayerManager) wb_PlayerManager->LeaveSect(0, SectId);
}

void Twb_FactionManager::LoadFactions(int32_t Count, std::string_view Payload) {
  for (int32_t n = 0; n < Count && Payload.size() >= kRecordSize; ++n) {
    const std::string_view rec = Payload.substr(0, kRecordSize);
    Payload.remove_prefix(kRecordSize);
    // The 47 bytes are four for the leader, two for the id, nine for the name field and eight
    // officers of four bytes each. The reader sees one record only, so a bad field cannot run into
    // the next one.
    TPayloadReader r(rec, 67);
    const int32_t leader = r.I32("the sect leader");
    const uint16_t id = r.U16("the sect id");
    const std::string name = r.ShortText(8, "the sect name");
    Twb_Faction* f = GetByIndex(Add(id));
    if (!f) continue;
    f->Name = name;
    f->LeaderId = leader;
    for (int32_t& officer : f->OfficerIds) officer = r.I32("an officer");
  }
  // Done once after the loop, when all names of the batch are in place.
  if (wb_ManManager) wb_ManManager->RefreshSectNames();
}

int32_t Twb_FactionManager::HonourRowOf(int32_t SectCode) {
  for (size_t i = 0; i < kHonourCodes.size(); ++i)
    if (SectCode != 0 && kHonourCodes[i] == SectCode) return static_cast<int32_t>(i) + 1;
  return 0;
}

void Twb_FactionManager::LoadHonourHolders(std::string_view Payload) {
  TPayloadReader r(Payload, 0);
  try {
    const uint8_t groups = r.U8("the honour group count");
    for (uint8_t g = 0; g < groups; ++g) {
      const uint8_t code = r.U8("the sect code");
      const uint8_t count = r.U8("the holder count");
      // A code above 100 is no honour row: one 32-bit id follows it, and reading ends there
      // whatever the group count says.
      if (code > 100) {
        const uint32_t id = r.U32("the first self-made art");
        if (wb_PlayerManager) wb_PlayerManager->FSelfMadeArtId = static_cast<int32_t>(id);
        return;
      }
      const int32_t row = HonourRowOf(code);
      if (row == 0) return;
      if (count > kHonourSlots) {
        WriteErrorLog("honour holders: a row of " + std::to_string(count) + " ids refused");
        return;
      }
      // The ids are gathered here first, because a refused id or an exception from the reader can
      // come in the middle of a row; HonourHolders is written only after the whole group has been
      // read.
      std::array<int32_t, kHonourSlots> ids{};
      for (uint8_t j = 0; j < count; ++j) {
        const uint32_t id = r.U32("an honour holder");
        if (id >= 0x80000000u) {
          WriteErrorLog("honour holders: an id of 2^31 or more refused");
          return;
        }
        ids[j] = static_cast<int32_t>(id);
      }
      for (uint8_t j = 0; j < count; ++j) HonourHolders[static_cast<size_t>(row - 1)][j] = ids[j];
    }
  } catch (const TPayloadError& e) {
    WriteErrorLog(std::string("honour holders: ") + e.what());
  }
}

bool Twb_FactionManager::HonourTitleEntry(int32_t CharId, int32_t Figure, int32_t& Code, int32_t& Entry) const {
  if (CharId == 0) return false;
  // If nobody answers the event, the id counts as not listed and the search goes on.
  if (TListedIdAsked listed{CharId}; RaiseGameEvent(listed) && listed.Listed) return false;
  for (size_t row = 0; row < HonourHolders.size(); ++row)
    for (size_t s = 0; s < HonourHolders[row].size(); ++s) {
      if (HonourHolders[row][s] != CharId) continue;
      Code = kHonourCodes[row];
      // The first row holding the id decides, with no search of later rows. Code is already
      // written at this point, so callers may use it only when the result is true.
      if (!HasTitles(Code)) return false;
      Entry = static_cast<int32_t>(s) + 1;
      // Slot 3 of sect 19 gives entry 3, or entry 10 for a figure code of 130.
      if (HasFemaleTitles(Code) && Figure > 127) Entry += 7;
      return true;
    }
  return false;
}

std::string Twb_FactionManager::GetHonourTitle(int32_t CharId, int32_t Figure) const {
  int32_t code = 0, entry = 0;
  // A rank can be found and still have no text: slot 4 of sect 26 gives entry 4, past the three
  // titles stored for it.
  return HonourTitleEntry(CharId, Figure, code, entry) ? TitleText(code, entry) : std::string();
}

bool Twb_FactionManager::IsFirstHonourHolder(int32_t SectCode, int32_t CharId) const {
  const int32_t row = HonourRowOf(SectCode);
  if (row == 0) return false;
  // Empty slots hold 0, so the test below keeps character id 0 from matching an unfilled row.
  const int32_t first = HonourHolders[static_cast<size_t>(row - 1)][0];
  return first != 0 && first == CharId;
}
