// A book read and a choice of art on the local server: the demo's sword-art book
// is answered with the study progress (104), the inner force and a cast's values that
// follow it; the book stays in the bag, as books are read again and again. A choice of
// art (61) is stored in its slot and answered with the switch result (110).
#include <stdexcept>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/martial/Martial.h"

namespace {

// The demo's sword-art book and what one reading of it leaves: the basic sword art
// (8003) at level 12 with 340 experience, 55 learning points and 80 essence.
constexpr uint16_t kSwordBook = 35001;
constexpr uint16_t kSwordArt = 8003, kStudyLevel = 12, kStudyPoints = 55, kStudyEssence = 80;
constexpr uint32_t kStudyExperience = 340;

// The separate list's slot, which the battle's art hotkeys choose for.
constexpr uint8_t kSeparateList = 16;

}  // namespace

void TDevMartial::OnReadBook(const std::string& m) {
  // Code, item, value, wear.
  if (m.size() != 6) throw std::runtime_error("a book read of " + std::to_string(m.size()) + " bytes, not 6");
  const uint16_t item = devbytes::Le16At(m, 1);
  if (item != kSwordBook) {
    Log("   item " + std::to_string(item) + " is no book the server teaches from: not answered");
    return;
  }
  Log("   book " + std::to_string(item) + " read: basic skill " + std::to_string(kSwordArt) + " at level " +
      std::to_string(kStudyLevel) + ", essence " + std::to_string(kStudyEssence));
  Send(104, WordToBytes(kSwordArt) + WordToBytes(kStudyLevel) + IntToBytes(kStudyExperience) + WordToBytes(kStudyPoints) +
                WordToBytes(kStudyEssence));
  SendStudyFollowUp();
}

void TDevMartial::SendStudyFollowUp() {
  // Qi, inner force and its maximum; then a cast's values: essence (as the study left
  // it), qi, spirit, inner force, the art's proficiency and level.
  Send(111, devbytes::Le(150, 4) + devbytes::Le(320, 4) + devbytes::Le(500, 4));
  Send(143, devbytes::Le(80, 2) + devbytes::Le(152, 4) + devbytes::Le(60, 2) + devbytes::Le(300, 4) + devbytes::Le(41, 4) + devbytes::Le(3, 2));
  Log("   inner force 320 and a cast's values follow the study");
}

void TDevMartial::OnSelectWugon(const std::string& m) {
  // Code, slot, art (u16).
  if (m.size() != 4) throw std::runtime_error("an art choice of " + std::to_string(m.size()) + " bytes, not 4");
  const uint8_t slot = static_cast<uint8_t>(m[1]);
  const uint16_t art = static_cast<uint16_t>(static_cast<uint8_t>(m[2]) | static_cast<uint8_t>(m[3]) << 8);
  // The separate list's choice (the battle's art hotkeys send it) is kept by the server
  // alone: the switch result knows slots 0..14 only.
  if (slot == kSeparateList) {
    Log("   the art of the separate list becomes " + std::to_string(art));
    return;
  }
  if (slot > 14) throw std::runtime_error("an art choice for slot " + std::to_string(slot));
  Log("   the art of slot " + std::to_string(slot) + " becomes " + std::to_string(art));
  Send(110, std::string(1, static_cast<char>(slot)) + std::string(1, static_cast<char>(art & 0xFF)) +
                std::string(1, static_cast<char>(art >> 8)));
}
