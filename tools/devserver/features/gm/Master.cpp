// The master-and-apprentice ties of the own character: its apprentices from the
// scenario once in the world, and whenever the master menu asks (99 0F) again with
// the request of a walker who wants to become one; the answer (99 10) is logged and a yes
// takes him in.
#include <algorithm>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/gm/GameMaster.h"

namespace {

constexpr uint8_t kTraining = 185;
constexpr uint8_t kApprenticeRequest = 16, kApprenticeList = 26;

// The low N bytes of V, the lowest first.
std::string LowBytes(uint32_t v, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}

}  // namespace

void TDevGameMaster::SendApprentices(bool withRequest) {
  std::string list;
  for (uint32_t id : FScenario.Apprentices)
    for (const TScenarioWalker& w : FScenario.Walkers)
      if (w.Id == id) list += LowBytes(id, 4) + LowBytes(static_cast<uint32_t>(w.Name.size()), 1) + w.Name;
  if (!list.empty() || withRequest) {
    Send(kTraining, std::string(1, static_cast<char>(kApprenticeList)) + list);
    Log("   " + std::to_string(FScenario.Apprentices.size()) + " apprentices listed");
  }
  if (withRequest && FScenario.ApprenticeRequest != 0) {
    Send(kTraining, std::string(1, static_cast<char>(kApprenticeRequest)) + LowBytes(FScenario.ApprenticeRequest, 4));
    Log("   walker " + std::to_string(FScenario.ApprenticeRequest) + " asks to become an apprentice");
  }
}

void TDevGameMaster::OnMasterRequest(const std::string& m) {
  if (!InWorld() || m.size() < 2) return;
  if (m[1] == 0x0F) return SendApprentices(true);
  // 99 10: the requester's id and the answer (1 yes, 2 no).
  if (m.size() < 7) return;
  const uint32_t id = static_cast<uint8_t>(m[2]) | static_cast<uint8_t>(m[3]) << 8 |
                      static_cast<uint8_t>(m[4]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(m[5])) << 24;
  const bool yes = m[6] == 1;
  Log("   the apprentice request of " + std::to_string(id) + (yes ? " accepted" : " declined"));
  if (!yes || id != FScenario.ApprenticeRequest) return;
  if (std::find(FScenario.Apprentices.begin(), FScenario.Apprentices.end(), id) == FScenario.Apprentices.end())
    FScenario.Apprentices.push_back(id);
  SendApprentices(false);
}

// ---- Teaching ----
// The own character's list, introduction and conditions answer the teaching window's
// query (99 14 with the own id): 185/12, 185/15, then one 185/24 per art whose
// conditions were set. The levels (99 0C), the introduction (99 0D) and the conditions
// (99 0E) the windows send are kept for the next query. The scenario's teacher answers
// the wish to learn from him (99 07) with his offer: the invitation (185/17), his
// sect's traits (185/28), his list (185/12) and his introduction (185/15); the answer
// (99 11) is logged, and a yes makes him the own character's master (185/25).
namespace {

constexpr uint8_t kTeachListSub = 12, kTeachIntroSub = 15, kTeachInvitationSub = 17, kTeachConditionsSub = 24,
                  kTeachMasterNameSub = 25, kTeachTraitsSub = 28;

std::string TeachSub(uint8_t sub) { return std::string(1, static_cast<char>(sub)); }

std::string TeachPairs(const std::vector<std::pair<uint16_t, uint16_t>>& pairs) {
  std::string s;
  for (const auto& [art, level] : pairs) s += LowBytes(art, 2) + LowBytes(level, 2);
  return s;
}

uint32_t TeachU32At(const std::string& m, size_t at) {
  return static_cast<uint8_t>(m[at]) | static_cast<uint8_t>(m[at + 1]) << 8 | static_cast<uint8_t>(m[at + 2]) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(m[at + 3])) << 24;
}

}  // namespace

void TDevGameMaster::SendOwnTeaching() {
  if (!FTeaching.Loaded) {
    FTeaching.Levels = FScenario.Teaching;
    FTeaching.Intro = FScenario.TeachingIntro;
    FTeaching.Loaded = true;
  }
  Send(kTraining, TeachSub(kTeachListSub) + TeachPairs(FTeaching.Levels));
  Send(kTraining, TeachSub(kTeachIntroSub) + FTeaching.Intro);
  for (const auto& [art, values] : FTeaching.Conditions) {
    std::string c = TeachSub(kTeachConditionsSub) + LowBytes(art, 2);
    for (const auto& [index, value] : values) c += LowBytes(index, 1) + LowBytes(value, 4);
    Send(kTraining, c);
  }
  Log("   the teaching list: " + std::to_string(FTeaching.Levels.size()) + " arts, " +
      std::to_string(FTeaching.Conditions.size()) + " with conditions");
}

