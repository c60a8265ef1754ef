/*
 * Builds message runs for the self-made art windows, where order matters because each message
 * meets the windows the earlier ones left.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

FUZZ_SEEDS(selfmade_windows) {
  // Indexes: 18 0, 7 1, 8 2, 9 3, 10 4, 11 5, 12 6, 14 7.
  const std::string picks = fuzz::U8(1) + fuzz::U8(2) + fuzz::U8(81) + fuzz::U8(144);
  seeds.Add("offer_then_combo", fuzz::Message(0, fuzz::U8(0)) + fuzz::Message(1, fuzz::U8(2) + fuzz::U8(1) + fuzz::U32(10001) + fuzz::U32(20002)) +
                                    fuzz::Message(2, std::string("\x01\x12name", 6)) + fuzz::Message(5, fuzz::U8(1)));
  // The two previews swap their ids and differ in the last byte, 5 against 120.
  seeds.Add("preview_own_and_partner", fuzz::Message(3, fuzz::U32(10001) + fuzz::U32(20002) + picks + fuzz::U8(5)) +
                                           fuzz::Message(3, fuzz::U32(20002) + fuzz::U32(10001) + picks + fuzz::U8(120)) + fuzz::Message(4, fuzz::U8(1)));
  seeds.Add("reedit", fuzz::Message(6, fuzz::U8(1)) + fuzz::Message(3, fuzz::U32(10001) + fuzz::U32(0) + picks + fuzz::U8(0)) + fuzz::Message(4, fuzz::U8(2)));
  // Payloads stop early: the first lacks the second id that offer_then_combo sends, and the
  // preview ends after one id.
  seeds.Add("cut", fuzz::Message(1, fuzz::U8(2) + fuzz::U8(1) + fuzz::U32(10001)) + fuzz::Message(2, fuzz::U8(1)) + fuzz::Message(3, fuzz::U32(10001)) +
                       fuzz::Message(7, fuzz::U8(5)));
}
