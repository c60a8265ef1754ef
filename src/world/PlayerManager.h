#pragma once
// The known-player directory: the players the server has told the client about, in
// 2,800 slots. A record keeps its slot until it is removed; lookups give the lowest
// slot.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/Player.h"

class Twb_PlayerManager {
 public:
  static constexpr int32_t kSlots = 2800;

  // A new empty record of this id in the first free slot (appended at the top when
  // there is no hole below it). -1 and nothing added when the table is full. Does not
  // look for a record of the same id.
  int32_t AddPlayer(int32_t Id);
  // Lowest slot below the top whose record has this id; -1 when none.
  int32_t IndexOfId(int32_t Id) const;
  // Lowest slot whose record has this name, without regard to ASCII case; -1 when none.
  int32_t IndexOfName(const std::string& Name) const;
  // The record; null for an index outside 0..top-1 or an empty slot.
  Twb_Player* GetByIndex(int32_t Index) const;
  // Frees the record of this id (the lowest one) and leaves its slot free; nothing
  // when no player of the id is known.
  void RemoveById(int32_t Id);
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

  int32_t FCount = 0;  // records held
  int32_t FTop = 0;    // one past the highest slot used
  std::array<std::unique_ptr<Twb_Player>, kSlots> FSlots;
};

// Present from the world's creation to its release.
inline Twb_PlayerManager* wb_PlayerManager = nullptr;
