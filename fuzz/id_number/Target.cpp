// The real-name registration's checks of typed text: the ID number check on any text
// and date, the bit writer on any buffer, and the expired account's card routing.
//
// Input: today (u16 year, month byte, day byte), the ID text as a part, the card and
// password texts as parts, then bit writes (buffer size byte, mask, bit u16, value).
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "features/mall/topup/ExpiredCard.h"
#include "features/mall/topup/RealNameRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  TCalendarDay today;
  today.Year = in.U16();
  today.Month = in.Byte();
  today.Day = in.Byte();
  const std::string id = in.Part();
  const int code = CheckIdNumber(id, today);
  FUZZ_CHECK(code >= 0 && code <= 8);
  if (code == 0 || code == 8 || code == 7) {
    FUZZ_CHECK(id.size() == 18);
    const char check = id[17] == 'x' ? 'X' : id[17];
    FUZZ_CHECK((check == IdCheckCharacter(id)) == (code != 7));
  }

  const std::string card = in.Part(), password = in.Part();
  const TExpiredCardStep step = RouteExpiredCard(card, password);
  if (step.Kind == TExpiredCardStep::SendTyped) {
    FUZZ_CHECK(card.size() > 10 || password.size() > 10);
    FUZZ_CHECK(step.Card == card && step.Password == password);
  } else {
    FUZZ_CHECK(step.Card.size() == 10 && step.Password.size() == 10);
  }
  if (step.Kind == TExpiredCardStep::PromotionChoice || step.Kind == TExpiredCardStep::OtherAccount)
    FUZZ_CHECK(step.Code.size() >= 10);

  while (!in.Empty()) {
    std::vector<uint8_t> buffer(in.Byte() % 8);
    for (uint8_t& b : buffer) b = in.Byte();
    const std::vector<uint8_t> before = buffer;
    const uint8_t mask = in.Byte();
    const uint16_t bit = in.U16();
    const uint8_t value = in.Byte();
    SetBitField(buffer, mask, bit, value);
    // Only the masked bits of the two bytes at the bit's place may change.
    for (size_t i = 0; i < buffer.size(); ++i) {
      const size_t at = bit / 8u;
      const uint16_t wordMask = static_cast<uint16_t>(mask << (bit % 8u));
      const uint8_t allowed = i == at ? static_cast<uint8_t>(wordMask) : i == at + 1 ? static_cast<uint8_t>(wordMask >> 8) : 0;
      FUZZ_CHECK(((buffer[i] ^ before[i]) & ~allowed) == 0);
    }
  }
  return 0;
}
