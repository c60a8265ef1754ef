/*
 * Sends the notices that the scenario's settings ask for, driven by the entry, clock and walk-end
 * hooks and by one request. Each handler reads the settings when it is called and sends nothing if
 * its notice is switched off. Only the saving notices keep state: a start time and two counters,
 * where the count of ends never passes the count of saves.
 */
#include "devserver/core/Notices.h"

#include <cstdlib>
#include <string>

#include "fixtures/ServerNoticeWriter.h"

namespace {
// The numbered notices of the server's saving and of its end.
constexpr uint16_t kSaving = 27, kSaved = 28;
constexpr uint64_t kSaveLastsMs = 5000;
}  // namespace

void RegisterDevNotices(TDevModules& m) {
  m.State<TDevNotices>();
  m.EntryBefore("clock", &TDevNotices::SendEntryNotices);
  m.ClockBefore("carts", &TDevNotices::SendDueNotices);
  m.WalkEndBefore("doors", &TDevNotices::RefusesWalkTo);
  m.Fallback(0x9E, 0x50, &TDevNotices::OnEffectPill);
}

void TDevNotices::SendEntryNotices(const TScenarioAccount& a) {
  const TScenarioNotices& t = FScenario.Notices;
  // The daily login brings the client's free-PK box, which takes the place of any
  // other modal window: an account shown a list at its entry goes without it.
  if (!t.DailyLogin || !a.Lists.empty()) return;
  Send(kNoticeCode, WriteDailyLogin(t.DailyLoginWord, t.DailyLoginValue));
  Log("   the daily login: word " + std::to_string(t.DailyLoginWord) + ", value " + std::to_string(t.DailyLoginValue));
}

void TDevNotices::SendDueNotices(uint64_t nowMs) {
  const TScenarioNotices& t = FScenario.Notices;
  // This also keeps a zero interval out of the division below.
  if (t.SavingEvery <= 0) return;
  // The first call sets the start, so the first save comes one full interval later. The flag is
  // separate because 0 can be a valid clock reading.
  if (!FNoticeClock) {
    FNoticeClock = true;
    FNoticeStart = nowMs;
  }
  const uint64_t elapsed = nowMs - FNoticeStart;
  const uint64_t every = static_cast<uint64_t>(t.SavingEvery) * 1000;
  // A late tick catches up on every save due: with SavingEvery 10, 25000 ms makes 25000 / 10000 =
  // 2.
  while (FSavesSent < elapsed / every) {
    ++FSavesSent;
    Send(kNoticeCode, WriteNumberedNotice(kSaving));
    Log("   the server saves its records");
  }
  // Each end follows its own save by five seconds: at a 10 s interval the ends fall due at 15000
  // and 25000 ms.
  while (FSaveEndsSent < FSavesSent && elapsed >= FSaveEndsSent * every + every + kSaveLastsMs) {
    ++FSaveEndsSent;
    Send(kNoticeCode, WriteNumberedNotice(kSaved));
    Log("   the server's saving is done");
  }
}

void TDevNotices::OnEffectPill(const std::string& m) {
  // Code, sub-code, effect code, 1, item, value, tag: the pill's timed effect starts.
  if (m.size() != 9 || !InWorld()) return;
  const int item = static_cast<uint8_t>(m[4]) | static_cast<uint8_t>(m[5]) << 8;
  Log("   pill " + std::to_string(item) + " starts effect " + std::to_string(static_cast<uint8_t>(m[2])));
  const TScenarioNotices& t = FScenario.Notices;
  // The effect sent is the scenario's, not the one named in the request, which is only logged; 0
  // sends none.
  if (t.PillEffect == 0) return;
  const int64_t ms = static_cast<int64_t>(t.PillEffectSeconds) * 1000;
  Send(kNoticeCode, WriteEffectsAdded(1, {{t.PillEffect, 0, ms, 0, 0, 0}}));
  Log("   the pill puts effect " + std::to_string(t.PillEffect) + " on for " + std::to_string(t.PillEffectSeconds) + " s");
}

bool TDevNotices::RefusesWalkTo(int x, int y) {
  const TScenarioNotices& t = FScenario.Notices;
  // The refused area is a square with its edges included: around x 500, a walk to 540 is refused
  // and one to 541 passes.
  if (!t.NoWalk || MapNow() != FScenario.Map || std::abs(x - t.NoWalkX) > 40 || std::abs(y - t.NoWalkY) > 40) return false;
  Send(kNoticeCode, WriteMoveRefused(t.NoWalkReason));
  Log("   the walk to " + std::to_string(x) + "," + std::to_string(y) + " is refused (" +
      std::to_string(t.NoWalkReason) + ")");
  return true;
}