// The teacher's list and introduction: as an invitation after a wish to learn from
// him, or as the answer to the master query about him.
void TDevGameMaster::SendTeacherOffer(bool invites) {
  const uint32_t teacher = FScenario.Teacher;
  if (invites) {
    Send(kTraining, TeachSub(kTeachInvitationSub) + LowBytes(teacher, 4));
    Send(kTraining, TeachSub(kTeachTraitsSub) + std::string("\x6E\x6E\x78\x64\x5A\x64\x64\x64\x6E\x64", 10));
  }
  Send(kTraining, TeachSub(kTeachListSub) + TeachPairs({{8013, 40}, {1202, 20}, {1601, 10}}));
  Send(kTraining, TeachSub(kTeachIntroSub) + std::string("\xB6\xE0\xD1\xA7\xB6\xE0\xC1\xB7"));
  Log("   walker " + std::to_string(teacher) + (invites ? " offers to teach the player" : "'s teaching is shown"));
}

void TDevGameMaster::OnTeachingRequest(const std::string& m) {
  if (!InWorld() || m.size() < 2) return;
  const auto sub = static_cast<uint8_t>(m[1]);
  switch (sub) {
    case 0x14:
      if (m.size() >= 6 && TeachU32At(m, 2) == OwnId()) SendOwnTeaching();
      else if (m.size() >= 6 && FScenario.Teacher != 0 && TeachU32At(m, 2) == FScenario.Teacher) SendTeacherOffer(false);
      return;
    case 0x0C: {
      if (!FTeaching.Loaded) {
        FTeaching.Levels = FScenario.Teaching;
        FTeaching.Intro = FScenario.TeachingIntro;
        FTeaching.Loaded = true;
      }
      std::string line;
      for (size_t at = 2; at + 4 <= m.size(); at += 4) {
        const uint16_t art = devbytes::Le16At(m, at), level = devbytes::Le16At(m, at + 2);
        auto found = std::find_if(FTeaching.Levels.begin(), FTeaching.Levels.end(),
                                  [art](const auto& p) { return p.first == art; });
        if (found != FTeaching.Levels.end()) found->second = level;
        else FTeaching.Levels.emplace_back(art, level);
        line += " " + std::to_string(art) + "@" + std::to_string(level);
      }
      Log("   teaching levels:" + line);
      return;
    }
    case 0x0D:
      FTeaching.Intro = m.substr(2);
      Log("   teaching introduction of " + std::to_string(m.size() - 2) + " bytes");
      return;
    case 0x0E: {
      if (m.size() < 6) return;
      const auto art = static_cast<uint16_t>(TeachU32At(m, 2));
      std::vector<std::pair<uint8_t, uint32_t>> values;
      for (size_t at = 6; at + 5 <= m.size(); at += 5) values.emplace_back(static_cast<uint8_t>(m[at]), TeachU32At(m, at + 1));
      auto found = std::find_if(FTeaching.Conditions.begin(), FTeaching.Conditions.end(),
                                [art](const auto& c) { return c.first == art; });
      if (found != FTeaching.Conditions.end()) found->second = values;
      else FTeaching.Conditions.emplace_back(art, values);
      Log("   learning conditions of art " + std::to_string(art) + ": " + std::to_string(values.size()) + " fields");
      return;
    }
    case 0x07: {
      if (m.size() < 6 || FScenario.Teacher == 0 || TeachU32At(m, 2) != FScenario.Teacher) return;
      SendTeacherOffer(true);
      return;
    }
    case 0x11: {
      if (m.size() < 7) return;
      const uint32_t master = TeachU32At(m, 2);
      const bool yes = m[6] == 1;
      Log("   the invitation of " + std::to_string(master) + (yes ? " accepted" : " declined"));
      if (!yes || master != FScenario.Teacher) return;
      for (const TScenarioWalker& w : FScenario.Walkers)
        if (w.Id == master) Send(kTraining, TeachSub(kTeachMasterNameSub) + LowBytes(master, 4) + w.Name);
      return;
    }
    default: return;
  }
}
