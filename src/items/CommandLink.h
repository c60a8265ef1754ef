#pragma once
// The handlers of the command groups that act on others (2), on the own martial arts
// (3), on the organisation (5) and on the player's other affairs (8), past the command
// dispatcher's general refusals. The game installs its link at start-up; each default
// names itself in the register of what is not built.
#include <cstdint>
#include <string>

#include "engine/util/NotBuilt.h"

class ICommandLink {
 public:
  virtual ~ICommandLink() = default;

  // The command groups past the general refusals, each with its command code.
  virtual void RunActionCommand(int32_t Code) { NotBuilt("hud", "action command " + std::to_string(Code)); }
  virtual void RunMartialCommand(int32_t Code) { NotBuilt("hud", "martial-art command " + std::to_string(Code)); }
  virtual void RunOrgCommand(int32_t Code) { NotBuilt("hud", "organisation command " + std::to_string(Code)); }
  virtual void RunOtherCommand(int32_t Code) { NotBuilt("hud", "other command " + std::to_string(Code)); }
};

ICommandLink& CommandLink();
// Installs the link (null: the defaults); returns the one before.
ICommandLink* SetCommandLink(ICommandLink* link);
