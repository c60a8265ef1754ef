#pragma once
// What the command panel's sect commands ask of the sect windows, which sit above the
// panel: the help pages that come first and the sect menu that follows them. The sect
// module installs it at start-up; until then each call names what is not built.
#include <cstdint>

#include "engine/util/NotBuilt.h"

class TSectEntryLink {
 public:
  virtual ~TSectEntryLink() = default;
  // Opens the help pages; their closing text ends in the panel's ResumePendingCommand.
  virtual void OpenHelpPages() { NotBuilt("features/sects", "the sect help pages"); }
  // Opens the sect menu on the remembered page, unless it is open already.
  virtual void OpenSectMenu() { NotBuilt("features/sects", "the sect menu"); }
};

TSectEntryLink& SectEntryLink();
// Installs the link (null: back to the one that is not built); the caller keeps it alive.
void SetSectEntryLink(TSectEntryLink* Link);
