/*
 * Gives a sign its phrase and judges a ticket: TicketNumber turns unreadable text into -1, so one
 * range test refuses bad text and numbers outside 0..31 alike.
 */
#include "features/chance/ChanceRules.h"

#include <charconv>

namespace chance {

std::string ZodiacPhrase(int32_t Sign) {
  static constexpr const char* kPhrases[kZodiacSigns] = {"『鼠』来珍宝", "『牛』转乾坤", "『虎』虎生风", "玉『兔』呈祥",
                                                        "祥『龙』献瑞", "灵『蛇』引财", "『马』到成功", "『羊』羊得意",
                                                        "封『猴』晋爵", "金『鸡』报喜", "『狗』来富贵", "『猪』事大吉"};
  return Sign >= 1 && Sign <= kZodiacSigns ? kPhrases[Sign - 1] : std::string();
}

namespace {

// A whole decimal number, else -1 (out of range).
int32_t TicketNumber(const std::string& Text) {
  int32_t v = 0;
  const char* end = Text.data() + Text.size();
  const auto [at, ec] = std::from_chars(Text.data(), end, v);
  // The at != end test refuses "12a", which from_chars alone would read as 12.
  if (Text.empty() || ec != std::errc() || at != end) return -1;
  return v;
}

}  // namespace

TTicketCheck CheckTicket(uint32_t Money, const std::array<std::string, 3>& Fields, std::array<int32_t, 3>& Numbers) {
  if (Money < kTicketPrice) return TTicketCheck::NoMoney;
  // All three are parsed before one is judged, so Numbers is filled even on OutOfRange but
  // untouched on NoMoney.
  for (size_t i = 0; i < Fields.size(); ++i) Numbers[i] = TicketNumber(Fields[i]);
  for (int32_t n : Numbers)
    if (n < 0 || n > kTicketHighest) return TTicketCheck::OutOfRange;
  return TTicketCheck::Send;
}

}  // namespace chance
