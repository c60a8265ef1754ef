#pragma once
// The logistics centre's lists: the own centre's items (shown, not kept), the own
// bank's items that may go into it, the players who let the own character use their
// centre, another player's centre, and the players the own character lets use his.
// Lists show in the shared choice dialog; the picked row and the amount entered
// belong to the dialog's prompts.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TPayloadReader;

struct TLogisticsEntry {
  uint16_t Item = 0;
  uint16_t Value = 0;  // with the item, the key a move names
  uint16_t Count = 0;
  std::string Name;
};

struct TLogisticsLists {
  static constexpr size_t kCentreEntries = 500, kBankEntries = 100, kGrantors = 20, kOtherEntries = 500,
                          kPermits = 5;
  std::vector<TLogisticsEntry> Bank;
  std::vector<std::string> Grantors;
  uint32_t OtherOwner = 0;
  std::vector<TLogisticsEntry> Other;
  std::vector<std::string> Permits;
  // The row the player picked (from 1), the amount he entered, the permission action
  // asked for (1 grant, 2 revoke, other the list) and the last one sent.
  int32_t Pick = 0;
  uint16_t Amount = 0;
  // The key (item, value above) of the move being confirmed, with Amount.
  uint32_t PendingKey = 0;
  uint8_t Action = 0;
  uint8_t LastSent = 0;
  // The grantor picked in the grantors' list (from 1).
  int32_t GrantorPick = 0;
};

// u16 n and n entries of 6 bytes (item, value, count); more than Limit
// is refused (logged, nothing read past the count). A short payload throws the
// reader's error.
std::optional<std::vector<TLogisticsEntry>> ReadLogisticsEntries(TPayloadReader& R, size_t Limit);
// The item-list dialog with its title, one line per entry ("%-24s" name, "x ", count).
// The rows of a kept list (the bank's, another player's centre) ask on a right pick for
// the amount to store ("您将存入") or withdraw ("您将提领"); the row and the amount are
// kept for the move's result. An amount the row holds is confirmed
// (name + "请问您愿意储存吗") and, with 10,000 money or more, sent (9E 29 key amount,
// or 9E 2E owner key amount); less money is refused ("金钱不够 交易失败").
enum class TLogisticsKept : uint8_t { None, Bank, Other };
void ShowLogisticsDialog(const std::string& Title, const std::vector<TLogisticsEntry>& Entries, TLogisticsKept Kept);
// The grantors' list "玩家名单" (names up to the first empty one). A pick asks what to
// do with that grantor: "领取物品" opens his centre (9E 2D + name), "删除授权人" drops
// him (9E 49 + name).
void ShowGrantorsDialog();
// After the permission list arrived, by the asked action: 1 the grant name prompt
// ("请输入对方姓名(授权)", refused at five names), 2 the revoke prompt
// ("请输入对方姓名(取消授权)"), any other the list dialog "授权名单" of the five names.
// A prompt already open is left alone.
void AskLogisticsPermit();
// Pieces moved out of a kept list: the picked row (1..Size) loses the amount and its
// line is rewritten; false (nothing changed) for a row outside or too large an amount.
bool TakeFromLogisticsList(std::vector<TLogisticsEntry>& List);
