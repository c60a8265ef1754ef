// The local server's stable: three horses wait in it (a grey, a black and a red one),
// each collected for its fee of 1,000 while the character has no horse; the own horse
// may be renamed or let go, which the server only notes.
#include <algorithm>
#include <array>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/pets/Pets.h"
#include "platform/CodePage.h"

namespace {

constexpr uint32_t kStableFee = 1000;
constexpr uint8_t kStableMoneyAttribute = 60;

struct TStableHorse {
  uint8_t Slot, Kind;
  const char* Name;
  uint16_t Stamina, StaminaMax;
  uint8_t Tameness;
};

constexpr std::array<TStableHorse, 3> kStableHorses = {{
    {1, 2, "踏雪", 640, 800, 35},
    {2, 3, "乌云", 1000, 1000, 60},
    {3, 6, "赤焰", 1200, 1600, 90},
}};

const TStableHorse* StableHorse(uint8_t Slot) {
  const auto h = std::find_if(kStableHorses.begin(), kStableHorses.end(), [&](const TStableHorse& s) { return s.Slot == Slot; });
  return h == kStableHorses.end() ? nullptr : &*h;
}

// The name field: its length, then the name in GBK.
std::string StableName(const TStableHorse& h, size_t Field) {
  const std::string gbk = Utf8ToGbk(h.Name);
  std::string name = std::string(1, static_cast<char>(gbk.size())) + gbk;
  name.resize(Field, '\0');
  return name;
}

std::string StableRecord(const TStableHorse& h) {
  const std::string name = StableName(h, 15);
  return std::string{static_cast<char>(h.Slot), static_cast<char>(h.Kind)} + name + WordToBytes(h.Stamina) +
         WordToBytes(h.StaminaMax) + std::string(1, static_cast<char>(h.Tameness));
}

}  // namespace

void TDevPets::OnHorseRequest(const std::string& m) {
  if (m.size() < 2 || !InWorld()) return;
  switch (static_cast<uint8_t>(m[1])) {
    case 0x03: {
      std::string list;
      for (uint8_t slot : FStableSlots)
        if (const TStableHorse* h = StableHorse(slot)) list += StableRecord(*h);
      Send(172, std::string(1, 8) + list);
      Log("   the stable shows " + std::to_string(FStableSlots.size()) + " horses");
      return;
    }
    case 0x06: {
      const uint8_t slot = m.size() > 2 ? static_cast<uint8_t>(m[2]) : 0;
      const auto kept = std::find(FStableSlots.begin(), FStableSlots.end(), slot);
      const TStableHorse* h = StableHorse(slot);
      if (kept == FStableSlots.end() || !h) return Log("   no horse in stable slot " + std::to_string(slot));
      if (RoleMoney() < kStableFee) return Log("   the stable's fee refused: too little carried");
      RoleMoney() -= kStableFee;
      FStableSlots.erase(kept);
      Send(123, std::string{static_cast<char>(kStableMoneyAttribute), 1} + IntToBytes(RoleMoney()));
      // The own horse's record, as at the world's start: kind, name, stamina.
      const std::string name = StableName(*h, 11);
      Send(172, std::string(1, 9) + std::string(1, 0) + std::string(1, static_cast<char>(h->Kind)) + name +
                    WordToBytes(0) + WordToBytes(0) + WordToBytes(h->Stamina) + WordToBytes(h->StaminaMax) + std::string(1, 0));
      Log("   the horse of stable slot " + std::to_string(slot) + " is collected");
      return;
    }
    case 0x01: return Log("   the horse is renamed " + m.substr(2));
    case 0x05: return Log("   the horse is let go");
    default: return;
  }
}
