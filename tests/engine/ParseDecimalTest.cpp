// Typed amounts and text-file numbers: a sign and digits, nothing else, and a number
// past the result refused instead of wrapped.
#include <gtest/gtest.h>

#include <string>

#include "engine/util/ParseDecimal.h"

TEST(ParseDecimal, DigitsWithASignAndNothingPastTheRange) {
  struct Case {
    std::string Text;
    bool Ok64;
    int64_t Value64;
    bool Ok32;
  };
  const Case cases[] = {
      {"0", true, 0, true},
      {"+17", true, 17, true},
      {"-5", true, -5, true},
      {"2147483647", true, 2147483647, true},
      {"2147483648", true, 2147483648, false},
      {"-2147483648", true, -2147483648LL, true},
      {"9223372036854775807", true, INT64_MAX, false},
      {"9223372036854775808", false, 0, false},
      {"18446744073709551621", false, 0, false},  // wraps to 5 in 64 unsigned bits
      {"", false, 0, false},
      {"-", false, 0, false},
      {"12a", false, 0, false},
      {" 12", false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    int64_t v64 = 0;
    EXPECT_EQ(ParseDecimal(c.Text, v64), c.Ok64);
    if (c.Ok64) {
      EXPECT_EQ(v64, c.Value64);
    }
    int v32 = 0;
    EXPECT_EQ(ParseDecimal(c.Text, v32), c.Ok32);
    if (c.Ok32) {
      EXPECT_EQ(v32, c.Value64);
    }
  }
}
