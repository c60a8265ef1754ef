/*
 * Lets the player pick lottery prizes from four columns and sends the choice as a claim. The
 * constructor fills each column's items and marks from the tier table, and ShowPrizes adds the
 * names once the counts are known. Confirm checks the choice, takes the issue and claim kind from
 * the results window, sends what ClaimRequest builds and closes the window.
 */
#include "features/minigames/Qor_Lotto2.h"

#include <vector>

#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "features/minigames/TB_Num_Gift_Form.h"
#include "world/session/GameSession.h"
#include "net/Commute.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "features/minigames/MinigamesState.h"

namespace {

struct TLottoTier {
  // The order of entries matters beyond display: ClaimRequest sends an entry's position, not its
  // item number.
  const char* Name;
  // Item and suffix; an empty suffix takes "X" and the tier's count.
  std::vector<std::pair<uint16_t, const char*>> Entries;
};

const std::array<TLottoTier, 4>& LottoTiers() {
  static const std::array<TLottoTier, 4> kTiers = {{
      {"头奖", {{58513, "X2"}, {31081, ""}, {37158, ""}}},
      {"二奖", {{37151, "X10"}, {31081, ""}, {37158, ""}}},
      {"三奖", {{28205, "X10"}, {31081, ""}, {37158, ""}}},
      {"四奖,普奖", {{31081, ""}, {37158, ""}}},
  }};
  return kTiers;
}

// The issue in the results window's drop-down: a decimal number of 0..65535.
bool LottoIssue(const std::string& Text, uint16_t& Issue) {
  // Five digits at most keep v within 99999, so it can't overflow; "00042" gives 42, while "70000"
  // fails the range test below. Issue is left untouched on failure.
  if (Text.empty() || Text.size() > 5) return false;
  uint32_t v = 0;
  for (char ch : Text) {
    if (ch < '0' || ch > '9') return false;
    v = v * 10 + static_cast<uint32_t>(ch - '0');
  }
  if (v > 65'535) return false;
  Issue = static_cast<uint16_t>(v);
  return true;
}

}  // namespace

TQor_Lotto2::TQor_Lotto2() {
  struct TPlace {
    int32_t RowX, RowY, Rows, ArrowX, UpY, DownY, ThumbMin, ThumbMax;
  };
  static constexpr TPlace kPlaces[] = {{18, 80, 14, 164, 60, 368, 78, 350},
                                       {218, 80, 14, 364, 60, 368, 78, 350},
                                       {418, 80, 6, 564, 60, 198, 78, 180},
                                       {418, 250, 6, 564, 230, 368, 248, 350}};
  for (size_t t = 0; t < 4; ++t) {
    const TPlace& p = kPlaces[t];
    // Column t must match tier t, since ShowPrizes pairs them by index. The reference is used only
    // until the next AddColumn.
    TPrizeColumn& c = AddColumn(p.RowX, p.RowY, p.Rows, p.ArrowX, p.UpY, p.DownY, p.ThumbMin, p.ThumbMax);
    for (const auto& e : LottoTiers()[t].Entries) c.Items.push_back(e.first);
    c.Marks.assign(c.Items.size(), 0);
    c.LimitNotice = std::string(LottoTiers()[t].Name) + ":选项上限已满";
  }
}

TQor_Lotto2::~TQor_Lotto2() { Forget(); }

void TQor_Lotto2::Forget() {
  ForgetSessionSlot(&TMinigamesState::wb_QorLotto2, this);
}

void TQor_Lotto2::Open(const std::array<uint32_t, 4>& Counts) {
  if (!wb_GameSession) return;
  wb_GameSession->Open(&TMinigamesState::wb_QorLotto2).ShowPrizes(Counts);
}

void TQor_Lotto2::ShowPrizes(const std::array<uint32_t, 4>& Counts) {
  for (size_t t = 0; t < FColumns.size(); ++t) {
    TPrizeColumn& c = FColumns[t];
    // Names are rebuilt in the order of Items, and clearing them first keeps a second opening from
    // appending duplicates. With a count of 3, an empty suffix becomes "X3".
    c.Names.clear();
    for (const auto& [item, suffix] : LottoTiers()[t].Entries) {
      const std::string tail = *suffix ? std::string(suffix) : "X" + std::to_string(Counts[t]);
      c.Names.push_back(GetItemRecord(item).NameText() + tail);
    }
  }
  ShowColumns();
}

// Lays out two fixed bytes, the issue, the kind, then one byte per marked entry, counted from 1
// within its column. Choosing the second, first, third and second entries sends 2, 1, 3, 2; no
// column number goes along, so only the order tells the tiers apart.
std::string TQor_Lotto2::ClaimRequest(uint16_t Issue, uint8_t Kind) const {
  std::string out = std::string("\xA2\x1C") + WordToBytes(Issue) + static_cast<char>(Kind);
  for (const TPrizeColumn& c : FColumns)
    for (size_t i = 0; i < c.Marks.size(); ++i)
      if (c.Marks[i] == 1) out += static_cast<char>(i + 1);
  return out;
}

void TQor_Lotto2::Confirm() {
  if (ChosenCount() != LimitSum()) return AddNotice("尚未完成,各组选项", 0);
  const TB_Num_Gift_Form* results = SessionSlot(&TMinigamesState::wb_Num_Gift_Form);
  uint16_t issue = 0;
  // Without a results window or a valid issue nothing is sent and this window stays open, with the
  // marks kept.
  if (!results || !LottoIssue(results->IssueText(), issue)) return;
  CommuteSend(ClaimRequest(issue, results->FClaimKind));
  Close();
}

void TQor_Lotto2::PaintOwn() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(FTrack, Left + 172, Top + 85, true);
  p.DrawPicture(FTrack, Left + 372, Top + 85, true);
  p.DrawPictureRect(FTrack, Left + 572, Top + 85, TRect{0, 0, 64, 120}, true);
  p.DrawPictureRect(FTrack, Left + 572, Top + 255, TRect{0, 0, 64, 120}, true);
  PaintTitle("乐透兑换选单");
  static constexpr TPoint kHeaders[] = {{166, 114}, {366, 114}, {566, 114}, {566, 284}};
  for (size_t t = 0; t < 4; ++t) {
    // The fourth tier's table name is longer and serves its limit notice; the header uses this
    // short form. The number comes from the table, so it reads 3 for the first three tiers and 2
    // here.
    const std::string name = t == 3 ? "四奖" : LottoTiers()[t].Name;
    const std::string header = name + " (" + std::to_string(LottoTiers()[t].Entries.size()) + "選1)";
    p.DrawText(0, kHeaders[t].X, kHeaders[t].Y, 1, header, 12, 168, 0, 0x001F, 0);
  }
  if (wb_MenuHandler) wb_MenuHandler->SetModal(1, this);
}
