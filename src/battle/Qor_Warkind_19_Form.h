#pragma once
// The HUD of the war of battle kind 19, created on the war maps on demand and freed
// when the player leaves them. What the chat needs of it: the character ids of the
// seven member slots. What the battle reads and writes of it: the command state, the
// selected squad and hero, the five skill or siege-weapon slots, the pending choice,
// the continue flag and the fourteen squads.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

// A squad's weapon for one slot: its kind (3 and 4 are aimed on the small map), its
// art and the ranges the own action takes from it.
struct TWarFieldWeapon {
  uint8_t Kind = 0;
  uint16_t Art = 0;
  uint8_t AttackRange = 0;
  uint8_t AreaRange = 0;
};

// One of the war field's squads: its leader, members, the four settings chosen for it
// (0: not chosen) and its weapons, one per slot.
struct TWarFieldSquad {
  int32_t LeaderId = 0;  // 0: no squad
  std::array<int32_t, 7> MemberIds{};
  std::array<uint8_t, 4> Settings{};
  std::array<TWarFieldWeapon, 5> Weapons{};
};

// A skill or siege-weapon slot of the HUD: its kind (2: bound to its cooldown), the
// cooldown in seconds and wb_NowTime of its last use.
struct TWarFieldSkillSlot {
  uint8_t Kind = 0;
  uint16_t Cooldown = 0;
  uint32_t LastUse = 0;
};

class Tqor_Warkind_19_Form : public Twb_Form {
 public:
  static constexpr int kSquads = 14;
  static constexpr int kSlots = 5;

  std::array<int32_t, 7> FMemberIds{};  // 0: an empty slot
  bool HasMember(int32_t Id) const {
    if (Id == 0) return false;
    for (int32_t m : FMemberIds)
      if (m == Id) return true;
    return false;
  }

  // 0 idle; 1 the squad's plain attack; 2 watching (squad pick); 3 a skill or siege
  // weapon being aimed.
  uint8_t FState = 0;
  uint8_t FSelectedSquad = 0;  // 1..14, 0 none
  uint8_t FHero = 0;           // the chosen hero 1..14, 0 none
  uint8_t FSelectedSlot = 0;   // 1..5, 0 none
  std::array<TWarFieldSkillSlot, kSlots> FSlots{};
  uint8_t FPendingChoice = 0;  // 1..6 waits to go out with the next small-map cast; 0 none
  // Set while the plain attack goes on under the continuous action, cleared when the
  // action is reset.
  uint8_t FContinue = 0;
  std::array<TWarFieldSquad, kSquads> FSquads{};
  // The own player's place 1..14 in the squad list, and the battle-zone shop's state
  // (2 while the war-field handler has it open, 0 when it closed).
  uint8_t FPlayerSlot = 0;
  uint8_t FShopState = 0;

  // ---- The team battle panel (its behaviour lives with the mode, features/contests) ----
  // FSelectedSquad is the fighter slot the panel shows (1..14), FPlayerSlot the own
  // fighter's, FSelectedSlot the skill row chosen for the area command (1..4).
  // One of the four skill rows: a skill at the level the panel shows.
  struct TSkillRow {
    int32_t Code = 0;
    std::string Name;
    uint8_t UseKind = 0;
    uint16_t Cost = 0;
    uint8_t Range = 0;
    uint16_t Cooldown = 0;  // seconds
    uint8_t RequiredLevel = 0;
    uint8_t FrameKind = 0;
    uint8_t Level = 0;
    int32_t Second = 0;
    std::string Icon;
    uint32_t LastUse = 0;  // 0: never used
  };
  std::array<TSkillRow, 4> FSkillRows{};
  // The teammate markers of the base mini-map; the ids are FMemberIds.
  struct TTeammate {
    int32_t Column = 0, Row = 0, Map = 0, MarkerY = 0, MarkerX = 0;
  };
  std::array<TTeammate, 7> FTeammates{};
  std::array<std::string, 12> FStatusIcons{};
  bool FLearnMode = false;
  uint32_t FLastChatTime = 0;
  std::array<std::string, 20> FHistory{};
  int32_t FHistoryIndex = 0;
  int32_t FTalkTarget = 0;
  int32_t FChannel = 0;
  uint8_t FDropCount = 0;
  uint8_t FMiniMapItem = 0;
  class Twb_Editor* FChatEdit = nullptr;

