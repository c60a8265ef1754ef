/*
 * Packs what the sect windows changed into a byte string and passes it to SendFactionMsg with the
 * sub-code that names the change. Bodies that arrive as strings are forwarded unaltered.
 */
#include "net/requests/SectsRequests.h"

#include "net/requests/OrgRequests.h"

namespace {
// Low byte first; the unsigned copy keeps the bit pattern, so -1 becomes four FF bytes.
std::string SectsLe32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  return {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8 & 0xFF), static_cast<char>(u >> 16 & 0xFF),
          static_cast<char>(u >> 24 & 0xFF)};
}
}  // namespace

void SendSectRuleChanges(Twb_MsgSender& s, const std::vector<std::pair<uint8_t, std::string>>& Rules) {
  std::string data;
  for (const auto& [number, text] : Rules) {
    // The rule's field holds 100 bytes: a longer text never reaches the wire.
    const std::string t = text.substr(0, 100);
    data += static_cast<char>(number);
    // One byte is enough for the length, as the cut above leaves at most 100.
    data += static_cast<char>(t.size());
    data += t;
  }
  // An empty list still sends the message, with an empty body.
  SendFactionMsg(s, 2, data);
}

void SendSectPunishmentCleared(Twb_MsgSender& s, uint8_t Row) { SendFactionMsg(s, 4, std::string(1, static_cast<char>(Row))); }

void SendSectPunishments(Twb_MsgSender& s, const std::string& Rows) { SendFactionMsg(s, 3, Rows); }

void SendSectDuties(Twb_MsgSender& s, const std::array<int32_t, 8>& Ids) {
  std::string data;
  // The body is a fixed 32 bytes, and an id's position tells which duty it fills.
  for (int32_t id : Ids) data += SectsLe32(id);
  SendFactionMsg(s, 7, data);
}

void SendSectFeatures(Twb_MsgSender& s, const std::string& Body) { SendFactionMsg(s, 20, Body); }

void SendSectNotes(Twb_MsgSender& s, const std::string& Notes) { SendFactionMsg(s, 25, Notes); }
