// The local server's pet shark: its record, the shark games' requests and a scripted
// race (see DevSession.h).
#include <algorithm>
#include <string>
#include <vector>

#include "devserver/DevBytes.h"
#include "devserver/features/ships/Ships.h"
#include "fixtures/demo/ships/ShipsDemo.h"
#include "fixtures/RoleBlockWriter.h"
#include "platform/CodePage.h"

namespace {

// Each message sent here goes out under this code, and its first byte, made by SharkSub, is the
// sub number that tells the records apart.
constexpr uint8_t kSharkCode = 172;
constexpr size_t kSharkRecordBytes = 74;
constexpr uint64_t kSharkRecordAfterMs = 1500;
constexpr uint64_t kSharkStepMs = 1000;
// The roster's racers: lane, colour and speed; the player's shark first.
struct TDevRacer {
  uint8_t Lane, Colour;
  double Speed;
  // Pace alone moves a racer in TickSharkRace; Speed is only sent along and has no part in the
  // distance.
  int Pace;  // distance a second
};
// The order matters: TickSharkRace pairs row i with ids[i], so the player's id must stay first
// there too.
constexpr TDevRacer kDevRacers[3] = {{1, 2, 45.0, 175}, {2, 1, 42.0, 165}, {3, 4, 38.0, 150}};
constexpr int kSharkSection = 600;  // distance of one course section
// Progress goes out on steps 6 to 15 and the results on step 16; steps 1 to 5 send nothing.
constexpr size_t kSharkProgressFrom = 6, kSharkProgressSteps = 10;

std::string SharkSub(uint8_t sub) { return devbytes::Byte(sub); }

}  // namespace

// The strength, speed, stamina and burst bytes (21 to 24) and the owner at 17 stay zero in this
// record; the one sent on a sale (request 08) fills them in.
void TDevShips::SendSharkRecord() {
  std::string record(kSharkRecordBytes, '\0');
  const std::string name = Utf8ToGbk("小蓝");
  record[0] = static_cast<char>(name.size());
  // As many bytes are replaced as the name has, so the record keeps its 74 bytes and the fixed
  // offsets below still hold.
  record.replace(1, name.size(), name);
  record[25] = 60;  // fed
  record[26] = 2;   // blue
  Send(kSharkCode, SharkSub(14) + record);
}

// Takes just the race event and returns false for another one, leaving the race state untouched.
bool TDevShips::OnSharkRaceEvent(int event) {
  if (event != fixtures::DemoSharkRaceEvent) return false;
  StartSharkRace();
  Log("   the shark keeper starts a race of the player's shark and two others");
  return true;
}

// This only arms the race, as no clock is at hand here: the next TickSharkRace takes its own time
// as the start. Calling it during a race begins that race again from the roster.
void TDevShips::StartSharkRace() {
  FSharkRaceOn = true;
  FSharkRaceStarted = false;
  FSharkRaceSent = 0;
}

void TDevShips::SetSharkRole(const TScenarioAccount& a, TEnterWorldSpec& spec) {
  if (!a.Shark) return;
  spec.Bag.insert(spec.Bag.end(), {{fixtures::DemoSharkFood, 0, 1},
                                   {fixtures::DemoSharkResetPill, 0, 1},
                                   {54104, 0, 1},
                                   {fixtures::DemoSharkPill, 0, 1}});
}

