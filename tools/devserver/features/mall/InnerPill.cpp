// The inner pill's keeper ([account pill]): the five pills, the two beads and the
// charm are in the bag; the record is answered to 31 AF 02 (189/69 kind 2) and kept
// as the player trains it (03), stores into it (04), gathers or releases it (05, 06)
// and strengthens it with a bead (08, answered by kind 8). A quiz question (189/66,
// question 11, rewards doubled) comes a moment after the world.
#include <algorithm>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/mall/InnerPill.h"
#include "fixtures/RoleBlockWriter.h"
#include "platform/CodePage.h"

namespace {

constexpr uint8_t kServiceCode = 189, kPillSub = 69, kQuizSub = 66;
constexpr uint64_t kQuizAfterMs = 1500;
// Byte offsets of the record's fields the client reads.
constexpr size_t kAttribute = 4, kLevel = 5, kEffect = 7, kValue = 8, kGathered = 12, kStrength = 17;

void PutLe(std::string& r, size_t at, uint32_t v, int n) {
  for (int i = 0; i < n; ++i) r[at + static_cast<size_t>(i)] = static_cast<char>(v >> (8 * i));
}

}  // namespace

std::string TDevInnerPill::FirstInnerPill() {
  std::string r(29, '\0');
  r[kAttribute] = 2;                 // wood
  PutLe(r, kLevel, 950, 2);          // level 9, 50 %
  r[kEffect] = 59;
  PutLe(r, kValue, 4999990, 4);
  r[kStrength] = 4;
  return r;
}

void TDevInnerPill::AddInnerPillItems(const TScenarioAccount& a, TEnterWorldSpec& spec) {
  if (!a.InnerPill) return;
  spec.Bag.insert(spec.Bag.end(), {{37310, 0, 1}, {37534, 0, 1}, {37534, 0, 1}, {37535, 0, 1}, {62803, 0, 1}});
}

void TDevInnerPill::TickInnerPill(uint64_t elapsedMs) {
  const TScenarioAccount* a = FScenario.FindAccount(Account());
  if (!a || !a->InnerPill || FQuizSent || elapsedMs < kQuizAfterMs) return;
  FQuizSent = true;
  Send(kServiceCode, devbytes::Byte(kQuizSub) + devbytes::Le(11, 2) + devbytes::Byte(1) +
                         Utf8ToGbk("江湖中被称为天下第一剑的是谁？"));
  Log("   a quiz question (11, rewards doubled)");
}

bool TDevInnerPill::OnInnerPillRequest(const std::string& m) {
  if (m.size() < 3 || static_cast<uint8_t>(m[1]) != 0xAF) return false;
  if (FInnerPill.empty()) FInnerPill = FirstInnerPill();
  std::string& r = FInnerPill;
  const auto value = [&]() -> uint32_t { return m.size() >= 5 ? devbytes::Le16At(m, 3) : 0; };
  const auto sendRecord = [&] { Send(kServiceCode, devbytes::Byte(kPillSub) + devbytes::Byte(2) + r); };
  switch (static_cast<uint8_t>(m[2])) {
    case 0x02:
      sendRecord();
      Log("   the inner-pill record");
      break;
    case 0x03: {
      const uint32_t level = std::min<uint32_t>(1000, devbytes::Le16At(r, kLevel) + value());
      PutLe(r, kLevel, level, 2);
      r[kEffect] = static_cast<char>(std::min<uint32_t>(254, level / 100 * 6 + 5));
      Send(kServiceCode, devbytes::Byte(kPillSub) + devbytes::Byte(3) + devbytes::Le(level, 2));
      Log("   the inner pill trained to " + std::to_string(level));
      break;
    }
    case 0x04: {
      const uint32_t stored = std::min<uint32_t>(5000000, devbytes::U32At(r, kValue) + value());
      PutLe(r, kValue, stored, 4);
      Send(kServiceCode, devbytes::Byte(kPillSub) + devbytes::Byte(4) + devbytes::Le(stored, 4));
      Log("   the inner pill holds " + std::to_string(stored));
      break;
    }
    case 0x05:
    case 0x06:
      r[kGathered] = static_cast<char>(m[2] == 0x05 ? 1 : 0);
      sendRecord();
      Log(m[2] == 0x05 ? "   the inner pill gathered" : "   the inner pill released");
      break;
    case 0x08: {
      const uint8_t count = static_cast<uint8_t>(std::min(12, static_cast<uint8_t>(r[kStrength]) + 1));
      r[kStrength] = static_cast<char>(count);
      Send(kServiceCode, devbytes::Byte(kPillSub) + devbytes::Byte(8) + devbytes::Byte(1) + devbytes::Byte(count));
      Log("   the inner pill strengthened with " + std::to_string(value()) + " to " + std::to_string(count));
      break;
    }
    default: Log("   an inner-pill request of kind " + std::to_string(static_cast<uint8_t>(m[2]))); break;
  }
  return true;
}
