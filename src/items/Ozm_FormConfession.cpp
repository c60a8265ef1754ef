// The confession board's menu and lists in the shared dialog: viewing the ranking
// (its hovered line shows the whole letter in the note pop-up), posting, cheering for
// a confession and deleting one's own.
#include <functional>
#include <string>

#include "engine/util/GameNotice.h"
#include "items/ListPopAsks.h"
#include "items/ListPopKit.h"
#include "items/Ozm_Form.h"
#include "items/ValentNotePop.h"
#include "net/requests/OtherRequests.h"
#include "ui/Ozm_OKCancelForm.h"
#include "ui/ScrollBar.h"
#include "world/Role.h"
#include "items/ItemsState.h"

namespace {

// kViewQuery asks for the ranking and kListQuery for the list one can cheer from.
constexpr uint8_t kViewQuery = 1, kListQuery = 3;
// kPostMoney has to be in hand to open the letter; kFee is checked once a cheer or a deletion is
// confirmed.
constexpr uint32_t kPostMoney = 100'000, kFee = 10'000;
// Posting needs kPostItem and is barred by kPostBarItem; cheering needs kCheerItem.
constexpr uint16_t kPostItem = 37280, kPostBarItem = 64588, kCheerItem = 64589;
constexpr int32_t kBoardFull = 999;

// Without a role this gives 0, and Carries gives false, so the checks below refuse instead of
// reading through null.
uint32_t Money() { return wb_Role1 ? wb_Role1->FMoney : 0; }
bool Carries(uint16_t item) { return wb_Role1 && wb_Role1->CheckItemCount(item, 0, 1); }

void Query(uint8_t kind) {
  if (wb_MsgSender) SendMailboxQuery(*wb_MsgSender, kind);
}

// Counts bytes, not characters, and never cuts: a string of n bytes or more comes back whole and
// pushes the next column right.
std::string PadTo(const std::string& s, size_t n) { return s.size() >= n ? s : s + std::string(n - s.size(), ' '); }

// With names that fit, the addressee starts at byte 12 and the popularity at byte 23 (12 + 11).
std::string BoardLine(const std::string& confessor, const std::string& addressee, int64_t popularity) {
  return PadTo(confessor, 12) + PadTo(addressee, 11) + std::to_string(popularity);
}

void BoardLook(TOzm_Form& f, int32_t left, const char* title) {
  f.SetBounds(left, 140, 295, 280);
  f.FPicKey = "cwugon2";
  f.FTitle = title;
  f.FBigTitle = true;
  f.FTitleColor = 1344;
  f.FTitleTop = 30;
  f.FRowColor = TOzm_Form::kBlue;
  f.FRowLeft = 40;
  f.FSubTitle = std::string("告白者") + "      " + "对象" + "      " + "人气";
  f.FSubTitleColor = 2113;
  f.FSubTitleLeft = 40;
  f.ScrollBar->SetBounds(272, 70, 15, 230);
  f.ScrollBar->TrackLength = 230 - 56;
}

// Asks the server for the table again and lists what it holds now; false (with the
// notice) when it holds nothing.
bool OpenBoard(TOzm_Form& f, uint8_t query, size_t n, int32_t left, const char* title,
               const std::function<std::string(size_t)>& line) {
  // Sent even when n is 0. The caller counted n before this, so the list gets as many lines as the
  // table held at the click.
  Query(query);
  if (n == 0) {
    AddNotice("目前没有任何告白", 0);
    return false;
  }
  BoardLook(f, left, title);
  for (size_t i = 0; i < n; ++i) f.AddOption(line(i));
  return true;
}

void ShowBoard(TOzm_Form& f) {
  f.ShowList(2);
  f.SetLineHeight(20);
  f.SetTextTop(80);
}

}  // namespace

void TOzm_Form::OpenConfessionMenu() {
  SetBounds(280, 120, 238, 210);
  FPicKey = "add005";
  FTitle = "您要使用下列哪一项功能";
  FTitleColor = 1397;
  FRowColor = kBlue;
  // Rows count from 1 and match the cases of PickValentineAction, so the order of the captions
  // below must follow those cases.
  FOnChoose = [this](int32_t row) { PickValentineAction(row); };
  for (const char* row : {"观赏告白功能", "我要刊登告白", "我要帮人加油", "我要删除告白"}) AddOption(row);
  ShowList(1);
  // Both tables are requested while the menu is open, because a pick lists what is already held.
  Query(kViewQuery);
  Query(kListQuery);
}