// The table's record: number, racing, owner, players, limit, stake kind and stake,
// then five seats of id, text, wins, losses and the ready mark.
void TDevShips::SendSharkTable() {
  // The header gives the real number of seats taken, but five seat records always follow, so the
  // record's length doesn't depend on who sits there.
  std::string record = WordToBytes(FSharkTableNo) + devbytes::Byte(0) + IntToBytes(FSharkTableOwner) +
                       devbytes::Byte(static_cast<int>(FSharkSeats.size())) + devbytes::Byte(FSharkTableLimit) +
                       devbytes::Byte(FSharkTableKind) + IntToBytes(FSharkTableStake);
  for (size_t i = 0; i < 5; ++i) {
    std::string seat(26, '\0');
    if (i < FSharkSeats.size()) {
      const std::string text = Utf8ToGbk(i == 0 ? "快来比赛" : "小蓝加油");
      // A seat is 26 bytes: id 4, text length 1, text padded to 16, wins 2, losses 2, ready 1. A
      // text must fit in 16 bytes of GBK, or the padding's length would wrap below zero; the two
      // used here take 8 each.
      seat = IntToBytes(FSharkSeats[i].Id) + devbytes::Byte(static_cast<int>(text.size())) + text +
             std::string(16 - text.size(), '\0') + WordToBytes(static_cast<uint16_t>(3 + i)) + WordToBytes(1) +
             devbytes::Byte(FSharkSeats[i].Ready);
    }
    record += seat;
  }
  Send(kSharkCode, SharkSub(29) + record);
}

