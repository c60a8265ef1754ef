// The own child's requests (A4) to the local game server, each granted at once with
// the answer the game server gives: the nursery's visit list and visit times, items
// given, taken, put on and off, the new name, the skills and settings, the end of
// its work, the kept resources and the battle pick-ups with their switches, the
// items it used up, and the selling trip: it sets out (state 5), each finished leg
// puts it on the next line, and once it reaches its city, or has walked a while out
// of the player's sight, its goods are sold and it comes back. The rest is logged.
#include <algorithm>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/children/Children.h"
#include "devserver/features/work/Work.h"
#include "fixtures/ChildRecordWriter.h"
#include "world/Ozm_ChildRecords.h"

namespace {

constexpr uint8_t kTravelling = 5;
constexpr size_t kEntrySize = 5;
constexpr uint16_t kHoe = 45014, kSeeds = 44211, kSeedCount = 5;

// The five cities a trip ends in.
bool IsCityMapCode(uint16_t Map) { return Map == 10701 || Map == 1300 || Map == 2800 || Map == 3300 || Map == 8100; }

std::string B16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string B32(uint32_t v) { return B16(static_cast<uint16_t>(v)) + B16(static_cast<uint16_t>(v >> 16)); }

// The children at the nursery: a girl of the second stage, a grown son whose father
// loves him fully and his fully loved elder brother (whom only taking back lists).
std::string NurseryList() {
  TVisitChildSpec girl;
  girl.Number = 21;
  girl.Sex = 2;
  girl.Stage = 2;
  girl.Name = "\xD0\xA1\xBB\xA8";  // GBK names
  girl.Father = "\xD5\xC5\xC8\xFD";
  girl.Mother = "\xC0\xEE\xCB\xC4";
  girl.FatherIntimacy = 12;
  girl.MotherIntimacy = 9;
  TVisitChildSpec son = girl;
  son.Number = 22;
  son.Sex = 1;
  son.Stage = 5;
  son.Name = "\xB0\xA2\xC5\xA3";
  son.FatherIntimacy = 16;
  son.MotherIntimacy = 15;
  TVisitChildSpec elder = son;
  elder.Number = 23;
  elder.Name = "\xB4\xF3\xB1\xA6";
  elder.MotherIntimacy = 16;
  elder.TakeBack = 1;
  return std::string(1, '\x03') + WriteVisitChildRecord(girl) + WriteVisitChildRecord(son) +
         WriteVisitChildRecord(elder);
}

}  // namespace

namespace {
// The own child's place from the start point, south-east of it: the client stands him
// on the first free spot of a ring around this place (north-east of it as he faces),
// which puts him about 80 px right of and 60 px below the own figure, clear of its
// body and its name plate, and of the waiter's and the master's.
constexpr int kOwnChildEastX = 38, kOwnChildSouthY = 81;
}  // namespace

