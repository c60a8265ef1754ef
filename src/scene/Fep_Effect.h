#pragma once
// One queued effect of a map event: its kind, its parameters and the lists the event
// system fills (text lines, events, replies, choices).
#include <cstdint>
#include <string>
#include <vector>

// One entry of a battle record's two lists: a kind byte, an i16 at byte 1 and i32
// values at bytes 3, 7 and 11 (15 bytes in the file).
struct TFep_WarEntry {
  uint8_t Kind = 0;
  int16_t A = 0;
  int32_t B = 0, C = 0, D = 0;
};

// One combatant of a battle record (26 bytes in the file): the NPC number, its name,
// its type and how many of it fight.
struct TFep_Combatant {
  uint16_t Number = 0;
  std::string Name;  // at most 20 bytes
  uint8_t Spare = 0;
  uint8_t Type = 0;
  uint8_t Count = 0;
};

// The battle parameters of a fight, a server request or a small game: the battle map,
// the flags and values the battle start copies, the combatants, the two entry lists
// and the events that follow a won (1) and a lost (0) outcome.
struct TFep_War {
  int32_t Map = 0;          // the battle map; 0 fights where the player stands
  uint8_t OptionFlag = 0;   // 1: the option value goes with the battle byte
  uint8_t SecondFlag = 0;   // set: a fight without a battle map starts with 1 and 3
  uint8_t BattleByte = 0;
  int32_t OptionValue = 0;
  std::vector<TFep_Combatant> Npcs;
  std::vector<TFep_WarEntry> Conditions;  // the first side's start values
  std::vector<TFep_WarEntry> Effects;     // the second side's set-up
  int32_t Win = -1, Lose = -1;
};

class TFep_Effect {
 public:
  struct TReply {
    int32_t Text = -1;
    int32_t Event = -1;
  };
  struct TChoice {
    uint16_t Key = 0;
    int32_t Text = -1;
  };

  uint8_t FKind = 0;     // 0..35
  int32_t FId = -1;      // its position in the map's effect table
  int32_t FEvent = -1;   // index of the event in the map's event pack that queued it
  int32_t FP1 = 0;       // text, shop, service, small-game selector or sub-service
  int32_t FP2 = 0;       // an event number or a sub-option
  int32_t FMap = 0, FX = 0, FY = 0;
  uint8_t FDir = 0;
  int32_t FObjectIndex = 0;  // the effect a fight or an answer reports (its id)
  int32_t FAnswer = 0;       // the event a fight or an answer reports
  int32_t FFightNo = 0;
  uint8_t FFightFlag = 0;
  std::vector<int32_t> FLines;   // text numbers, -1 an empty line
  std::vector<int32_t> FEvents;  // event numbers
  std::vector<TReply> FReplies;
  std::vector<TChoice> FChoiceList;
  std::vector<int32_t> FChoices;
  // What the client only carries for the server: two bytes and two values and the
  // flag of the kinds that have them.
  uint8_t FB1 = 0, FB2 = 0;
  int32_t FV3 = -1, FV4 = -1;
  uint8_t FF1 = 1;
  TFep_War FWar;
};