// True means the request is dealt with, even when it is too short and changes nothing; false
// leaves an unknown sub number to the caller.
bool TDevShips::OnSharkMenuRequest(const std::string& m) {
  if (m.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(m[1]);
  // Reads low byte first, so 34 12 gives 0x1234. A position past the end gives 0 instead of
  // reading outside the message.
  auto u16At = [&m](size_t at) {
    return at + 1 < m.size() ? static_cast<uint16_t>(static_cast<uint8_t>(m[at]) | static_cast<uint8_t>(m[at + 1]) << 8)
                             : uint16_t{0};
  };
  auto u32At = [&](size_t at) { return static_cast<uint32_t>(u16At(at) | static_cast<uint32_t>(u16At(at + 2)) << 16); };
  auto values = [this] {
    std::string v;
    for (uint8_t b : FSharkStats) v += devbytes::Byte(b);
    return v;
  };
  switch (sub) {
    case 0x08: {
      // A shark of its own for the buyer: strength, speed, stamina and burst, three
      // points to place, fed and rested.
      FSharkStats = {30, 40, 50, 25, 3};
      FSharkTraining = 0;
      std::string record(kSharkRecordBytes, '\0');
      const std::string name = Utf8ToGbk("小蓝");
      record[0] = static_cast<char>(name.size());
      record.replace(1, name.size(), name);
      // The name's field runs from 1 to 16, the owner's id from 17 to 20 and the four stats from
      // 21 to 24; the points still to place stand apart at 29.
      record.replace(17, 4, IntToBytes(OwnId()));
      for (size_t i = 0; i < 4; ++i) record[21 + i] = static_cast<char>(FSharkStats[i]);
      record[25] = 60;
      record[26] = 2;
      record[29] = static_cast<char>(FSharkStats[4]);
      Send(kSharkCode, SharkSub(14) + record);
      Log("   a shark is sold to the player");
      return true;
    }
    case 0x09:
      // The count grows by five with each training started and a sale sets it back to 0, so the
      // second start after a sale sends 10.
      FSharkTraining = static_cast<uint16_t>(FSharkTraining + 5);
      Send(kSharkCode, SharkSub(15) + WordToBytes(FSharkTraining) + devbytes::Byte(1) + devbytes::Byte(FSharkStats[4]));
      NoteSharkRequest(m);
      return true;
    case 0x12:
      if (m.size() < 7) return true;
      for (size_t i = 0; i < 5; ++i) FSharkStats[i] = static_cast<uint8_t>(m[2 + i]);
      Send(kSharkCode, SharkSub(22) + values());
      Log("   the shark's points are placed");
      return true;
    case 0x1C:
      Log("   the shark item " + std::to_string(u16At(2)) + " is used");
      Send(kSharkCode, SharkSub(38) + devbytes::Byte(0));
      return true;
    case 0x1D:
      // The four new stats lie at bytes 7 to 10, hence the eleven bytes needed. The fifth value,
      // the points to place, is kept and goes out with them.
      if (m.size() < 11) return true;
      for (size_t i = 0; i < 4; ++i) FSharkStats[i] = static_cast<uint8_t>(m[7 + i]);
      Send(kSharkCode, SharkSub(22) + values());
      Send(kSharkCode, SharkSub(38) + devbytes::Byte(0));
      Log("   the shark pill " + std::to_string(u16At(2)) + " moves its points");
      return true;
    case 0x13: {
      // One table of the waiter's, waiting for two more players at a stake in money.
      std::string list = WordToBytes(1) + WordToBytes(fixtures::DemoSharkOpenTable) + devbytes::Byte(0) +
                         IntToBytes(fixtures::DemoSharkTableOwner) + devbytes::Byte(1) + devbytes::Byte(3) +
                         devbytes::Byte(1) + IntToBytes(fixtures::DemoSharkOpenStake);
      Send(kSharkCode, SharkSub(23) + list);
      Log("   the shark race lobby is listed");
      return true;
    }
    case 0x15:
      if (m.size() < 10) return true;
      FSharkTableNo = u16At(2);
      FSharkTableOwner = OwnId();
      FSharkTableLimit = static_cast<uint8_t>(m[4]);
      FSharkTableKind = static_cast<uint8_t>(m[5]);
      FSharkTableStake = u32At(6);
      // The smith sits down at once, ready.
      FSharkSeats = {{OwnId(), 1}, {fixtures::DemoSharkTableGuest, 1}};
      // The player count of 2 is written by hand and must match the two seats set just above.
      Send(kSharkCode, SharkSub(25) + WordToBytes(FSharkTableNo) + devbytes::Byte(0) + IntToBytes(OwnId()) +
                           devbytes::Byte(2) + devbytes::Byte(FSharkTableLimit) + devbytes::Byte(FSharkTableKind) +
                           IntToBytes(FSharkTableStake));
      Send(kSharkCode, SharkSub(34) + WordToBytes(FSharkTableNo));
      SendSharkTable();
      Log("   the player opens shark race table " + std::to_string(FSharkTableNo));
      return true;
    case 0x19:
      FSharkTableNo = u16At(2);
      FSharkTableOwner = fixtures::DemoSharkTableOwner;
      FSharkTableLimit = 3;
      FSharkTableKind = 1;
      FSharkTableStake = fixtures::DemoSharkOpenStake;
      // The owner has to be seat 0, which the kick below passes over; the player sits down not
      // ready until request 17 says so.
      FSharkSeats = {{fixtures::DemoSharkTableOwner, 1}, {OwnId(), 0}};
      SendSharkTable();
      Log("   the player joins shark race table " + std::to_string(FSharkTableNo));
      return true;
    case 0x17:
      // Only a byte 4 equal to 1 makes the player ready; another value or a shorter request clears
      // the mark.
      for (TDevSharkSeat& seat : FSharkSeats)
        if (seat.Id == OwnId()) seat.Ready = m.size() > 4 && m[4] == 1 ? 1 : 0;
      SendSharkTable();
      return true;
    case 0x18:
      Log("   the shark race of table " + std::to_string(u16At(2)) + " starts");
      StartSharkRace();
      return true;
    case 0x1B: {
      const uint32_t kicked = u32At(4);
      // The search starts behind seat 0, so the owner can't be kicked, even by his own id. The
      // size check keeps begin() + 1 valid on an empty table. An id that isn't seated removes
      // nobody, and the table is sent again all the same.
      if (FSharkSeats.size() > 1)
        FSharkSeats.erase(std::remove_if(FSharkSeats.begin() + 1, FSharkSeats.end(),
                                         [kicked](const TDevSharkSeat& seat) { return seat.Id == kicked; }),
                          FSharkSeats.end());
      Log("   the owner kicks " + std::to_string(kicked) + " from the shark race table");
      SendSharkTable();
      return true;
    }
    case 0x16:
      // The same sub number as for an opened table, with the 12 bytes after the table's number
      // (racing, owner, players, limit, kind, stake) all zero.
      Send(kSharkCode, SharkSub(25) + WordToBytes(u16At(2)) + std::string(12, '\0'));
      Log("   the player dissolves shark race table " + std::to_string(u16At(2)));
      return true;
    case 0x1A: Log("   the player leaves the shark race table"); return true;
    case 0x14: Log("   the player leaves the shark race lobby"); return true;
    default: return false;
  }
}

void TDevShips::TickSharkRace(uint64_t elapsedMs) {
  // The player's pet shark comes a moment after the world, once the entry's messages
  // are through: the shark keeper's games read it.
  if (!FSharkRecordSent && elapsedMs >= kSharkRecordAfterMs) {
    FSharkRecordSent = true;
    SendSharkRecord();
  }
  if (!FSharkRaceOn) return;
  if (!FSharkRaceStarted) {
    FSharkRaceStarted = true;
    // The race's clock starts at this tick, so step 0, the roster, is due at once in the loop
    // below.
    FSharkRaceBase = elapsedMs;
  }
  const uint32_t ids[3] = {OwnId(), fixtures::DemoSharkRacerA, fixtures::DemoSharkRacerB};
  // Step n is due n seconds after the base, and a late tick catches up: with 3 steps sent and 5200
  // ms gone, steps 3, 4 and 5 go out now and step 6 waits for 6000.
  while (FSharkRaceOn && elapsedMs - FSharkRaceBase >= FSharkRaceSent * kSharkStepMs) {
    // The step is counted before anything is sent, so the continue after the roster can't repeat
    // step 0 for ever.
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
        // Sections count from 1 and stop at 3. At pace 175 and k = 4 the shark has covered 700:
        // 700 / 600 + 1 is section 2, at distance 100. Exactly 600 is section 2 at distance 0, and
        // k = 10 gives 1750, section 3 at 550.
        const int section = std::min(3, covered / kSharkSection + 1);
        const int distance = covered - (section - 1) * kSharkSection;
        progress += IntToBytes(ids[i]) + DoubleToWire(kDevRacers[i].Speed) + devbytes::Byte(section) +
                    WordToBytes(static_cast<uint16_t>(distance));
      }
      Send(kSharkCode, SharkSub(32) + progress);
    }
    // The events of steps 8, 9 and 11 follow the progress message of the same step.
    if (step == kSharkProgressFrom + 2) Send(kSharkCode, SharkSub(36) + IntToBytes(ids[2]));
    if (step == kSharkProgressFrom + 3) Send(kSharkCode, SharkSub(37) + IntToBytes(ids[1]) + IntToBytes(ids[2]));
    if (step == kSharkProgressFrom + 5) {
      Send(kSharkCode, SharkSub(31) + IntToBytes(ids[2]));
      Log("   the shark race: a racer gives up");
    }
    if (step == kSharkProgressFrom + kSharkProgressSteps) {
      // The results name two racers only; the third gave up at step 11.
      Send(kSharkCode, SharkSub(33) + IntToBytes(ids[0]) + WordToBytes(3) + WordToBytes(1) + IntToBytes(ids[1]) +
                           WordToBytes(2) + WordToBytes(2));
      Log("   the shark race: the results");
      // Ends the catch-up loop as well as the race, so a late tick sends nothing past the results.
      FSharkRaceOn = false;
    }
  }
}

// Only logs and changes no state. Request 09 is passed on by OnSharkMenuRequest once it has
// answered it.
void TDevShips::NoteSharkRequest(const std::string& m) {
  if (m.size() < 2) return;
  const auto sub = static_cast<uint8_t>(m[1]);
  // Without a third byte the value is -1, which then shows in the log.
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
