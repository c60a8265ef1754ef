#pragma once
// The known-player directory: the players the server has told the client about, in
// 2,800 slots. A record keeps its slot until it is removed; lookups give the lowest
// slot. It also keeps server-given state that belongs to no single player: three id
// lists and the placement records that decide where some NPCs stand.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/Player.h"

class TPayloadReader;

class Twb_PlayerManager {
 public:
  static constexpr int32_t kSlots = 2800;

  // A new empty record of this id in the first free slot (appended at the top when
  // there is no hole below it). -1 and nothing added when the table is full. Does not
  // look for a record of the same id.
  int32_t AddPlayer(int32_t Id);
  // The slot of the id's record, or a new record's; -1 when the table is full.
  int32_t FindOrAddPlayer(int32_t Id);
  // Reads one player record from the reader into the record at the index (an empty
  // slot or an index outside the table reads nothing).
  void LoadPlayerAt(int32_t Index, TPayloadReader& R);
  // Lowest slot below the top whose record has this id; -1 when none.
  int32_t IndexOfId(int32_t Id) const;
  // Lowest slot whose record has this name, without regard to ASCII case; -1 when none.
  int32_t IndexOfName(const std::string& Name) const;
  // The record; null for an index outside 0..top-1 or an empty slot.
  Twb_Player* GetByIndex(int32_t Index) const;
  // Frees the record of this id (the lowest one) and leaves its slot free, and drops
  // the player's following child; nothing when no player of the id is known. A
  // character on the map that still shows the record lets go of it first.
  void RemovePlayer(int32_t Id);

  // Tells of a listed friend (by the known player's name) that came online (State 1)
  // or went offline (2) with a notice; ids 100..300 and unknown ids tell nothing.
  void NotifyFriendOnline(int32_t Id, int State) const;

  // An organisation is gone: its members keep the name but lose the id.
  void ClearOrg(uint16_t OrgId);
  // An organisation has a new id.
  void RenumberOrg(uint16_t OldId, uint16_t NewId);
  // Id not 0: the first record of the id leaves its sect. Sect id not 0: every member
  // of the sect leaves it (the sect is dissolved). Leaving empties the sect id, name
  // and rank title.
  void LeaveSect(int32_t Id, uint16_t SectId);
  // The rank titles of a player-founded sect's members: two bytes, then 13-byte
  // entries (u32 id, a short text of at most 8 bytes in 9) to the end; unknown ids
  // and a short remainder are skipped.
  void SetSectRankTitles(const std::string& Message);
  // The aura flag of each known id.
  void MarkAura(const std::vector<int32_t>& Ids);
  void UnmarkAura(const std::vector<int32_t>& Ids);
  // A character of this id has come onto the map: the aura the player carries goes
  // with it (the character's aura mark starts).
  void RestoreAura(int32_t Id) const;

  // The characters that wear the three honour overlays (0 none); while one is set
  // its animation phase runs.
  std::array<int32_t, 3> FHonourIds{};
  // The characters whose name plates carry a title (0 none): the three ranking ids
  // ("武林盟主", "武林霸主", "武林少主"), the war god and the first self-made art.
  std::array<int32_t, 3> FRankingIds{};
  int32_t FWarGodId = 0;
  int32_t FSelfMadeArtId = 0;

  // The own player's server tag, compared with the others' on the joined servers.
  std::string FOwnServerTag;
  // Marks that the figure drawing shows, as the server sends them: three short id
  // lists, the active marked id with its saved look byte, and two long id lists.
  std::array<int32_t, 3> FMarkedIdsA{};
  std::array<int32_t, 3> FMarkedIdsB{};
  std::array<int32_t, 4> FMarkedIdsC{};
  int32_t FMarkedLook = 0;   // the id whose look byte is saved; 0 none
  uint8_t FSavedLook = 0;
  bool FLookSaved = false;
  std::vector<int32_t> FIdListA;
  std::vector<int32_t> FIdListB;
  // The character whose look a party join gave over (0 none), its confirmed copy and
  // the look's figure byte (bit 7: female); the battle view shows its attacks as
  // action 5 while both ids agree.
  int32_t FLookOverrideId = 0;
  int32_t FLookOverrideConfirmId = 0;
  uint8_t FLookOverrideFigure = 0;

  // Where an NPC of a server-placed code stands: its code, map and pixel point.
  struct TNpcPlacement {
    uint16_t Code = 0;
    int32_t Map = 0;
    int32_t X = 0;
    int32_t Y = 0;
  };
  // Codes 59005..59010: whether each is shown.
  std::array<uint8_t, 6> FNpcShowFlags{};
  // Codes 59000..59004 (records 0..4) and 59011..59024 (records 5..18).
  std::array<TNpcPlacement, 19> FNpcPlacements{};
  // Codes 60234 and 60235.
  std::array<TNpcPlacement, 2> FNpcPlacements2{};
  // The placement record of a code, or null for a code without one.
  const TNpcPlacement* PlacementOf(int32_t Code) const;

  // The special lists the figure drawing asks: the rank (1-4) of the four champion
  // ids (FMarkedIdsC, in order; 0 when not one), membership in the lists of three
  // (FMarkedIdsA, FMarkedIdsB) and in the growable list (FIdListA, its first 256).
  // Id 0 is never a member.
  int ChampionRank(int32_t Id) const;
  bool InListA(int32_t Id) const;
  bool InListB(int32_t Id) const;
  bool InDynamicList(int32_t Id) const;

  int32_t FCount = 0;  // records held
  int32_t FTop = 0;    // one past the highest slot used
  std::array<std::unique_ptr<Twb_Player>, kSlots> FSlots;
};

// Present from the world's creation to its release.
inline Twb_PlayerManager* wb_PlayerManager = nullptr;

// The known player of an id, null when none (or outside the world).
inline Twb_Player* KnownPlayer(int32_t Id) {
  return wb_PlayerManager ? wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfId(Id)) : nullptr;
}
// The name of a known player, empty when the id is not known.
inline std::string KnownPlayerName(int32_t Id) {
  const Twb_Player* p = KnownPlayer(Id);
  return p ? p->GetName() : std::string();
}
