// The demo teacher and the practice: the learning points, comprehension and combat
// experience the character has for them, a learning step from the teacher (5E, 104; the
// energy the steps cost comes back at once, so that the demo can go on), the
// allotment window's caps (31 10, 50/23) and its allotment (logged), and a practice
// (63, 112). The server keeps each art's level and proficiency as it raised them.
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "devserver/DevBytes.h"
#include "devserver/features/martial/Martial.h"
#include "fixtures/EventTableWriter.h"

namespace {

using fixtures::I32Bytes;

std::string U16Of(uint32_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }

constexpr uint16_t kStartPoints = 500, kStartEnergy = 100;
constexpr uint32_t kStartExperience = 1'000'000;
constexpr uint8_t kComprehension = 30;  // a step costs 5 energy
constexpr int32_t kDodgeArt = 1902;
constexpr uint32_t kPracticeGain = 100;
// Every art may rise to 200, its proficiency to 1,000,000.
constexpr uint16_t kLevelCap = 200;
constexpr uint32_t kValueCap = 1'000'000;
constexpr uint8_t kAllotmentHeads[] = {0x0E, 0x5C, 0x5E, 0x9E, 0x9F, 0xA0, 0xA1, 0xA7, 0xC4, 0xC6, 0xC7};

}  // namespace

void TDevMartial::SendStudyValues(const TScenarioAccount&) {
  auto value = [](uint8_t code, uint32_t v) { return std::string{static_cast<char>(code), 1} + I32Bytes(static_cast<int32_t>(v)); };
  const uint32_t experience = FScenario.CombatExp != 0 ? FScenario.CombatExp : kStartExperience;
  Send(123, value(40, kStartPoints) + value(32, kComprehension) + value(43, experience));
  Session().SetEntryCombatExp(experience);
  // The dodging art in the lantern of its basic skill (13), so that it can be practised
  // once the teacher has taught the skill.
  Send(114, std::string{static_cast<char>(85), 12} + std::string(1, 1) + I32Bytes(kDodgeArt));
  FStudy = {kStartPoints, kStartEnergy, {}};
  for (const auto& [art, level] : TDevSession::SheetArts()) FStudy.Arts.push_back({art, level, 0});
  Log("   study values: 500 learning points, comprehension 30, " + std::to_string(experience) + " combat experience");
}

namespace {
std::array<uint32_t, 3>& ArtOf(std::vector<std::array<uint32_t, 3>>& arts, uint16_t art) {
  for (auto& a : arts)
    if (a[0] == art) return a;
  arts.push_back({art, 0, 0});
  return arts.back();
}
}  // namespace

void TDevMartial::OnStudyStep(const std::string& m) {
  // 5E, the teacher u16, the art u16, the count u16, the serial u32, the check byte.
  if (m.size() != 12) throw std::runtime_error("a learning step of " + std::to_string(m.size()) + " bytes, not 12");
  const uint16_t art = devbytes::Le16At(m, 3), count = devbytes::Le16At(m, 5);
  std::array<uint32_t, 3>& a = ArtOf(FStudy.Arts, art);
  const uint16_t steps = std::min<uint16_t>(count, FStudy.Points);
  a[1] += steps;
  FStudy.Points = static_cast<uint16_t>(FStudy.Points - steps);
  Send(104, U16Of(art) + U16Of(a[1]) + I32Bytes(static_cast<int32_t>(a[2])) + U16Of(FStudy.Points) +
                U16Of(FStudy.Energy));
  Log("   learning " + std::to_string(art) + " from teacher " + std::to_string(devbytes::Le16At(m, 1)) + ": level " +
      std::to_string(a[1]));
}

void TDevMartial::OnPracticeRequest(const std::string& m) {
  // 63, the art u16, the kind byte, the serial u32, the check byte, the item u16.
  if (m.size() != 11) throw std::runtime_error("a practice of " + std::to_string(m.size()) + " bytes, not 11");
  const uint16_t art = devbytes::Le16At(m, 1);
  std::array<uint32_t, 3>& a = ArtOf(FStudy.Arts, art);
  a[2] += kPracticeGain;
  if (FStudy.Points > 0) --FStudy.Points;
  Send(112, U16Of(FStudy.Points) + U16Of(FStudy.Energy) + U16Of(art) + U16Of(a[1]) + I32Bytes(static_cast<int32_t>(a[2])));
  Log("   practising " + std::to_string(art) + " (kind " + std::to_string(static_cast<uint8_t>(m[3])) +
      "): proficiency " + std::to_string(a[2]));
}

bool TDevMartial::OnAllotmentRequest(const std::string& m) {
  if (m.size() < 2) return false;
  const auto head = static_cast<uint8_t>(m[1]);
  if (head == 0x10 && m.size() == 2) {
    std::string caps(1, 23);
    for (const auto& a : FStudy.Arts)
      caps += U16Of(a[0]) + U16Of(kLevelCap) + I32Bytes(static_cast<int32_t>(kValueCap));
    Send(50, caps);
    Log("   the allotment caps of " + std::to_string(FStudy.Arts.size()) + " arts");
    return true;
  }
  for (uint8_t h : kAllotmentHeads)
    if (h == head && m.size() > 2) {
      const size_t record = h == 0x0E ? 4 : 6;
      Log("   an allotment over " + std::to_string((m.size() - 2) / record) + " arts");
      return true;
    }
  return false;
}
