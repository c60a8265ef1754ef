#pragma once
// The party portraits: while the player is in a group, a row of small portraits in the
// top-left corner (the leader, then up to six members). In battle each gets a life bar
// coloured by the life left, and a red token mark in the token battle; resting the
// mouse on a portrait shows the character's name. Never shown or hidden: it is drawn
// every frame and decides itself whether there is anything to draw.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

// One portrait of the row: the character's id, its portrait picture (-1 none) and name.
struct TPartyPortrait {
  int32_t Id = 0;
  int32_t Picture = -1;
  std::string Name;
};

// Where the portraits come from: the running game's group and characters, or a test's.
class IPartyPortraitSource {
 public:
  virtual ~IPartyPortraitSource() = default;
  // False when the player is in no group; otherwise the leader first, then the members.
  virtual bool Read(std::vector<TPartyPortrait>& Row) const = 0;
};
IPartyPortraitSource& PartyPortraitSource();
// Installs a source (null returns to the game's); the caller keeps it alive.
void SetPartyPortraitSource(IPartyPortraitSource* Source);

class TFep_GroupPicForm : public Twb_Form {
 public:
  TFep_GroupPicForm();

  static constexpr int32_t kSlotWidth = 38;
  static constexpr int32_t kBarMax = 36;
  static constexpr int32_t kMaxMembers = 6;
  // The battle and field of the token battle.
  static constexpr uint8_t kTokenBattleKind = 14;
  static constexpr int32_t kTokenField = 1739700;

  void Draw(Twb_MenuHandler& handler) override;
  void DrawHint() override;

  // The life-bar length of a battle unit: life x 36 div (maximum + 1) of the last unit
  // in use with the id; 0 outside battle or when no unit has it.
  static int32_t GetLifeBarLength(int32_t Id);
  // The character holds one of the token battle's tokens.
  static bool IsTokenHolder(int32_t Id);
  // The bar's colour for a length (already at most 36).
  static uint16_t LifeBarColour(int32_t Length);
  // The portrait picture of a base figure: figures from 128 up are the second sex.
  static void PortraitKey(uint8_t Figure, int32_t& Sex, int32_t& Look);

 private:
  void DrawBattleMarks(int32_t Slot, int32_t Id);
  int32_t FMouseX = 0, FMouseY = 0;
};
