#pragma once
// What the message log reaches of the game above the HUD: the connection's restricted
// flag, the stage's duel flag, the states its reminders watch, the work-skill records
// it shows and the choice dialog's group spar. The game installs its side at start-up;
// each default names itself in the register of what is not built. It sits with the
// item rules, whose spar tool set marks the duel through it too.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/util/NotBuilt.h"

// One work-skill record as the log's level line shows it: the level and either the
// value or a percentage.
struct TWorkSkillShown {
  int32_t Level = 0;
  uint32_t Value = 0;
  bool Percent = false;
};

class INoteGame {
 public:
  virtual ~INoteGame() = default;
  // While set, double and right clicks on the log do nothing.
  virtual bool Restricted() const {
    NotBuilt("net", "restricted connection flag");
    return false;
  }
  // A spar invitation went out: the stage waits for the duel.
  virtual void MarkDuelPending() { NotBuilt("shell", "duel pending flag"); }
  // The group spar that the choice dialog runs for a named player.
  virtual void GroupSparByName(const std::string&) { NotBuilt("items", "group spar by name"); }
  // The command panel's fast point-removal state.
  virtual bool FastPointRemoval() const {
    NotBuilt("hud", "fast point-removal state");
    return false;
  }
  // The proficiency-double state of the advanced skills (1..4 on).
  virtual uint8_t ProficiencyDouble() const {
    NotBuilt("world", "proficiency-double state");
    return 0;
  }
  // The control panel's upper strip is shown (the level line moves down).
  virtual bool UpperStrip() const {
    NotBuilt("hud", "control panel upper strip");
    return false;
  }
  // The work-skill records to show this frame, by the role's work kind, the recent
  // advanced skill and the running auto work.
  virtual std::vector<TWorkSkillShown> WorkSkillLines() {
    NotBuilt("world", "work-skill records of the level line");
    return {};
  }
};

// The installed side, or one that has nothing.
INoteGame& NoteGame();
// Installs it (null: none); returns the previous one.
INoteGame* SetNoteGame(INoteGame* game);
