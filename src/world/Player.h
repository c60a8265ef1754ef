#pragma once
// One known player: who the character is, how it looks and which sect and
// organisation it belongs to. Kept by the known-player directory; the characters on
// the map take their name and figure from it.
#include <cstdint>
#include <string>
#include <string_view>

class TPayloadReader;

class Twb_Player {
 public:
  static constexpr size_t kNameLimit = 16;
  static constexpr size_t kSectNameLimit = 8;
  static constexpr size_t kOrgNameLimit = 20;

  explicit Twb_Player(int32_t Id) : FId(Id) {}

  const std::string& GetName() const { return FName; }
  // The name as it is shown: the full-width blank A1 40, which the font draws as a
  // gap, becomes the middle dot A1 B7. Double-byte characters are stepped over whole,
  // so a trail byte A1 is never taken for a lead.
  std::string GetNameForDisplay() const;
  const std::string& GetSectName() const { return FSectName; }
  const std::string& GetSectRankTitle() const { return FSectRankTitle; }
  // Longer texts are cut to the limit.
  void SetName(std::string_view Text) { FName = Text.substr(0, kNameLimit); }
  void SetNickname(std::string_view Text) { FNickname = Text.substr(0, kNameLimit); }
  void SetSectName(std::string_view Text) { FSectName = Text.substr(0, kSectNameLimit); }
  void SetSectRankTitle(std::string_view Text) { FSectRankTitle = Text.substr(0, kSectNameLimit); }
  void SetOrgName(std::string_view Text) { FOrgName = Text.substr(0, kOrgNameLimit); }

  // Reads one player record from the reader: name and nickname (a length byte and
  // the bytes each), figure, base figure, then sect, organisation and party id (16
  // bits each). The name is made safe to show and cut; the sect and organisation
  // names come from their tables (empty for ids they do not hold). A record cut
  // short throws the reader's error before any field of this record changes.
  void LoadFromMessage(TPayloadReader& R);

  int32_t FId = 0;
  std::string FName;
  std::string FNickname;
  uint16_t FSectId = 0;
  std::string FSectName;
  std::string FSectRankTitle;  // the own rank title in a player-founded sect; empty: none
  uint16_t FOrgId = 0;
  std::string FOrgName;
  int16_t FPartyId = 0;
  uint8_t FFigure = 0;  // bit 7 female
  uint8_t FBaseFigure = 0;
  uint8_t FOutfit = 0;  // an animated outfit 4-10; 0 none
  int32_t FBattleValue = 0;
  uint8_t FAura = 0;  // 1 while the player carries the server-given aura
  // The game server the player plays on, on the servers that join players of several.
  std::string FServerTag;
  // The two name marks: the plate outlines the name in 0xA815 (first) or 0x001F.
  uint8_t FNameMark1 = 0;
  uint8_t FNameMark2 = 0;
  // The two development steps the server marks: the meridian step (A) and the third
  // transformation (B).
  uint8_t FStepMarkA = 0;
  uint8_t FStepMarkB = 0;
  uint32_t FLinkValue = 0;  // the server's value for the own character's link to this player
  uint8_t FHasChild = 0;
  // The mercenary following this player: level, experience, vitality, its maximum and
  // the action mode.
  uint16_t FMercLevel = 0;
  int32_t FMercExp = 0, FMercQi = 0, FMercMaxQi = 0;
  uint8_t FMercMode = 0;     // set once the server has told of the player's child
};
