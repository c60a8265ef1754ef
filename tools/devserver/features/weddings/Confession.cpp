// The confession board of the demo: the ranking query (0x31 0xAA 0x01) is answered
// with one ranked confession, the list query (0x31 0xAA 0x03) with one listed one,
// both in the board message (189, sub-code 63, kinds 1 and 2).
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/weddings/Weddings.h"
#include "platform/CodePage.h"

namespace {
constexpr uint8_t kBoardCode = 189, kBoardSub = 63;
constexpr uint32_t kConfessorId = 90002;

// A short string in a field of Size bytes: a length byte, the text in GBK (the client's
// code page; this source's literals are UTF-8), zeros.
std::string Field(const std::string& utf8, size_t size) {
  const std::string text = Utf8ToGbk(utf8);
  std::string s(1, static_cast<char>(text.size()));
  s += text;
  s.resize(size, '\0');
  return s;
}

std::string RankRecord() {
  return IntToBytes(12) + IntToBytes(kConfessorId) + Field("小翠", 9) +
         Field("自从那日在茶馆相遇，我便日日思念，不知你可愿与我同游西湖，共赏明月？", 255) + Field("店小二", 9) +
         Field("", 251) + Field("茶馆一见", 31);
}

std::string ListRecord() {
  std::string r = IntToBytes(kConfessorId) + Field("小翠", 13) + Field("店小二", 9);
  r.push_back(12);
  r.push_back(0);
  return r;
}
}  // namespace

void TDevWeddings::OnConfessionQuery(const std::string& m) {
  if (m.size() < 3) return;
  const auto kind = static_cast<uint8_t>(m[2]);
  if (kind == 1) {
    Send(kBoardCode, std::string{static_cast<char>(kBoardSub), 1} + RankRecord());
    Log("   the confession ranking: one confession");
  } else if (kind == 3) {
    Send(kBoardCode, std::string{static_cast<char>(kBoardSub), 2} + ListRecord());
    Log("   the confession list: one confession");
  }
}
