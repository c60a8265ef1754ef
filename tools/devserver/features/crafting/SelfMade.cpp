// The self-made arts on the local game server: the self-challenge the client asks for
// before a creation is won at once, a finished general art is accepted and listed
// with the arts made before it, a re-edited look is accepted; everything else of the
// creation is only logged.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/crafting/Crafting.h"

namespace {

constexpr uint8_t kWugonMessage = 182;
constexpr uint16_t kFirstSelfMadeArt = 10001;
constexpr size_t kRecordSize = 24, kNameBytes = 14;

std::string Hex(const std::string& bytes) {
  static const char* const kDigits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) out += std::string{' ', kDigits[c >> 4], kDigits[c & 15]};
  return out;
}

}  // namespace

void TDevCrafting::OnSelfMadeArtRequest(const std::string& m) {
  // The role-information queries share the code and the low sub-codes: whatever is
  // not a creation request is only logged.
  if (m.size() < 2) return Log("   a role-information or self-made art request without its sub-code");
  const auto sub = static_cast<uint8_t>(m[1]);
  const std::string data = m.substr(2);
  switch (sub) {
    case 0x0D:
      if (data.size() != 1) break;
      Log("   self-challenge for category " + std::to_string(static_cast<uint8_t>(data[0])) + ": won at once");
      Send(kWugonMessage, devbytes::Byte(7) + devbytes::Byte(1) + devbytes::Byte(1));
      return;
    case 0x04: {
      // Reference art u16, category, four pictures, the sound, the name.
      if (data.size() < 9) break;
      const std::string name = data.substr(8, kNameBytes);
      const auto id = static_cast<uint16_t>(kFirstSelfMadeArt + FSelfMadeRecords.size());
      // Id, kind 0, a spare byte, the picture, three effect picks, the sound, the name.
      std::string record = WordToBytes(id) + devbytes::Byte(0) + devbytes::Byte(0) + data.substr(3, 4) + data.substr(7, 1) +
                           devbytes::Byte(static_cast<uint8_t>(name.size())) + name;
      record.resize(kRecordSize, '\0');
      FSelfMadeRecords.push_back(record);
      Log("   self-made art " + std::to_string(id) + " made:" + Hex(data.substr(0, 8)));
      Send(kWugonMessage, devbytes::Byte(4) + devbytes::Byte(1));
      std::string list = devbytes::Byte(3);
      for (const std::string& r : FSelfMadeRecords) list += r;
      Send(kWugonMessage, list);
      return;
    }
    case 0x0C:
      Log("   look re-edited:" + Hex(data));
      Send(kWugonMessage, devbytes::Byte(13) + devbytes::Byte(1));
      return;
    case 0x0A:
      if (!data.empty()) break;
      Log("   self-made art creation cancelled");
      return;
    default: break;
  }
  Log("   role-information or self-made art request " + std::to_string(sub) + ":" + Hex(data));
}