void TDevChildren::SendChildren(const TScenarioAccount& a) {
  std::string others;
  for (const TScenarioChild& c : FScenario.Children) {
    if (c.Parent == 0) {
      // The player's own child, beside the start point (on it the two figures and
      // their name plates would lie over each other).
      TOwnChildSpec own;
      own.ChildId = a.Id + kChildIdOffset;
      own.Parent1 = a.Id;
      own.Figure = c.Figure;
      own.Face = c.Face;
      own.X = static_cast<uint16_t>(FScenario.MapX + kOwnChildEastX);
      own.Y = static_cast<uint16_t>(FScenario.MapY + kOwnChildSouthY);
      own.Map = static_cast<uint16_t>(MapNow());
      own.Name = c.Name;
      own.ParentName1 = a.Character;
      own.RestoreLimit = 170;
      Send(191, std::string(1, static_cast<char>(68)) + WriteOwnChildRecord(own));
      continue;
    }
    const auto w = std::find_if(FScenario.Walkers.begin(), FScenario.Walkers.end(),
                                [&](const TScenarioWalker& x) { return x.Id == c.Parent; });
    if (w == FScenario.Walkers.end()) continue;
    TChildMapSpec m;
    m.Id = c.Parent + kChildIdOffset;
    m.Figure = c.Figure;
    m.Face = c.Face;
    m.Name = c.Name;
    m.X = static_cast<uint16_t>(w->X);
    m.Y = static_cast<uint16_t>(w->Y);
    others += WriteChildMapRecord(m);
  }
  if (!others.empty()) {
    std::string p(1, static_cast<char>(82));
    p.push_back(static_cast<char>(MapNow() & 0xFF));
    p.push_back(static_cast<char>(MapNow() >> 8 & 0xFF));
    Send(191, p + others);
  }
  if (!FScenario.Children.empty())
    Log("   children sent: " + std::to_string(FScenario.Children.size()) + " beside their parents");
  // A child travelling across the meadow on line 121 (its parent is elsewhere): three
  // seconds walked.
  if (!FScenario.Children.empty() && MapNow() == 1000) {
    TChildMapSpec t;
    t.Id = 20099 + kChildIdOffset;
    t.Name = "\xD0\xD0\xC8\xCB";  // a traveller's name in GBK
    t.State = 5;
    std::string p(1, static_cast<char>(101));
    p += std::string(2, '\0') + WriteChildMapRecord(t).substr(0, 30);
    p += std::string{static_cast<char>(121), '\0', static_cast<char>(3), '\0', '\0'};
    Send(191, p);
    Log("   a travelling child sent on line 121");
  }
  for (const TScenarioChild& c : FScenario.Children)
    if (c.Parent == 0) SendOwnChildItems();
}

