// The guardian gods and the forgetting of skills. After the world the two guardian
// records (169/186: slot 1 holds god 1, whom the demo bag's item 37186 calls; slot 2
// is empty) and the master who lets skills be forgotten (忘技师父, placed with 185/41
// on the forget event of the demo map). The guardian requests (31 8D .. 31 93) are
// logged; a call to follow (31 8F) marks the god followed and a point spread (31 93)
// is added to its effects, each answered with the new records. A deletion (6A) is
// answered with the skills deleted (122): the martial arts by id, the life skills by
// number with their level cut by the levels asked.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/guardians/Guardians.h"
#include "fixtures/demo/martial/MartialDemo.h"

namespace {

// The life skills' levels of the demo role (the enter-world writer leaves them 0): a
// deletion leaves at least 0.
constexpr uint8_t kLifeLevel = 0;

}  // namespace

std::string TDevGuardians::GuardianRecords() const {
  std::string out;
  for (const auto& record : FGuardians) out.append(reinterpret_cast<const char*>(record.data()), record.size());
  return out;
}

void TDevGuardians::SendGuardians(const TScenarioAccount&) {
  auto& first = FGuardians[0];
  first = {};
  first[0] = 1;                                    // god 1, 二郎神
  first[1] = 3;                                    // level
  const uint8_t points[6] = {10, 5, 5, 3, 2, 0};   // effects 1..6
  std::copy(std::begin(points), std::end(points), first.begin() + 2);
  first[8] = 50;                                   // experience
  first[9] = 85;                                   // piety
  first[10] = 4;                                   // free points
  first[11] = 2;                                   // flowers offered
  FGuardians[1] = {};
  Send(169, std::string(1, static_cast<char>(186)) + GuardianRecords());
  Send(185, devbytes::PlacedNpc(1, fixtures::DemoForgetCellX, fixtures::DemoForgetCellY, "\xCD\xFC\xBC\xBC\xCA\xA6\xB8\xB8",
                                {fixtures::DemoForgetEvent}));
  Log("   the guardian records: god 1 in slot 1; the forgetting master placed");
}

bool TDevGuardians::OnGuardianRequest(const std::string& m) {
  if (m.size() < 2) return false;
  const auto head = static_cast<uint8_t>(m[1]);
  if (head < 0x8D || head > 0x93) return false;
  static constexpr const char* kWhat[] = {"offering",   "flowers",          "follow", "dismissal",
                                          "possession", "possession ended", "points"};
  Log(std::string("   guardian ") + kWhat[head - 0x8D] + " asked");
  const auto slot = m.size() > 2 ? static_cast<uint8_t>(m[2]) : 0;
  if (head == 0x8F || head == 0x93) {
    if (slot < 1 || slot > 2) throw std::runtime_error("a guardian request for slot " + std::to_string(slot));
    auto& record = FGuardians[slot - 1];
    if (head == 0x93) {
      if (m.size() != 9) throw std::runtime_error("a point spread of " + std::to_string(m.size()) + " bytes");
      for (size_t i = 0; i < 6; ++i) {
        const auto add = static_cast<uint8_t>(m[3 + i]);
        const uint8_t given = std::min(add, record[10]);
        record[2 + i] = static_cast<uint8_t>(record[2 + i] + given);
        record[10] = static_cast<uint8_t>(record[10] - given);
      }
    } else {
      record[9] = static_cast<uint8_t>(std::min(100, record[9] + 1));  // the god is pleased
    }
    Send(169, std::string(1, static_cast<char>(186)) + GuardianRecords());
  }
  return true;
}

void TDevGuardians::OnForgetSkills(const std::string& m) {
  // 6A, the mode, the account's and the password's length-prefixed texts, the list.
  size_t at = 1;
  if (m.size() < 2) throw std::runtime_error("a skill deletion without its mode");
  const auto mode = static_cast<uint8_t>(m[at++]);
  for (int text = 0; text < 2; ++text) {
    if (at >= m.size() || at + 1 + static_cast<uint8_t>(m[at]) > m.size())
      throw std::runtime_error("a skill deletion cut inside its texts");
    at += 1 + static_cast<uint8_t>(m[at]);
  }
  const std::string list = m.substr(at);
  std::string answer(1, static_cast<char>(mode));
  if (mode == 2) {
    if (list.size() % 2 != 0) throw std::runtime_error("an art deletion of " + std::to_string(list.size()) + " bytes");
    answer += list;
    Log("   arts forgotten: " + std::to_string(list.size() / 2));
  } else if (mode == 3) {
    if (list.size() % 3 != 0) throw std::runtime_error("a life-skill deletion of " + std::to_string(list.size()) + " bytes");
    for (size_t i = 0; i < list.size(); i += 3) answer += list.substr(i, 2) + std::string(1, static_cast<char>(kLifeLevel));
    Log("   life skills forgotten: " + std::to_string(list.size() / 3));
  } else {
    throw std::runtime_error("a skill deletion of mode " + std::to_string(mode));
  }
  Send(122, answer);
}
