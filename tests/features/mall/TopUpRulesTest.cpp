// The real-name registration's ID number check and bit writer, and the routing of the
// expired account's card confirmation.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "features/mall/topup/ExpiredCard.h"
#include "features/mall/topup/RealNameRules.h"
#include "platform/SysUtils.h"

namespace {

// The 17 digits with their own check character.
std::string WithCheck(const std::string& digits) { return digits + IdCheckCharacter(digits); }

// An ID number of someone born on the day.
std::string BornOn(int year, int month, int day) { return WithCheck(Format("110105%04d%02d%02d123", year, month, day)); }

constexpr TCalendarDay kToday{2026, 12, 15};

TEST(IdNumber, TheCheckCharacterOfKnownNumbers) {
  // The standard's own example ends in X; each remainder has its character.
  EXPECT_EQ(IdCheckCharacter("11010519491231002"), 'X');
  EXPECT_EQ(IdCheckCharacter("11010520000229123"), '5');
  EXPECT_EQ(IdCheckCharacter("11010519000229123"), '9');
  EXPECT_EQ(IdCheckCharacter("1101051949123100A"), 0);
}

TEST(IdNumber, ResultCodesInTheirOrder) {
  struct TCase {
    std::string Id;
    int Code;
  } cases[] = {
      {"11010519491231002X", 0},
      {"11010519491231002x", 0},  // a small x counts as X
      {"11010519491231002", 1},
      {"11010519491231002XX", 1},
      {"1101051949123100AX", 1},  // a letter where a digit is read
      {BornOn(1949, 12, 31).replace(6, 2, "17"), 2},
      {"110105210001011234", 2},
      {BornOn(1990, 13, 1), 3},
      {BornOn(1990, 0, 1), 3},
      {BornOn(1990, 1, 32), 4},
      {BornOn(1990, 12, 0), 4},
      {BornOn(1990, 4, 31), 5},
      {BornOn(1990, 2, 29), 6},
      {BornOn(1900, 2, 29), 6},  // 1900 is no leap year
      {BornOn(2000, 2, 29), 0},
      {BornOn(1996, 2, 29), 0},
      {"110105194912310021", 7},
  };
  for (const TCase& c : cases) EXPECT_EQ(CheckIdNumber(c.Id, kToday), c.Code) << c.Id;
}

TEST(IdNumber, EighteenOnlyTheDayAfterTheBirthday) {
  EXPECT_EQ(CheckIdNumber(BornOn(2008, 12, 15), kToday), 8);  // the 18th birthday itself
  EXPECT_EQ(CheckIdNumber(BornOn(2008, 12, 14), kToday), 0);
  EXPECT_EQ(CheckIdNumber(BornOn(2008, 12, 16), kToday), 8);
  EXPECT_EQ(CheckIdNumber(BornOn(2008, 11, 30), kToday), 0);
  EXPECT_EQ(CheckIdNumber(BornOn(2009, 1, 1), kToday), 8);
  EXPECT_EQ(CheckIdNumber(BornOn(2007, 12, 31), kToday), 0);
}

TEST(BitField, WritesOnlyTheMaskedBitsAndNeverPastTheBuffer) {
  std::array<uint8_t, 3> b{0xFF, 0xFF, 0xFF};
  SetBitField(b, 1, 9, 0);
  EXPECT_EQ(b, (std::array<uint8_t, 3>{0xFF, 0xFD, 0xFF}));
  // A field that straddles two bytes.
  std::array<uint8_t, 3> c{};
  SetBitField(c, 0x0F, 6, 0x0B);
  EXPECT_EQ(c, (std::array<uint8_t, 3>{0xC0, 0x02, 0x00}));
  // In the last byte the word's second half lies past the end: only the first is written.
  std::array<uint8_t, 2> d{};
  SetBitField(d, 0x0F, 14, 0x0F);
  EXPECT_EQ(d, (std::array<uint8_t, 2>{0x00, 0xC0}));
  SetBitField(d, 0xFF, 16, 0xFF);
  EXPECT_EQ(d, (std::array<uint8_t, 2>{0x00, 0xC0}));
}

TEST(ExpiredCard, TheFirstRuleThatAppliesInTheirOrder) {
  using K = TExpiredCardStep;
  struct TCase {
    const char* Card;
    const char* Password;
    K::TKind Kind;
    const char* Code;
    uint8_t ChoiceKind;
  } cases[] = {
      {"12345678901", "pw", K::SendTyped, "", 0},
      {"GF5", "12345678901", K::SendTyped, "", 0},
      {"GF5", "pw", K::PromotionChoice, "GF00000005", 135},
      {"gf 75000", "pw", K::PromotionChoice, "GF00075000", 135},  // never the gift list 1
      {"GD253101", "pw", K::SendCard, "", 0},
      {"GD253100", "pw", K::PromotionChoice, "GD00253100", 134},
      {"GH426200", "pw", K::GiftChoice, "", 0},
      {"GH475595", "pw", K::GiftChoice, "", 0},
      {"GH426199", "pw", K::SendWaiting, "", 0},
      {"GH475596", "pw", K::SendWaiting, "", 0},
      {"te7", "pw", K::OtherAccount, "te00000007", 0},
      {"JF12", "pw", K::OtherAccount, "JF00000012", 0},
      {"GFabc", "pw", K::SendWaiting, "", 0},
      {"12345678", "abc", K::SendWaiting, "", 0},
  };
  for (const TCase& c : cases) {
    const TExpiredCardStep s = RouteExpiredCard(c.Card, c.Password);
    EXPECT_EQ(s.Kind, c.Kind) << c.Card;
    EXPECT_EQ(s.Code, c.Code) << c.Card;
    EXPECT_EQ(s.ChoiceKind, c.ChoiceKind) << c.Card;
  }
  // Texts of at most 10 bytes go out padded to 10; longer ones as typed.
  const TExpiredCardStep padded = RouteExpiredCard("12345678", "abc");
  EXPECT_EQ(padded.Card, "12345678  ");
  EXPECT_EQ(padded.Password, "abc       ");
  EXPECT_EQ(RouteExpiredCard("12345678901", "pw").Password, "pw");
  EXPECT_EQ(RouteExpiredCard("GH426200", "pw").GiftList, 2);
}

}  // namespace
