// The local server's pet shark: its record, the shark games' requests and a scripted
// race (see DevSession.h).
#include <algorithm>
#include <string>
#include <vector>

#include "devserver/DevBytes.h"
#include "devserver/DevSession.h"
#include "fixtures/DemoGame.h"
#include "platform/CodePage.h"

namespace {

constexpr uint8_t kSharkCode = 172;
constexpr size_t kSharkRecordBytes = 74;
constexpr uint64_t kSharkRecordAfterMs = 1500;
constexpr uint64_t kSharkStepMs = 1000;
// The roster's racers: lane, colour and speed; the player's shark first.
struct TDevRacer {
  uint8_t Lane, Colour;
  double Speed;
  int Pace;  // distance a second
};
constexpr TDevRacer kDevRacers[3] = {{1, 2, 45.0, 175}, {2, 1, 42.0, 165}, {3, 4, 38.0, 150}};
constexpr int kSharkSection = 600;  // distance of one course section
// Steps count seconds from the race's base: step 0 sends the roster, steps 1 to 5 send nothing,
// steps 6 to 15 send progress and step 16 the results.
constexpr size_t kSharkProgressFrom = 6, kSharkProgressSteps = 10;

std::string SharkSub(uint8_t sub) { return devbytes::Byte(sub); }

}  // namespace

void TDevSession::SendSharkRecord() {
  // The size stays fixed: the fields below overwrite zeros in place, and what is not set stays
  // zero.
  std::string record(kSharkRecordBytes, '\0');
  const std::string name = Utf8ToGbk("小蓝");
  record[0] = static_cast<char>(name.size());
  // Replacing exactly as many bytes as the name has keeps the later offsets in place; two
  // characters in GBK fill bytes 1 to 4.
  record.replace(1, name.size(), name);
  record[25] = 60;  // fed
  record[26] = 2;   // blue
  Send(kSharkCode, SharkSub(14) + record);
}

// Only arms the race; TickSharkRace sends its messages. The same event during a race starts it
// over from the roster.
bool TDevSession::OnSharkRaceEvent(int event) {
  if (event != fixtures::DemoSharkRaceEvent) return false;
  FSharkRaceOn = true;
  FSharkRaceStarted = false;
  FSharkRaceSent = 0;
  Log("   the shark keeper starts a race of the player's shark and two others");
  return true;
}

void TDevSession::TickSharkRace(uint64_t elapsedMs) {
  // The player's pet shark comes a moment after the world, once the entry's messages
  // are through: the shark keeper's games read it.
  if (!FSharkRecordSent && elapsedMs >= kSharkRecordAfterMs) {
    FSharkRecordSent = true;
    SendSharkRecord();
  }
  if (!FSharkRaceOn) return;
  if (!FSharkRaceStarted) {
    FSharkRaceStarted = true;
    // The event brings no time with it, so the first tick after it becomes the race's zero point
    // and step 0 falls due in that tick.
    FSharkRaceBase = elapsedMs;
  }
  // Same order as kDevRacers, because the loops below index both with i.
  const uint32_t ids[3] = {FOwnId, fixtures::DemoSharkRacerA, fixtures::DemoSharkRacerB};
  // A late tick catches up in order: 3500 ms after the base with only step 0 done, steps 1, 2 and
  // 3 run at once.
  while (FSharkRaceOn && elapsedMs - FSharkRaceBase >= FSharkRaceSent * kSharkStepMs) {
    // Counted before the step is handled, so the continue below cannot repeat the roster.
    const size_t step = FSharkRaceSent++;
    if (step == 0) {
      std::string roster = devbytes::Byte(1) + devbytes::Byte(2) + devbytes::Byte(3);
      for (size_t i = 0; i < 3; ++i)
        roster += devbytes::Byte(kDevRacers[i].Lane) + IntToBytes(ids[i]) + devbytes::Byte(kDevRacers[i].Colour) +
                  DoubleToWire(kDevRacers[i].Speed);
      Send(kSharkCode, SharkSub(28) + roster);
      Log("   the shark race: the roster");
      continue;
    }
    if (step >= kSharkProgressFrom && step < kSharkProgressFrom + kSharkProgressSteps) {
      const int k = static_cast<int>(step - kSharkProgressFrom) + 1;
      std::string progress;
      for (size_t i = 0; i < 3; ++i) {
        const int covered = kDevRacers[i].Pace * k;
        // At pace 175 and k = 4 the shark has covered 700: section 2, distance 100. Exactly 600 is
        // already section 2 at distance 0. Section 3 is the last, and the fastest pace ends there
        // at 1750, distance 550.
        const int section = std::min(3, covered / kSharkSection + 1);
        const int distance = covered - (section - 1) * kSharkSection;
        progress += IntToBytes(ids[i]) + DoubleToWire(kDevRacers[i].Speed) + devbytes::Byte(section) +
                    WordToBytes(static_cast<uint16_t>(distance));
      }
      Send(kSharkCode, SharkSub(32) + progress);
    }
    if (step == kSharkProgressFrom + 2) Send(kSharkCode, SharkSub(36) + IntToBytes(ids[2]));
    if (step == kSharkProgressFrom + 3) Send(kSharkCode, SharkSub(37) + IntToBytes(ids[1]) + IntToBytes(ids[2]));
    if (step == kSharkProgressFrom + 5) {
      Send(kSharkCode, SharkSub(31) + IntToBytes(ids[2]));
      Log("   the shark race: a racer gives up");
    }
    if (step == kSharkProgressFrom + kSharkProgressSteps) {
      Send(kSharkCode, SharkSub(33) + IntToBytes(ids[0]) + WordToBytes(3) + WordToBytes(1) + IntToBytes(ids[1]) +
                           WordToBytes(2) + WordToBytes(2));
      Log("   the shark race: the results");
      // Ends this loop and keeps later ticks idle until another race event.
      FSharkRaceOn = false;
    }
  }
}

void TDevSession::NoteSharkRequest(const std::string& m) {
  if (m.size() < 2) return;
  const auto sub = static_cast<uint8_t>(m[1]);
  // -1 marks a message without a value byte; the unsigned cast keeps a byte of 200 from being
  // logged as -56.
  const int value = m.size() > 2 ? static_cast<uint8_t>(m[2]) : -1;
  switch (sub) {
    case 0x09: Log("   the pet shark's training starts"); break;
    case 0x0A: Log("   the training shark touched a bomb"); break;
    case 0x0B: Log("   the training is over: " + std::to_string(value) + " bombs touched"); break;
    case 0x0D: Log("   the pet shark's feeding starts"); break;
    case 0x0E: Log("   the shark caught an item of kind " + std::to_string(value)); break;
    case 0x0F: Log("   the feeding is over: " + std::to_string(value) + " points"); break;
    default: break;
  }
}
