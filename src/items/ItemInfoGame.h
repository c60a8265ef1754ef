#pragma once
// What the item description pop-up reads of the rest of the game: the own character's
// arts, skills and sex, the known players, the stage controller's weapon and hosting
// records, the control panel's countdowns and vehicle values, the open feature
// windows and the cart lines' stations. The game fills it at start-up; every read has
// a safe default that names itself in the register of what is not built.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/util/NotBuilt.h"

// One record of the stage controller's two weapon tables: the named weapons (1 .. 4)
// and the strengthened ones (1 .. 40). Name index and the flags' meaning differ by
// table; the pop-up reads each as its table has it.
struct TItemInfoWeapon {
  uint16_t InstanceId = 0;
  uint8_t NameIndex = 0;  // named weapons only, 1 .. 6
  uint8_t Flags = 0;
  uint8_t KindA = 0, ValueA = 0, KindB = 0, ValueB = 0;
  uint16_t Durability = 0, MaxDurability = 0, BaseStrength = 0;
  uint16_t Art = 0;  // the art whose name an attribute of kind 11 shows
  uint16_t Proficiency = 0;
  uint8_t Points = 0;  // attribute points still to give (named weapons)
};

// A countdown of the control panel: start on the frame clock (ms), duration (s).
struct TItemInfoCountdown {
  uint32_t Start = 0;
  int32_t Duration = 0;
  bool Frozen = false;
};

class IItemInfoGame {
 public:
  virtual ~IItemInfoGame() = default;

  // The game-master display: item names carry their raw numbers.
  virtual bool GameMasterView() const { NotBuilt("world", "game-master view flag"); return false; }
  // The level of a known art of the own character; false when it does not know it.
  virtual bool KnownArtLevel(uint16_t, uint16_t&) const { NotBuilt("world", "known art level"); return false; }
  virtual std::string ArtName(uint16_t) const { NotBuilt("features/martial", "art name"); return {}; }
  // Basic skill 0 .. 14 of the own character: its level and its points.
  virtual int32_t BasicSkillLevel(int) const { NotBuilt("world", "basic skill level"); return 0; }
  virtual int32_t BasicSkillPoints(int) const { NotBuilt("world", "basic skill points"); return 0; }
  virtual int32_t ReadingLevel() const { NotBuilt("world", "reading level"); return 0; }
  virtual int32_t TradingLevel() const { NotBuilt("world", "trading level"); return 0; }
  // 1 male, 2 female; 0 without a character.
  virtual uint8_t OwnSex() const { NotBuilt("world", "own sex"); return 0; }
  // The known-player directory by character id: false when it does not know the id.
  virtual bool KnownPlayerName(int32_t, std::string&) const { NotBuilt("world", "known player name"); return false; }
  // The treasure-box slot machine window is open; the point mall exists and is shown.
  virtual bool SlotMachineOpen() const { NotBuilt("features/mall", "treasure-box slot machine"); return false; }
  virtual bool PointMallShown() const { NotBuilt("features/mall", "point mall window"); return false; }
  // The control panel's countdown 1 or 2 and the mouse pointer on the screen.
  virtual TItemInfoCountdown Countdown(int) const { NotBuilt("hud", "control panel countdown"); return {}; }
  virtual bool MousePosition(int32_t&, int32_t&) const { NotBuilt("ui", "mouse position"); return false; }
  // The station names of a cart or ferry line 1 .. 6 (10, 10, 12, 12, 3, 3 names).
  virtual std::vector<std::string> StationNames(int) const { NotBuilt("world", "cart line stations"); return {}; }
  // Record 1 .. 4 of the named-weapon table and 1 .. 40 of the strengthened table;
  // false when the index holds none.
  virtual bool NamedWeapon(int, TItemInfoWeapon&) const { NotBuilt("shell", "named weapon records"); return false; }
  virtual bool StrengthenedWeapon(int, TItemInfoWeapon&) const {
    NotBuilt("shell", "strengthened weapon records");
    return false;
  }
};

// The installed side, or one that has nothing.
IItemInfoGame& ItemInfoGame();
// Installs it (null: none); returns the previous one.
IItemInfoGame* SetItemInfoGame(IItemInfoGame* game);