void TDevChildren::OnChildRequest(const std::string& m) {
  if (m.size() < 2) return;
  const auto sub = static_cast<uint8_t>(m[1]);
  const std::string data = m.substr(2);
  const uint32_t child = OwnId() + kChildIdOffset;
  switch (sub) {
    case 0x10:
      Session().Feature<TDevWork>().OnChildWork(m);
      return;
    case 6:
      Send(191, devbytes::Byte(67) + NurseryList());
      // The girl's last visits: her father on 2008/3/7 at 09:05, her mother never.
      Send(191, devbytes::Byte(84) + std::string(1, '\x01') + WriteVisitTimeRecord(TVisitTimeSpec{21, 39514.37852, 0.0}));
      Log("   the nursery's children sent");
      return;
    case 8:
    case 9:
      // The entries move as they were listed.
      Send(191, devbytes::Byte(sub == 8 ? 69 : 70) + data.substr(0, data.size() / 5 * 5));
      Log(std::string("   ") + std::to_string(data.size() / 5) + (sub == 8 ? " items given to" : " items taken from") +
          " the child");
      return;
    case 10:
    case 11:
      // Item, value, tag and the slot (kinds 1 to 4 stand in their slots).
      if (data.size() != 6) break;
      Send(191, devbytes::Byte(sub == 10 ? 71 : 72) + B32(child) + data);
      Log(std::string("   the child ") + (sub == 10 ? "puts on" : "takes off") + " item " +
          std::to_string(static_cast<uint8_t>(data[0]) | static_cast<uint8_t>(data[1]) << 8));
      return;
    case 12:
      Send(191, devbytes::Byte(65) + B32(child) + data.substr(0, 16));
      Log("   the child is renamed");
      return;
    case 13: {
      // Per work skill its level and proficiency.
      std::string settings;
      for (uint16_t level : {3, 1, 2, 0}) settings += B16(level) + B32(level * 120u);
      Send(191, devbytes::Byte(73) + settings);
      Log("   the child's skills sent");
      return;
    }
    case 15: {
      // Leg 1, the count and the goods offered.
      if (data.size() < 3) break;
      const size_t count = static_cast<uint8_t>(data[2]);
      if (data.size() != 3 + count * kEntrySize) break;
      FTrip = TTrip{};
      FTrip.Active = true;
      FTrip.Goods = data.substr(3);
      Send(191, devbytes::Byte(76) + B32(child) + std::string(1, static_cast<char>(kTravelling)));
      Log("   the own child sets out to sell " + std::to_string(count) + " items on line " +
          std::to_string(static_cast<uint8_t>(data[0]) | static_cast<uint8_t>(data[1]) << 8));
      return;
    }
    case 28: {
      if (data.size() != 2 || !FTrip.Active) break;
      const uint16_t line = static_cast<uint16_t>(static_cast<uint8_t>(data[0]) | static_cast<uint8_t>(data[1]) << 8);
      ++FTrip.LegsDone;
      // After the third leg the code is the city reached, or 0 for none.
      if (FTrip.LegsDone >= 3 || line == 0 || IsCityMapCode(line)) {
        Log("   the own child's trip ends at " + std::to_string(line));
        EndTrip();
        return;
      }
      Send(191, devbytes::Byte(83) + B32(child) + data);
      FTrip.ReturnDue = 0;  // counted again from the next tick
      Log("   the own child walks on along line " + std::to_string(line));
      return;
    }
    case 27:
      // One piece used up: it leaves the child's bag.
      if (data.size() != kEntrySize) break;
      Send(191, devbytes::Byte(75) + B32(child) + std::string(1, '\0') + data);
      Log("   the own child uses item " + std::to_string(static_cast<uint8_t>(data[0]) | static_cast<uint8_t>(data[1]) << 8));
      return;
    case 22:
      if (data.size() != 4) break;
      Log("   the own child's nanny is now " +
          std::to_string(static_cast<uint8_t>(data[0]) | static_cast<uint8_t>(data[1]) << 8 |
                         static_cast<uint32_t>(static_cast<uint8_t>(data[2])) << 16 |
                         static_cast<uint32_t>(static_cast<uint8_t>(data[3])) << 24));
      return;
    case 17:
      // Work stopped: the child comes back to its parent and leaves its plot.
      Session().Feature<TDevWork>().EndChildFarm();
      Send(191, devbytes::Byte(77) + B32(child));
      Log("   the own child stops working");
      return;
    case 18:
    case 19:
      Send(191, devbytes::Byte(sub == 18 ? 86 : 87));
      Log(sub == 18 ? "   the kept resources set" : "   the battle pick-ups set");
      return;
    case 25:
    case 26:
      // The keep-all or pick-all switch: 1 turns it on, 2 (a list follows) off.
      if (data.size() != 1) break;
      Send(191, devbytes::Byte(sub == 25 ? 90 : 91) + std::string(1, data[0] == 1 ? '\x01' : '\0'));
      Log(std::string(sub == 25 ? "   keep all resources: " : "   pick up everything: ") + (data[0] == 1 ? "on" : "off"));
      return;
    default:
      break;
  }
  Log("   child request " + std::to_string(sub) + " with " + std::to_string(data.size()) + " bytes");
}

void TDevChildren::SendOwnChildItems() {
  // The carrier bag, a hat, a bundle of pine wood, a pick to mine with, and a hoe and
  // vegetable seeds to farm with.
  Send(191, devbytes::Byte(74) + std::string(1, '\0') + B16(58415) + B16(1) + B16(10005) + B16(1) + B16(44151) + B16(6) +
                B16(45007) + B16(1) + B16(kHoe) + B16(1) + B16(kSeeds) + B16(kSeedCount));
  Log("   the own child's items sent");
}

void TDevChildren::EndTrip() {
  const uint32_t child = OwnId() + kChildIdOffset;
  // The goods are sold (the entries marked as offered leave the bag); the child is back.
  Send(191, devbytes::Byte(75) + B32(child) + std::string(1, '\0') + FTrip.Goods);
  Send(191, devbytes::Byte(77) + B32(child));
  Log("   the own child is back from its trip, " + std::to_string(FTrip.Goods.size() / kEntrySize) + " items sold");
  FTrip = TTrip{};
}

void TDevChildren::SendDueTrip(uint64_t nowMs) {
  if (!FTrip.Active || FTrip.LegsDone == 0) return;
  if (FTrip.ReturnDue == 0) FTrip.ReturnDue = nowMs + kTripAwayMs;
  if (nowMs >= FTrip.ReturnDue) EndTrip();
}
