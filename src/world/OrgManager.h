#pragma once
// The organisation table: 700 slots of organisations found by their id.
#include <array>
#include <cstdint>
#include <string>

#include "world/IdTable.h"

class Twb_Organization {
 public:
  uint16_t Id = 0;
  std::string Name;  // at most 20 bytes
};

class Twb_OrgManager : public TIdTable<Twb_Organization, 700> {
 public:
  // The organisation the figure drawing marks, as the server names it; 0 none.
  uint16_t FMarkedOrg = 0;
  // The nine honour slots: the organisation that holds each (0 none) and the
  // interface picture of its emblem (-1 none). The name plates show the emblems of
  // the slots a character's organisation holds.
  struct THonourSlot {
    uint16_t OrgId = 0;
    int32_t Picture = -1;
  };
  std::array<THonourSlot, 9> FHonourSlots{};
  // The top organisation, 0 none.
  uint16_t FTopOrgId = 0;
};

// Present from the world's creation to its release.
inline Twb_OrgManager* wb_OrgManager = nullptr;
