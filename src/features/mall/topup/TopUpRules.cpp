/*
 * Holds the top-up rules that need no window: the length test for cards, the texts, positions and
 * page addresses of the menu, the payment addresses, and the reading of batch cards. Menu lines
 * and notes are numbered from 1, and TopUpMenuPoint is the base from which the rectangles and the
 * mouse test are derived. Input outside the known range mostly gives an empty result instead of an
 * error.
 */
#include "features/mall/topup/TopUpRules.h"

#include <algorithm>

#include "engine/tables/SchoolTables.h"
#include "engine/util/TextUtils.h"
#include "features/mall/topup/TopUpState.h"
#include "platform/SysUtils.h"

namespace {

// Counts bytes, not characters: 10 and 20 pass, 9 and 21 do not.
bool FieldLengthValid(std::string_view text) { return text.size() >= 10 && text.size() <= 20; }

constexpr const char* kMenuLines[kTopUpMenuLines] = {
    "·ATM购点", "·新手看这边", "·ATM订单查询", "·MyCard线上购卡        (市话、手机、ADSL等)", "·海外地区购卡"};
constexpr const char* kNotes[4] = {"注意事项：", "1.使用ATM机制储值，最多可享8折优惠。",
                                   "2.My Card每周一上午8点至9点30分为例行维护时间，将无法进行储值。",
                                   "3.点选购点时，网页视窗可能会盖过游戏画面。"};
constexpr int32_t kMenuX = 170, kMenuWidth = 180, kMenuHeight = 16;

}  // namespace

bool CardFieldsValid(std::string_view card, std::string_view password) {
  return FieldLengthValid(card) && FieldLengthValid(password);
}

// An unknown line gives empty text rather than null, so TopUpPageCaption can search the result.
const char* TopUpMenuLine(int line) { return line >= 1 && line <= kTopUpMenuLines ? kMenuLines[line - 1] : ""; }

const char* TopUpNote(int line) { return line >= 1 && line <= 4 ? kNotes[line - 1] : ""; }

TPoint TopUpMenuPoint(int line) {
  if (line < 1 || line > kTopUpMenuLines) return {};
  const int32_t base = line <= 3 ? 60 : 150;
  int32_t y = base + 16 * (((line - 1) % 3) + 1);
  if (line == 5) y += 18;
  return {kMenuX, y};
}

TRect TopUpMenuRect(int line) {
  const TPoint p = TopUpMenuPoint(line);
  const int32_t height = line == 4 ? 2 * kMenuHeight : kMenuHeight;
  return {p.X, p.Y, p.X + kMenuWidth, p.Y + height};
}

int TopUpMenuLineAt(int32_t x, int32_t y) {
  for (int line = 1; line <= kTopUpMenuLines; ++line) {
    const TRect r = TopUpMenuRect(line);
    if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) return line;
  }
  return -1;
}

std::string TopUpPageCaption(int line) {
  const std::string_view text = TopUpMenuLine(line);
  const size_t space = text.find(' ');
  const size_t count = space == std::string_view::npos ? text.size() : space + 1;
  // The length is tested because substr from position 2 would throw on the empty text of an
  // unknown line.
  return text.size() > 2 ? std::string(text.substr(2, count)) : std::string();
}

std::string TopUpPageAddress(const TTopUpSettings& settings, int line) {
  switch (line) {
    case 1:
    case 2:
    case 3: {
      if (settings.AtmHost.empty()) return "";
      static constexpr const char* kPages[3] = {"", "index-06.htm", "esun_atm4.asp"};
      return settings.AtmHost + "/" + settings.AtmFolder + "/" + kPages[line - 1];
    }
    case 4:
      if (settings.CardHost.empty()) return "";
      return settings.CardHost + "/MyCardMicropayment/MyCardAgreement.aspx?gameid=" + settings.CardGameId;
    case 5: return settings.HomePage;
    default: return "";
  }
}

// The group's band picks the folder, and band 4 gets two empty addresses. Both addresses share one
// tail: group 7 and user ab give /gsid/7/user/ab.
TPaymentAddresses PaymentAddresses(std::string_view host, int32_t group, std::string_view user) {
  const char* folder = nullptr;
  switch (GetLevelBand(group)) {
    case 1: folder = "/JsPay"; break;
    case 3: folder = "/Jxpay"; break;
    case 4: return {};
    default: folder = "/Pay"; break;
  }
  const std::string tail = Format("/gsid/%d/user/", group) + std::string(user);
  return {std::string(host) + folder + "/index/index" + tail, std::string(host) + folder + "/Index/windex" + tail};
}

std::string AccountForFileName(std::string_view account) {
  std::string out;
  // Slashes and runs of two or more adjacent dots are dropped, while a single dot stays: a.b/c..d
  // becomes a.bcd.
  for (size_t i = 0; i < account.size(); ++i) {
    const char c = account[i];
    if (c == '\\' || c == '/') continue;
    if (c == '.' && i + 1 < account.size() && account[i + 1] == '.') {
      while (i + 1 < account.size() && account[i + 1] == '.') ++i;
      continue;
    }
    out.push_back(c);
  }
  return out;
}

std::vector<TBatchCard> ParseBatchCards(const std::vector<std::string>& lines) {
  std::vector<TBatchCard> cards;
  for (const std::string& line : lines) {
    // The limit counts accepted cards, so refused lines use up no place.
    if (cards.size() >= kBatchMaxCards) break;
    TBatchCard c{GetDelimitedField(line, 1, ' '), GetDelimitedField(line, 2, ' ')};
    if (!CardFieldsValid(c.Card, c.Password)) continue;
    // The first line with a card number wins; a later one is skipped even if its password differs.
    if (std::any_of(cards.begin(), cards.end(), [&](const TBatchCard& k) { return k.Card == c.Card; })) continue;
    cards.push_back(std::move(c));
  }
  return cards;
}

std::string BatchResultText(uint8_t code) {
  switch (code) {
    case 0: return "成功";
    case 1:
    case 4: return "卡片资料错误";
    case 2: return "卡号或密码错误";
    case 3: return "卡已使用过";
    case 5: return "充值失败";
    case 6: return "非指定卡号";
    case 7: return "卡号类别错误";
    default: return "";
  }
}
