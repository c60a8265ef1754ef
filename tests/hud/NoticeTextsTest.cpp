// The numbered notice texts: the rows without words, the rows that share a text, and
// a row of each kind quoted byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "hud/NoticeTexts.h"

namespace {

TEST(NoticeTexts, EmptyRowsAndIndicesPastTheTableGiveNothing) {
  for (int index : {0, 15, 101, 312, 313, 1000, 65535})
    EXPECT_EQ(GetNoticeText(static_cast<uint16_t>(index)), "") << index;
  // Every other row has words.
  for (int index = 1; index < 312; ++index) {
    if (index == 15 || index == 101) continue;
    EXPECT_FALSE(GetNoticeText(static_cast<uint16_t>(index)).empty()) << index;
  }
}

TEST(NoticeTexts, SharedRowsAndQuotedRows) {
  const std::string stillWorking = "药效还在,效用持续中";
  EXPECT_EQ(GetNoticeText(20), stillWorking);
  EXPECT_EQ(GetNoticeText(21), stillWorking);
  EXPECT_EQ(GetNoticeText(132), stillWorking);
  EXPECT_EQ(GetNoticeText(275), GetNoticeText(278));
  EXPECT_EQ(GetNoticeText(27), "系统存档中....请稍待...");
  EXPECT_EQ(GetNoticeText(1), "门派生死场马上开始，请玩家做好准备");
  EXPECT_EQ(GetNoticeText(240), "数量超过zz限制");
  EXPECT_EQ(GetNoticeText(311), "已中化内状态，无法修炼内力");
  // The GBK bytes of 20's first character.
  EXPECT_EQ(GetNoticeText(20).substr(0, 2), "\xD2\xA9");
}

}  // namespace
