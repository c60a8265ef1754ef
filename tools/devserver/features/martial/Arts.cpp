// The martial-art windows of an account with "arts = yes": the role knows the
// treatment art 1002 (60) as its inner-force art, the nine-yin art 3843 and the one
// finger 2708 (10) beside it, has 600 of 900 inner force at a setting of 50 and the
// learning points a unique point needs, and carries an attribute pill (28324) and the
// companion's whistle (63026). After the world come its unique points (50/43, 50/44),
// the companion's switches (169/111) and the art record (184/5) with one code it has
// not learned. The pill opens the attribute window (176/1 with the account's
// attributes), whose values (8D) are accepted (176/2, result 3); a unique point asked
// for (31 1E) is granted (50/43, 50/44) and the companion's switches (9B 3F) are set
// as asked (169/111).
#include <stdexcept>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/martial/Martial.h"
#include "fixtures/demo/martial/MartialDemo.h"
#include "fixtures/RoleBlockWriter.h"

namespace {

constexpr uint16_t kTreatmentArt = 1002, kNineYinArt = 3843, kOneFingerArt = 2708;
constexpr uint16_t kPillFirst = 28324, kPillLast = 28330, kWhistle = 63026;
// A code in the record that the character has not learned: reported back (98 B5).
constexpr uint16_t kUnlearnedArt = 4711;
constexpr size_t kInnerSlot = 5, kKind7Slot = 6;

}  // namespace

void TDevMartial::SetArtsRole(const TScenarioAccount& a, TEnterWorldSpec& spec) {
  if (!a.Arts) return;
  spec.Arts.insert(spec.Arts.end(), {{kTreatmentArt, 60}, {kNineYinArt, 10}, {kOneFingerArt, 10}});
  spec.ArtSlots[kInnerSlot] = kTreatmentArt;
  spec.ArtSlots[kKind7Slot] = kOneFingerArt;
  spec.Bag.insert(spec.Bag.end(), {{kPillFirst, 0, 1}, {kWhistle, 0, 1}});
}

void TDevMartial::SendArtWindows(const TScenarioAccount& a) {
  if (!a.Arts) return;
  // Inner force 600 of 900 at a setting of 50, and 16,300 learning points.
  Send(123, devbytes::Attribute(27, 600) + devbytes::Attribute(28, 900) + devbytes::Attribute(175, 50) + devbytes::Attribute(40, 16300));
  Send(50, std::string(1, 43) + std::string(FUniquePoints.begin() + 1, FUniquePoints.end()));
  Send(50, std::string(1, 44) + WordToBytes(FUniquePointsLeft));
  Send(169, std::string{111, 1, 0});
  // The unique-skill master (绝技师父) beside the arts teacher, whose event opens the
  // unique-skill window.
  Send(185, devbytes::PlacedNpc(1, fixtures::DemoUniqueCellX, fixtures::DemoUniqueCellY, "\xBE\xF8\xBC\xBC\xCA\xA6\xB8\xB8",
                                {fixtures::DemoUniqueEvent}));
  Send(184, std::string(1, 5) + WordToBytes(kTreatmentArt) + WordToBytes(60) + WordToBytes(kUnlearnedArt) + WordToBytes(3) + WordToBytes(kOneFingerArt) +
                WordToBytes(10));
  Log("   the art record: arts " + std::to_string(kTreatmentArt) + ", " + std::to_string(kUnlearnedArt) + " (not learned), " +
      std::to_string(kOneFingerArt));
}

void TDevMartial::SendAttributeWindow(uint16_t item) {
  const TScenarioAccount* a = FScenario.FindAccount(Account());
  if (!a || !a->Arts || item < kPillFirst || item > kPillLast) return;
  Send(176, std::string(1, 1) + std::string(a->Attributes.begin(), a->Attributes.end()));
  Log("   the attribute pill opens the attribute window (kind 1)");
}

void TDevMartial::OnAttributeAllocation(const std::string& m) {
  // 8D, seven attributes and the kind's byte (none for kind 1).
  if (m.size() < 8) throw std::runtime_error("an attribute allocation of " + std::to_string(m.size()) + " bytes");
  std::string values;
  for (size_t i = 1; i <= 7; ++i) values += " " + std::to_string(static_cast<uint8_t>(m[i]));
  Log("   attributes set:" + values);
  Send(176, std::string{2, 3});
}

bool TDevMartial::OnUniquePointRequest(const std::string& m) {
  if (m.size() != 3 || static_cast<uint8_t>(m[1]) != 0x1E) return false;
  const auto skill = static_cast<uint8_t>(m[2]);
  if (skill < 1 || skill > 5) throw std::runtime_error("a unique point for skill " + std::to_string(skill));
  if (FUniquePointsLeft > 0) {
    ++FUniquePoints[skill];
    --FUniquePointsLeft;
  }
  Log("   unique skill " + std::to_string(skill) + " at " + std::to_string(FUniquePoints[skill]));
  Send(50, std::string(1, 43) + std::string(FUniquePoints.begin() + 1, FUniquePoints.end()));
  Send(50, std::string(1, 44) + WordToBytes(FUniquePointsLeft));
  return true;
}

bool TDevMartial::OnCompanionSwitches(const std::string& m) {
  if (m.size() < 2 || static_cast<uint8_t>(m[1]) != 0x3F) return false;
  if (m.size() != 4) throw std::runtime_error("companion switches of " + std::to_string(m.size()) + " bytes");
  Log("   the companion's switches: reinforce " + std::to_string(m[2]) + ", active " + std::to_string(m[3]));
  Send(169, std::string{111, m[2], m[3]});
  return true;
}
