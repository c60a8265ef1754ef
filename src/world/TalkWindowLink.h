#pragma once
// The talk window's owner as the world sees it: a click on an NPC offers it the NPC's
// code, and the window opens when it is its NPC. The owner (above the world) points
// wb_TalkWindowOwner at itself through its own global while it exists.
#include <cstdint>

class ITalkWindowOwner {
 public:
  virtual ~ITalkWindowOwner() = default;
  virtual void OpenTalk(uint16_t npcNo) = 0;
};

// Null while there is no talk window.
extern ITalkWindowOwner* wb_TalkWindowOwner;