void TOzm_Form::PickValentineAction(int32_t choice) {
  CloseList();
  const TConfessionBoard& board = SessionValue(&TItemsState::wb_ConfessionBoard);
  switch (choice) {
    case 1:
      if (!OpenBoard(*this, kViewQuery, board.RankedCount(), 170, "告白排行榜", [&board](size_t i) {
            const TConfessionRank& r = board.Ranking[i];
            return BoardLine(r.Confessor, r.Addressee, r.Popularity);
          }))
        return;
      FOnHover = [this](int32_t index) { ShowConfessionNote(index); };
      ShowBoard(*this);
      return;
    case 2:
      // The first refusal that applies is the one shown: board full, already posted, then
      // conditions. Exactly 100,000 in money passes.
      if (board.Count >= kBoardFull) {
        AddNotice("『告白名额已满，请等待有空的名额，再告白。』", 0);
      } else if (wb_Role1 && board.Confessed(static_cast<int32_t>(wb_Role1->FId))) {
        AddNotice("您已经告白过了", 0);
      } else if (!Carries(kPostItem) || Carries(kPostBarItem) || Money() < kPostMoney) {
        AddNotice("您的条件不符合，请参考月老的刊登告白教学。", 0);
      } else {
        list_pop::OpenConfessionLetter("情人节告白信");
      }
      return;
    case 3:
      if (!OpenBoard(*this, kListQuery, board.ListedCount(), 230, "告白名单", [&board](size_t i) {
            const TConfessionEntry& e = board.List[i];
            return BoardLine(e.Confessor, e.Addressee, e.Popularity);
          }))
        return;
      FOnChoose = [this](int32_t row) { PickConfessionToCheer(row); };
      ShowBoard(*this);
      return;
    case 4:
      if (wb_OzmOKCancelForm)
        wb_OzmOKCancelForm->ConfirmWithCountdown(0, "确定要删除告白？ 需要手续费1万两。", 0,
                                                 [](bool ok, int32_t) { DeleteConfessionConfirmed(ok); });
      return;
    default: return;
  }
}

void TOzm_Form::PickConfessionToCheer(int32_t index) {
  const TConfessionBoard& board = SessionValue(&TItemsState::wb_ConfessionBoard);
  // Rows count from 1, so row 3 is List[2]; the range is tested before the table is read.
  if (index < 1 || static_cast<size_t>(index) > board.List.size()) return;
  const TConfessionEntry& e = board.List[static_cast<size_t>(index - 1)];
  if (e.Id == 0 || e.Confessor.empty()) return;
  // The entry's Id travels as the prompt's tag, so the answer names the same confession even if
  // the table changes meanwhile.
  if (wb_OzmOKCancelForm)
    wb_OzmOKCancelForm->ConfirmWithCountdown(e.Id, "确定要为" + e.Confessor + "加油？" + "需要手续费1万两", 0,
                                             [](bool ok, int32_t id) { CheerConfirmed(ok, id); });
  CloseList();
}

void TOzm_Form::CheerConfirmed(bool ok, int32_t id) {
  if (!ok) return;
  // Item and money are tested after OK, not before the question.
  if (!Carries(kCheerItem)) {
    AddNotice("您今日已经加油过了。", 0);
  } else if (Money() >= kFee) {
    const auto u = static_cast<uint32_t>(id);
    std::string m{'\x31', '\xAA', '\x05'};
    // The id goes low byte first: 258 becomes 02 01 00 00.
    for (int i = 0; i < 4; ++i) m.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
    if (wb_MsgSender) SendRawMsg(*wb_MsgSender, m);
  } else {
    AddNotice("身上金钱不足", 0);
  }
}

void TOzm_Form::DeleteConfessionConfirmed(bool ok) {
  if (!ok) return;
  if (Money() >= kFee) {
    // No id is sent; the three bytes are the whole request.
    if (wb_MsgSender) SendRawMsg(*wb_MsgSender, std::string{'\x31', '\xAA', '\x04'});
  } else {
    AddNotice("身上金钱不足。", 0);
  }
}

void TOzm_Form::ShowConfessionNote(int32_t index) {
  if (!FNotePop) return;
  const TConfessionBoard& board = SessionValue(&TItemsState::wb_ConfessionBoard);
  // Hover indexes count from 0, unlike picked rows; one outside the ranking, or above 99, hides
  // the pop-up.
  if (index < 0 || index > 99 || static_cast<size_t>(index) >= board.Ranking.size()) {
    FNotePop->SetVisible(false);
    return;
  }
  // Passes the address of the entry in the session's table, not a copy made here.
  FNotePop->ShowRank(&board.Ranking[static_cast<size_t>(index)]);
}
