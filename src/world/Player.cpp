/*
 * Prepares a player's name for display and fills a player from the server's message.
 */
#include "world/Player.h"

#include "net/PayloadReader.h"
#include "world/ManManager.h"

std::string Twb_Player::GetNameForDisplay() const {
  std::string out = FName;
  size_t i = 0;
  while (i < out.size()) {
    if (static_cast<uint8_t>(out[i]) < 0x80) {
      ++i;
      continue;
    }
    // Bytes from 0x80 up are stepped over in pairs, so a second byte is never taken for a first:
    // in B0 A1 40 the A1 belongs to B0 and the 40 stays.
    if (i + 1 < out.size() && static_cast<uint8_t>(out[i]) == 0xA1 && static_cast<uint8_t>(out[i + 1]) == 0x40)
      out[i + 1] = static_cast<char>(0xB7);
    i += 2;
  }
  return out;
}

void Twb_Player::LoadFromMessage(TPayloadReader& R) {
  const std::string name = R.Text8("the player's name");
  const std::string nickname = R.Text8("the player's nickname");
  const uint8_t figure = R.U8("the figure");
  const uint8_t baseFigure = R.U8("the base figure");
  const uint16_t sect = R.U16("the sect id");
  const uint16_t org = R.U16("the organisation id");
  const uint16_t party = R.U16("the party id");
  // Storing begins only after the last read, so a message cut short does not leave the player half
  // updated.
  SetName(Twb_ManManager::NormaliseName(name));
  SetNickname(nickname);
  FFigure = figure;
  FBaseFigure = baseFigure;
  FSectId = sect;
  FOrgId = org;
  FPartyId = static_cast<int16_t>(party);
  SetSectName(wb_ManManager ? wb_ManManager->GetSectName(sect) : std::string());
  SetOrgName(wb_ManManager ? wb_ManManager->GetOrgName(org) : std::string());
}
