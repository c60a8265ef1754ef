// The own child's requests (A4) to the local game server, each granted at once with
// the answer the game server gives: the nursery's visit list and visit times, items
// given, taken, put on and off, the new name, the skills and settings, the end of
// its work, the kept resources and the battle pick-ups. The rest is logged.
#include <string>

#include "devserver/DevSession.h"
#include "fixtures/ChildRecordWriter.h"

namespace {

constexpr uint32_t kChildIdOffset = 30000000;

std::string B16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string B32(uint32_t v) { return B16(static_cast<uint16_t>(v)) + B16(static_cast<uint16_t>(v >> 16)); }
std::string Sub(uint8_t sub) { return std::string(1, static_cast<char>(sub)); }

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

void TDevSession::OnChildRequest(const std::string& m) {
  if (m.size() < 2) return;
  const auto sub = static_cast<uint8_t>(m[1]);
  const std::string data = m.substr(2);
  const uint32_t child = FOwnId + kChildIdOffset;
  switch (sub) {
    case 0x10:
      OnChildWork(m);
      return;
    case 6:
      Send(191, Sub(67) + NurseryList());
      // The girl's last visits: her father on 2008/3/7 at 09:05, her mother never.
      Send(191, Sub(84) + std::string(1, '\x01') + WriteVisitTimeRecord(TVisitTimeSpec{21, 39514.37852, 0.0}));
      Log("   the nursery's children sent");
      return;
    case 8:
    case 9:
      // The entries move as they were listed.
      Send(191, Sub(sub == 8 ? 69 : 70) + data.substr(0, data.size() / 5 * 5));
      Log(std::string("   ") + std::to_string(data.size() / 5) + (sub == 8 ? " items given to" : " items taken from") +
          " the child");
      return;
    case 10:
    case 11:
      // Item, value, tag and the slot (kinds 1 to 4 stand in their slots).
      if (data.size() != 6) break;
      Send(191, Sub(sub == 10 ? 71 : 72) + B32(child) + data);
      Log(std::string("   the child ") + (sub == 10 ? "puts on" : "takes off") + " item " +
          std::to_string(static_cast<uint8_t>(data[0]) | static_cast<uint8_t>(data[1]) << 8));
      return;
    case 12:
      Send(191, Sub(65) + B32(child) + data.substr(0, 16));
      Log("   the child is renamed");
      return;
    case 13: {
      // Per work skill its level and proficiency.
      std::string settings;
      for (uint16_t level : {3, 1, 2, 0}) settings += B16(level) + B32(level * 120u);
      Send(191, Sub(73) + settings);
      Log("   the child's skills sent");
      return;
    }
    case 17:
      // Work stopped: the child comes back to its parent.
      Send(191, Sub(77) + B32(child));
      Log("   the own child stops working");
      return;
    case 18:
    case 19:
      Send(191, Sub(sub == 18 ? 86 : 87));
      Log(sub == 18 ? "   the kept resources set" : "   the battle pick-ups set");
      return;
    case 25:
      if (data.size() == 1 && data[0] == 1) Send(191, Sub(90) + std::string(1, '\x01'));
      return;
    default:
      break;
  }
  Log("   child request " + std::to_string(sub) + " with " + std::to_string(data.size()) + " bytes");
}

void TDevSession::SendOwnChildItems() {
  // The carrier bag, a hat, a bundle of pine wood and a pick to mine with.
  Send(191, Sub(74) + std::string(1, '\0') + B16(58415) + B16(1) + B16(10005) + B16(1) + B16(44151) + B16(6) +
                B16(45007) + B16(1));
  Log("   the own child's items sent");
}
