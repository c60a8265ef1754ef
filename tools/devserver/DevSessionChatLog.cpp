// The system notices the second message log shows, as the scenario's [chat]
// second_log asks for them: one of each kind, each with its kind's line colour.
#include <string>

#include "devserver/DevSession.h"
#include "platform/CodePage.h"

namespace {
constexpr uint8_t kSystemNotice = 20;

struct TLogNotice {
  uint8_t Kind;
  const char* Text;  // UTF-8 here, GBK on the wire
};
constexpr TLogNotice kNotices[] = {
    {2, "比武场上风云再起，各路高手齐聚一堂，胜负未分。"},  // wraps onto a second line
    {5, "城东擂台开放"},
    {6, "拍卖会即将开始"},
    {7, "今日天气晴朗"},
    {8, "小心山贼出没"},
    {9, "字花开奖在即"},
    {10, "客栈新菜上市"},
    {11, "铁匠铺大减价"},
    {12, "天灯升起"},
};
}  // namespace

void TDevSession::SendSecondLogNotices() {
  for (const TLogNotice& n : kNotices)
    Send(kSystemNotice, std::string(1, static_cast<char>(n.Kind)) + Utf8ToGbk(n.Text));
  Log("   the second log's notices, kinds 2 and 5..12");
}
