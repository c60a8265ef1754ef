// The hall messages that none of the hall's tables takes, sent on to the small
// pastimes that ride on them.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/RequestNames.h"
#include "devserver/features/minigames/HallExtras.h"

bool TDevHallExtras::OnHallExtras(const std::string& m) {
  // The game hall's own requests are its tables' (GameHall.cpp), which come first.
  if (RequestName(m) != "SendGameHallMsg" || m.size() < 2) return false;
  if (OnThrowRequest(m)) return true;
  switch (static_cast<uint8_t>(m[1])) {
    case 2:
      // The pairing window's two items, five bytes each.
      if (m.size() == 12)
        Log("   items " + std::to_string(devbytes::Read16(m, 2)) + " and " + std::to_string(devbytes::Read16(m, 7)) +
            " paired");
      return true;
    case 173:
    case 174:
    case 175:
      OnHolderRequest(m);
      return true;
    default:
      return true;
  }
}
