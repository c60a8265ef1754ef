/*
 * Checks the conversions between GBK, Big5 and UTF-8, and the choice of code page for system
 * texts. Inputs and results are mostly written as hex: Bytes turns them into raw text,
 * ConvertCodePage does the work, and Hex makes the result readable in a failure message. Three
 * outcomes are kept apart: a mapped character, a valid one with no counterpart, which becomes '?',
 * and an illegal one, which vanishes. The last test also depends on LC_ALL and LANG, which it sets
 * and restores.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/CodePage.h"
#include "support/Utf8Text.h"

namespace {

std::string Hex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string r;
  // Unsigned, so that the shift gives an index from 0 to 15: D6 becomes 13 and 6, "d6". A negative
  // char would index outside the digits.
  for (unsigned char c : bytes) {
    r += digits[c >> 4];
    r += digits[c & 15];
  }
  return r;
}

std::string Bytes(std::string_view hex) {
  std::string r;
  // Two digits make a byte; an odd digit at the end is ignored.
  for (size_t i = 0; i + 1 < hex.size(); i += 2) r += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return r;
}

struct TRoundTrip {
  int CodePage;
  const char8_t* Utf8;
  const char* Hex;
};

// Each row must hold in both directions, so only characters with a single code on each side belong
// here.
const TRoundTrip kRoundTrips[] = {
    {CP_GBK, u8"中文测试", "d6d0cec4b2e2cad4"},
    {CP_GBK, u8"武林中人，你好！ABC", "cee4c1d6d6d0c8cba3acc4e3bac3a3a1414243"},
    {CP_GBK, u8"中文測試", "d6d0cec49c79d487"},  // traditional forms in the GBK extension
    {CP_GBK, u8"€", "80"},                      // a single byte below the lead-byte range
    {CP_BIG5, u8"中文測試", "a4a4a4e5b4fab8d5"},
    {CP_BIG5, u8"武林中人，你好！ABC", "aa5aaa4ca4a4a448a141a741a66ea149414243"},
};

TEST(CodePageTest, RoundTripsThroughUtf8) {
  for (const auto& c : kRoundTrips) {
    SCOPED_TRACE(c.Hex);
    EXPECT_EQ(Hex(ConvertCodePage(U8(c.Utf8), CP_UTF8, c.CodePage)), c.Hex);
    EXPECT_EQ(ConvertCodePage(Bytes(c.Hex), c.CodePage, CP_UTF8), U8(c.Utf8));
  }
}

TEST(CodePageTest, GbkAndBig5ConvertDirectly) {
  // Only the code changes, not the script: the traditional 測 is 9c79 in GBK and b4fa in Big5, and
  // is not simplified on the way.
  EXPECT_EQ(Hex(ConvertCodePage(Bytes("d6d0cec49c79d487"), CP_GBK, CP_BIG5)), "a4a4a4e5b4fab8d5");
  EXPECT_EQ(Hex(ConvertCodePage(Bytes("a4a4a4e5b4fab8d5"), CP_BIG5, CP_GBK)), "d6d0cec49c79d487");
  // The literal of a GBK-compiled source is GBK already.
  EXPECT_EQ(GbkToUtf8("中文"), U8(u8"中文"));
}

// Hex lets a row hold broken sequences that a text literal could not carry cleanly.
struct TCase {
  int From, To;
  const char* Input;     // hex
  const char* Expected;  // hex
  const char* Why;
};

// Taking the array by reference lets the compiler deduce N, so a test can add rows without keeping
// a count.
template <size_t N>
void ExpectConversions(const TCase (&cases)[N]) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Why);
    EXPECT_EQ(Hex(ConvertCodePage(Bytes(c.Input), c.From, c.To)), c.Expected);
  }
}

// The count is per character, not per byte: 41 f09f9880 42 gives 41 3f 42, so one '?' stands for
// four bytes.
TEST(CodePageTest, UnmappableCharacterBecomesOneQuestionMark) {
  const TCase cases[] = {
      {CP_GBK, CP_BIG5, "d5e2cac7", "3fac4f", "simplified 这 has no Big5 form"},
      {CP_UTF8, CP_GBK, "41f09f988042", "413f42", "an emoji is four UTF-8 bytes, one '?'"},
      {CP_UTF8, CP_GBK, "f09f9880e4b8adf09f9880f09f9880", "3fd6d03f3f", "the conversion resumes after each"},
      {CP_UTF8, CP_BIG5, "e8bf99e698af", "3fac4f", "这是 into Big5"},
  };
  ExpectConversions(cases);
}

// An illegal sequence leaves no '?' behind. How much goes depends on what follows: in 41 81 20 42
// the 20 cannot be a trail byte, so only 81 is dropped and the blank stays.
TEST(CodePageTest, IllegalSourceCharacterIsSkippedWhole) {
  const TCase cases[] = {
      // A0 42 alone would be a valid GBK character: the undefined pair must go as one.
      {CP_GBK, CP_UTF8, "41a2a042", "4142", "undefined GBK pair"},
      {CP_GBK, CP_UTF8, "41812042", "412042", "lead byte before a non-trail byte goes alone"},
      {CP_GBK, CP_UTF8, "4142d6", "4142", "lone lead byte at the end"},
      {CP_GBK, CP_UTF8, "ff41", "41", "byte that is never a lead"},
      {CP_BIG5, CP_UTF8, "41a3c042", "4142", "undefined Big5 pair"},
      {CP_BIG5, CP_UTF8, "81404142", "4142", "Big5 user area without a mapping"},
      {CP_BIG5, CP_UTF8, "a4a4a4", "e4b8ad", "lone Big5 lead byte at the end"},
      {CP_UTF8, CP_GBK, "41e4b842", "4142", "truncated three-byte sequence"},
      {CP_UTF8, CP_GBK, "c0af41", "41", "overlong encoding"},
      {CP_UTF8, CP_GBK, "eda08041", "41", "encoded surrogate"},
      {CP_UTF8, CP_GBK, "41f09f98", "41", "incomplete character at the end"},
  };
  ExpectConversions(cases);
}

TEST(CodePageTest, EmptyAndUnknownCodePages) {
  EXPECT_EQ(ConvertCodePage("", CP_GBK, CP_UTF8), "");
  // 1252 is not a code page the converter knows, so the bytes come back unchanged and no error is
  // raised.
  EXPECT_EQ(ConvertCodePage(Bytes("d6d0"), 1252, CP_UTF8), Bytes("d6d0"));
}

TEST(CodePageTest, WorkerThreadConvertsAlongsideMainThread) {
  const std::string gbk = Bytes("cee4c1d6d6d0c8cba3acc4e3bac3a3a1414243");
  const std::string utf8 = U8(u8"武林中人，你好！ABC");
  bool workerOk = true;
  std::thread worker([&] {
    // The worker only records its result; the check waits for the main thread. After a first
    // mismatch && skips the remaining conversions.
    for (int i = 0; i < 200; ++i) workerOk = workerOk && GbkToUtf8(gbk) == utf8;
  });
  bool mainOk = true;
  for (int i = 0; i < 200; ++i) mainOk = mainOk && Utf8ToGbk(utf8) == gbk;
  // The join must come before workerOk is read, or the two threads would race on it.
  worker.join();
  EXPECT_TRUE(workerOk);
  EXPECT_TRUE(mainOk);
}

}  // namespace

namespace {

// The locale variables for one test, restored afterwards.
struct TLocaleVars {
  std::string Saved[2];
  // Set when the variable existed, even if empty; otherwise the destructor unsets it.
  bool Had[2] = {false, false};
  static constexpr const char* kVars[2] = {"LC_ALL", "LANG"};
  // Both old values are copied before either variable changes. An empty lcAll leaves the choice to
  // lang.
  TLocaleVars(const char* lcAll, const char* lang) {
    for (int i = 0; i < 2; ++i) {
      if (const char* v = std::getenv(kVars[i])) Saved[i] = v, Had[i] = true;
    }
    ::setenv("LC_ALL", lcAll, 1);
    ::setenv("LANG", lang, 1);
  }
  // Runs at the end of the scope, so in a loop each pass restores the environment before the next
  // one saves it.
  ~TLocaleVars() {
    for (int i = 0; i < 2; ++i) {
      if (Had[i]) ::setenv(kVars[i], Saved[i].c_str(), 1);
      else ::unsetenv(kVars[i]);
    }
  }
};

// The halt for missing fonts, as the client hands it to the host's box: the window
// system is given UTF-8, and the box the host draws itself gets the same GBK back.
TEST(CodePageTest, AHaltsBoxTextReachesTheWindowSystemAsUtf8) {
  const std::string gbk = Bytes("d7d6d0cdb5b5b6c1c8a1caa7b0dc3a20");  // 字型档读取失败: (GBK)
  const std::string utf8 = U8(u8"字型档读取失败: ");
  ASSERT_EQ(gbk, "字型档读取失败: ");  // the client's own literal, compiled to GBK
  for (const char* lang : {"C.UTF-8", "en_US.UTF-8", "zh_CN.UTF-8", "zh_CN.GBK", ""}) {
    SCOPED_TRACE(lang);
    const TLocaleVars vars("", lang);
    // Comparing hex makes a failure show the bytes, whatever encoding the terminal uses.
    EXPECT_EQ(Hex(SystemTextToUtf8(gbk)), Hex(utf8));
    EXPECT_EQ(Hex(Utf8ToGbk(SystemTextToUtf8(gbk))), Hex(gbk));
  }
  // On a traditional locale the client has turned the text into Big5 first.
  const TLocaleVars vars("", "zh_TW.UTF-8");
  // The Big5 text is built from traditional characters, since the simplified forms would partly
  // turn into '?'.
  const std::string big5 = ConvertCodePage(U8(u8"字型檔讀取失敗: "), CP_UTF8, CP_BIG5);
  EXPECT_EQ(SystemTextToUtf8(big5), U8(u8"字型檔讀取失敗: "));
}

}  // namespace
