#pragma once
// What the sect windows need of the stage controller, which sits above them: the
// player's online time and the sect mail editor. The shell installs it at start-up;
// until then each call names what is not built.
#include <cstdint>

#include "engine/util/NotBuilt.h"

class TSectGameLink {
 public:
  virtual ~TSectGameLink() = default;
  // The player's time on line, in units of 75 seconds, as the server last said.
  virtual uint32_t OnlineUnits() const {
    NotBuilt("shell", "the online-time count for founding a sect");
    return 0;
  }
  // Opens the mail editor addressed to every member of the own sect.
  virtual void OpenSectMail() { NotBuilt("shell", "the sect mail editor"); }
};

TSectGameLink& SectGameLink();
// Installs the link (null: back to the one that is not built); the caller keeps it alive.
void SetSectGameLink(TSectGameLink* Link);
