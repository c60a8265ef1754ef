#pragma once
// What the sect windows need of the stage controller, which sits above them: the sect
// mail editor. The shell installs it at start-up;
// until then each call names what is not built.
#include <cstdint>

#include "engine/util/NotBuilt.h"

class TSectGameLink {
 public:
  virtual ~TSectGameLink() = default;
  // Opens the mail editor addressed to every member of the own sect.
  virtual void OpenSectMail() { NotBuilt("shell", "the sect mail editor"); }
};

TSectGameLink& SectGameLink();
// Installs the link (null: back to the one that is not built); the caller keeps it alive.
void SetSectGameLink(TSectGameLink* Link);
