/*
 * Reads organisation records and zone owners out of server messages and answers which position a
 * character holds. Positions are not in the message: they are derived from the seat index on
 * loading, and later lookups search the seats by character id. Lengths are checked before bytes
 * are read.
 */
#include "world/OrgManager.h"

#include <algorithm>

#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"

namespace {
// Low byte first. The caller must make sure that four bytes follow At.
int32_t ReadI32(const std::string& Text, size_t At) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(Text[At + i])) << (8 * i);
  return static_cast<int32_t>(v);
}
}  // namespace

int32_t Twb_Organization::PositionOfSeat(int32_t Seat) {
  if (Seat <= 1) return 1;
  if (Seat <= 3) return 2;
  if (Seat <= 7) return 3;
  return 4;
}

int32_t Twb_Organization::GetPosition(int32_t CharId) const {
  // Without this, id 0 would match the first empty seat and return its position.
  if (CharId == 0) return -1;  // an empty seat is nobody's
  for (const TSeat& s : Members)
    if (s.Id == CharId) return s.Position;
  return -1;
}

std::string Twb_Organization::GetTitle(int32_t) const { return std::string(); }

bool Twb_Organization::LoadFromMessage(std::string& Text) {
  constexpr size_t kSeatBytes = kSeats * 4;
  if (Text.size() < kSeatBytes + 1) return false;
  const size_t n = static_cast<uint8_t>(Text[kSeatBytes]);
  // Both length tests come before the first write, which is what keeps a short record from being
  // half loaded.
  if (Text.size() < kSeatBytes + 1 + n) return false;
  for (int32_t i = 0; i < kSeats; ++i)
    Members[static_cast<size_t>(i)] = {ReadI32(Text, static_cast<size_t>(i) * 4), PositionOfSeat(i + 1)};
  Name = Text.substr(kSeatBytes + 1, std::min(n, kNameLimit));
  // Removes the full name length n, even where Name was cut to 20 bytes, so the next record starts
  // at the front.
  Text.erase(0, kSeatBytes + 1 + n);
  return true;
}

int32_t Twb_OrgManager::GetOwnPosition() const {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (!own || !own->FPlayer) return -1;
  const Twb_Organization* org = Find(own->FPlayer->FOrgId);
  return org ? org->GetPosition(own->FId) : -1;
}

void Twb_OrgManager::LoadZoneOwners(std::string_view Payload) {
  if (Payload.size() < 3) return;
  FZoneOwnersKnown = true;
  // A count above nine is cut to the table's size; the loop also stops at the last complete pair.
  const size_t n = std::min<size_t>(static_cast<uint8_t>(Payload[2]), FHonourSlots.size());
  for (size_t z = 0; z < n && 3 + 2 * z + 1 < Payload.size(); ++z)
    FHonourSlots[z].OrgId = static_cast<uint16_t>(static_cast<uint8_t>(Payload[3 + 2 * z]) |
                                                  static_cast<uint8_t>(Payload[4 + 2 * z]) << 8);
}
