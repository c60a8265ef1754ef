// The demo's mailbox: the list (62) for the bird's call, a mail opened (70), mails
// deleted, letters acknowledged with the result notice (26/3) and the shopkeeper's
// answer to a letter sent to him, which waits at the bird (63); the letter to the
// whole organisation costs 5,000 and reaches three members (152).
#include <algorithm>
#include <string>
#include <vector>

#include "devserver/DevBytes.h"
#include "devserver/features/trade/Trade.h"

namespace {

constexpr uint8_t kMailListCode = 62, kOpenedMailCode = 70, kResultCode = 26, kOrgMailCode = 152;
constexpr uint8_t kMailSentResult = 3;
constexpr size_t kMailTitleBytes = 30, kMailBodyBytes = 225;
constexpr uint32_t kOrgMailCost = 5000, kOrgMailReach = 3;
// GBK: the shopkeeper, as his own letter signs.
const std::string kDevShopkeeper = "\xD4\xD3\xBB\xF5\xC9\xCC";

std::string DevMailTitle(const std::string& Title) {
  std::string t = Title.substr(0, std::min(Title.size(), kMailTitleBytes));
  t.resize(kMailTitleBytes, ' ');
  return t;
}

std::string DevByte(size_t n) { return std::string(1, static_cast<char>(n)); }

}  // namespace

void TDevTrade::OnMailCall(const std::string&) {
  if (!InWorld()) return;
  std::string list;
  for (const TDevMail& mail : FMailbox)
    list += DevByte(mail.Sender.size()) + mail.Sender + DevByte(mail.Read ? 1 : 0) + DevMailTitle(mail.Title);
  Send(kMailListCode, list);
  Log("   the mailbox: " + std::to_string(FMailbox.size()) + " mails");
}

void TDevTrade::OnMailRequest(const std::string& m) {
  if (!InWorld()) return;
  const auto code = static_cast<uint8_t>(m[0]);
  if (code == 0x3A) {
    if (m.size() < 2 || static_cast<uint8_t>(m[1]) >= FMailbox.size()) return;
    TDevMail& mail = FMailbox[static_cast<uint8_t>(m[1])];
    mail.Read = true;
    const std::string body = mail.Body.substr(0, std::min(mail.Body.size(), kMailBodyBytes));
    Send(kOpenedMailCode, DevByte(mail.Sender.size()) + mail.Sender + DevByte(kMailTitleBytes + body.size()) +
                              DevMailTitle(mail.Title) + body);
    Log("   mail " + std::to_string(static_cast<uint8_t>(m[1])) + " opened");
  } else if (code == 0x42) {
    std::vector<size_t> rows;
    for (size_t i = 1; i < m.size(); ++i) rows.push_back(static_cast<uint8_t>(m[i]));
    std::sort(rows.rbegin(), rows.rend());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (size_t row : rows)
      if (row < FMailbox.size()) FMailbox.erase(FMailbox.begin() + static_cast<std::ptrdiff_t>(row));
    Log("   " + std::to_string(rows.size()) + " mails deleted");
  } else if (code == 0x37) {
    // 0x37 0xFF, the count, each name with its length byte, then the letter.
    if (m.size() < 3) return;
    size_t at = 3;
    std::vector<std::string> names;
    for (uint8_t i = 0; i < static_cast<uint8_t>(m[2]) && at < m.size(); ++i) {
      const size_t n = static_cast<uint8_t>(m[at]);
      names.push_back(m.substr(at + 1, n));
      at += 1 + n;
    }
    const std::string text = at < m.size() ? m.substr(at) : std::string();
    std::string reached;
    for (const std::string& n : names) reached += n + " ";
    Send(kResultCode, DevByte(kMailSentResult) + reached);
    Log("   a letter to " + std::to_string(names.size()) + " names");
    if (std::find(names.begin(), names.end(), kDevShopkeeper) != names.end()) {
      const std::string title = text.substr(0, std::min(text.size(), kMailTitleBytes));
      // GBK: "your letter came; come again to the shop".
      FMailbox.push_back({kDevShopkeeper, "Re:" + title.substr(0, std::min<size_t>(title.size(), 27)),
                          "\xC0\xB4\xD0\xC5\xCA\xD5\xB5\xBD\xC1\xCB\xA3\xAC\xBB\xB6\xD3\xAD\xD4\xD9\xC0\xB4\xB9\xE2\xB9\xCB",
                          false});
      SendMailWaiting();
    }
  } else if (code == 0x54) {
    Send(kOrgMailCode, DevByte(1) + IntToBytes(kOrgMailCost));
  } else if (code == 0x55) {
    Send(kOrgMailCode, DevByte(3) + IntToBytes(kOrgMailReach));
    Log("   the organisation letter reaches " + std::to_string(kOrgMailReach));
  }
}
