#pragma once
// The request builder's test bench: a fake key state (M = 7, accessor k gives 0x60 + k,
// so each check byte shows which accessor was chosen), the serial step pinned to 1,
// the faked game of TSenderWorld, and golden tables of {call, expected hex}.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/util/FrameClock.h"
#include "net/Commute.h"
#include "net/requests/MsgSender.h"
#include "platform/HostNull.h"
#include "support/SenderWorld.h"

namespace sender_test {

class TFakeKeys final : public ICheckKeys {
 public:
  int Modulus() const override { return M; }
  uint8_t CheckByte(int k) const override { return static_cast<uint8_t>(0x60 + k); }
  double RunningValue() const override { return Running; }
  int M = 7;
  double Running = 1234.9;
};

// "07 01 'abc 00": hex bytes, and words after a quote as their ASCII text.
inline std::string Hex(const std::string& text) {
  std::istringstream in(text);
  std::string out, token;
  while (in >> token) {
    if (token[0] == '\'') out += token.substr(1);
    else out.push_back(static_cast<char>(std::stoi(token, nullptr, 16)));
  }
  return out;
}

inline std::string ToHex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string s;
  for (unsigned char c : bytes) {
    if (!s.empty()) s += ' ';
    s += digits[c >> 4];
    s += digits[c & 15];
  }
  return s;
}

// Everything queued on the connection since the last call, priority messages first.
inline std::vector<std::string> TakeQueued(Twb_Commute& commute) {
  std::vector<std::string> out(commute.FPriorityQueue.begin(), commute.FPriorityQueue.end());
  out.insert(out.end(), commute.FNormalQueue.begin(), commute.FNormalQueue.end());
  commute.FPriorityQueue.clear();
  commute.FNormalQueue.clear();
  return out;
}

struct TRow {
  const char* name;
  std::function<void(Twb_MsgSender&)> call;
  std::vector<std::string> expected;  // one entry per message, as Hex() text
};

struct MsgSender : ::testing::Test, TSenderWorld {
  THostNull host;
  TFakeKeys keys;
  Twb_Commute commute;
  std::unique_ptr<Twb_MsgSender> s;

  void SetUp() override {
    SetHost(&host);
    transferTarget = 0x01020304;
    InstallWorld(commute);
    Fresh();
  }
  void TearDown() override {
    RemoveWorld();
    SetHost(nullptr);
  }
  void Fresh() {
    s = std::make_unique<Twb_MsgSender>();
    s->SetCheckKeys(&keys);
    s->SetSerialStep([] { return 1; });
  }
  // Everything queued since the last call, priority messages first.
  std::vector<std::string> Sent() { return TakeQueued(commute); }
  std::vector<std::string> SentHex() {
    std::vector<std::string> out;
    for (const std::string& m : Sent()) out.push_back(ToHex(m));
    return out;
  }
  // Each row on a fresh builder at the frame clock's start: what it queued, in hex.
  void ExpectGolden(const std::vector<TRow>& rows) {
    for (const TRow& row : rows) {
      wb_NowTime = 432'000;
      Fresh();
      row.call(*s);
      std::vector<std::string> expected;
      for (const std::string& e : row.expected) expected.push_back(ToHex(Hex(e)));
      EXPECT_EQ(SentHex(), expected) << row.name;
    }
  }
};

}  // namespace sender_test