  // Builds the panel's place and its chat line.
  void Build();
  // The fighter the panel shows and whether it is the own one.
  bool ShowsOwnFighter() const { return FSelectedSquad != 0 && FSelectedSquad == FPlayerSlot; }
  void LoadSkillRows();
  void LoadSkillRow(int K, int Level);
  void StartCooldown(int32_t Code);
  bool HasInnerPower(int K);
  bool IsSkillReady(int K) const;
  void LoadStatusIcons(int Slot);
  void PlaceTeammateMarker(int Row);
  // The pictures of a base's scene elements by its damage: the base 1..7, or 0 for the
  // base of NPC unit Unit; Unit's maximum life sets the stages.
  void ShowBaseDamage(int32_t Unit, int32_t Life, int Base);
  // What the panel tells of the place under the pointer (X, Y screen pixels): the
  // lines of its hover box, empty where it tells nothing.
  std::vector<std::string> HoverLines(int X, int Y) const;
  // Puts a fighter's cell into the teammate table: its row, or the first free one.
  void SetTeammate(int32_t Id, int32_t Column, int32_t Row, int32_t Map);
  void ClearTeammate(int32_t Id);
  void ResetLearnMode();
  void HandleKey(uint16_t Key);
  void SendChat();
  void PrevHistory();
  void NextHistory();
  void SelectChannel(int Index);
  void SetChannel(int Index);
  void SetTalkTargetByName(const std::string& Name);
  void SetTalkTargetById(int32_t Id);
  void FocusChat();
  // Learning (k 1..4, 5 the all-attribute point), the item bar's use and drop.
  void Learn(int K);
  void UseItem(int K);
  void AskDropItem(int K);
  void DropItem(uint16_t Item);
  // The command the panel re-issues every frame for the own fighter.
  void DriveCommand();

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;
  void RightMouseDown(TShiftState Shift, int X, int Y) override;
  void KeyDown(uint16_t& Key, TShiftState Shift) override;

  // Makes squad Squad (1..14) the selected one; any other number changes nothing.
  void SelectSquad(int Squad);
  // Sets setting Index (1..4) of the selected squad; nothing without one.
  void SetSquadSetting(int Index, uint8_t Value);
  // The squad numbered 1..14 whose leader is Id, or 0.
  int SquadLedBy(int32_t Id) const;
  // The selected squad and the selected slot, or null.
  const TWarFieldSquad* SelectedSquad() const;
  const TWarFieldSkillSlot* SelectedSlot() const;
  // The selected squad's weapon of the selected slot, or null.
  const TWarFieldWeapon* SelectedWeapon() const;
};

// The live HUD, or null.
inline Tqor_Warkind_19_Form* wb_Warkind19Form = nullptr;

// The war field's squad list: per member its character id and the six items it
// carries (item 0: a free slot).
struct TWarFieldSquadEntry {
  struct TCarried {
    uint16_t Item = 0;
    uint8_t Byte = 0;
  };
  std::array<TCarried, 6> Carried{};
  int32_t MemberId = 0;
  uint32_t Money = 0;  // the match money the battle-zone shop spends
};
inline std::array<TWarFieldSquadEntry, 14> wb_WarFieldSquads{};

// The war field's hero table: per hero (1..14) its type, which decides what its skills
// refuse to aim at, and the six values its choices 1..6 send.
struct TWarFieldHero {
  uint8_t Type = 0;
  std::array<uint16_t, 6> Choices{};
};
inline std::array<TWarFieldHero, Tqor_Warkind_19_Form::kSquads> wb_WarFieldHeroes{};

// The hero table's file: 14 rows of 13 bytes (the type, then the six values low byte
// first) and nothing else.
constexpr const char* kWarFieldHeroFile = "dat\\War19Hero.dat";
constexpr size_t kWarFieldHeroRow = 13;
// Decodes a whole table; fewer bytes than 14 rows leave Table as it was (false).
bool ParseWarFieldHeroes(const std::string& Bytes, std::array<TWarFieldHero, 14>& Table);
// Reads the file (a client-style path) into wb_WarFieldHeroes; a missing or short file
// keeps the table and writes why to the error log.
bool LoadWarFieldHeroes(const std::string& FileName);
// The table's row of a hero 1..14, or null.
const TWarFieldHero* WarFieldHero(int Hero);
