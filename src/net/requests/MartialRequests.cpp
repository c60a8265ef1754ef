// Martial arts: the self-made arts and light effects (code 96 with a sub-code),
// choosing the art of a slot, inner force, study, garden practice and rebirth.
#include <array>
#include <utility>

#include "net/Commute.h"
#include "net/NetGame.h"
#include "net/requests/AccountRequests.h"
#include "net/requests/MartialRequests.h"
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"

using namespace wb_req;

namespace {

// The rebirth choices whose byte differs from the choice itself; choice 1 sends none.
constexpr std::array<std::pair<int, int>, 9> kRebirthBytes = {
    {{2, 1}, {5, 2}, {6, 5}, {7, 6}, {8, 7}, {9, 8}, {10, 9}, {11, 10}, {12, 11}}};

std::string RebirthChoiceByte(int choice) {
  if (choice == 1) return std::string();
  for (const auto& [from, to] : kRebirthBytes)
    if (from == choice) return U8(to);
  return U8(choice);
}

}  // namespace

void SendWugonMsg(Twb_MsgSender& s, int sub, const std::string& data) { s.Queue(Code(0x96) + U8(sub) + data); }

void SendSelectWugon(Twb_MsgSender& s, int slot, int skill) {
  uint8_t place = static_cast<uint8_t>(slot);
  NetGame().FirearmSlotOf(place, static_cast<uint16_t>(skill));
  s.Queue(Code(0x61) + U8(place) + U16(skill));
}

void SendUseForce(Twb_MsgSender& s, int kind, int64_t target) {
  const std::string head = Code(0x62) + U8(kind);
  const std::string tail = target != 0 ? U32(target) : std::string();
  const auto g = s.Guard([&](int32_t serial) { return int64_t{serial} + 18 - kind; });
  if (!g) return;
  s.Queue(head + U32(g->Serial) + U8(g->Check) + tail);
}

void SendInnerForceRatio(Twb_MsgSender& s, int ratio) { s.Queue(Code(0x53) + U8(ratio)); }

void SendStudyWugon(Twb_MsgSender& s, int a, int b, int c, bool learningWindowOpen) {
  if (!learningWindowOpen) return;
  const std::string head = Code(0x5E) + U16(a) + U16(b) + U16(c);
  const auto g = s.Guard([&](int32_t serial) { return int64_t{a} + 30000 - b + serial; });
  if (!g) return;
  s.Queue(head + U32(g->Serial) + U8(g->Check));
}

bool SendDrillWugon(Twb_MsgSender& s, int art, int count, uint8_t quitAfterPractice, uint16_t word) {
  if (quitAfterPractice == 1) {
    // The practice ends the session: its end, then leaving the game, both on the
    // wire before the connection closes.
    s.Queue(Code(0x31, 0x83) + U16(art));
    SendLeaveGame(s);
    if (wb_Commute) {
      wb_Commute->FlushQueues();
      wb_Commute->Disconnect();
    }
    return false;
  }
  const std::string head = Code(0x63) + U16(art) + U8(count);
  const auto g = s.Guard([&](int32_t serial) { return int64_t{art} + count - 102 + serial; });
  if (!g) return false;
  s.Queue(head + U32(g->Serial) + U8(g->Check) + U16(word));
  return true;
}

void SendTransmigration(Twb_MsgSender& s, int choice, std::span<const int32_t, 7> values) {
  std::string m = Code(0x8D);
  for (int32_t v : values) m += static_cast<char>(v & 0xFF);
  s.Queue(m + RebirthChoiceByte(choice));
}
