// Message 189 sub-codes 63 (the confession board's tables and results) and 64 (the
// pass-code challenge the server raises, for example while the character studies with
// a master).
#include <algorithm>
#include <string>
#include <vector>

#include "engine/tables/ConstTexts.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/mall/Tol_PassForm.h"
#include "features/martial/StudyWugon.h"
#include "items/ValentNotePop.h"
#include "net/Commute.h"
#include "net/PayloadReader.h"
#include "shell/handlers/ServiceState.h"
#include "shell/stage/Dispatch.h"
#include "ui/Cursor.h"
#include "features/martial/MartialState.h"
#include "shell/ShellState.h"
#include "items/ItemsState.h"

namespace {

// Keeps the confession board's tables as the server sends them and runs the pass-code challenge.
// Board data is cut into fixed-size records, and each one replaces part of the session's board. A
// challenge goes through the session's service state: kind 1 stores the index and opens the form,
// OnPassCodeEntered checks what was typed and sends it, and kind 2 brings the server's verdict. A
// wrong last try and a refusal by the server both end the study through EndStudy.
constexpr size_t kRankRecord = 563, kListRecord = 28;

// The code a challenge index names (row in the high byte, column in the low one);
// empty outside the table.
std::string CodeOfIndex(uint16_t index) {
  // Index 0x0203 names row 2, column 3. Both count from 1, so an index with a zero byte gives no
  // code.
  const int row = index >> 8, column = index & 0xFF;
  if (row < 1 || row > 100 || column < 1 || column > 100) return {};
  return PassCodeAt(row, column);
}

// The payload cut into records of Size bytes; a shorter last piece is padded with zeros.
std::vector<std::string> Records(const std::string& data, size_t size) {
  // With records of 28 bytes, 60 bytes of data give three, the last holding 4 bytes of data and 24
  // zeros. Empty data gives no records.
  std::vector<std::string> out;
  for (size_t at = 0; at < data.size(); at += size) {
    std::string rec = data.substr(at, size);
    rec.resize(size, '\0');
    out.push_back(std::move(rec));
  }
  return out;
}

std::string ShortText(TPayloadReader& r, size_t capacity, const char* field) {
  // The field takes capacity + 1 bytes whatever the text's length, which keeps the next field in
  // place. The first byte is the length, cut to the capacity: with capacity 10, a length byte of
  // 12 yields 10 characters.
  const std::string raw = r.Bytes(capacity + 1, field);
  const size_t length = std::min<size_t>(static_cast<uint8_t>(raw[0]), capacity);
  return raw.substr(1, length);
}

void StoreConfessionRanking(const std::string& data) {
  TConfessionBoard& board = SessionValue(&TItemsState::wb_ConfessionBoard);
  // Each message replaces the whole ranking, so an empty one leaves it empty.
  board.Ranking.clear();
  for (const std::string& rec : Records(data, kRankRecord)) {
    if (board.Ranking.size() >= TConfessionBoard::kRankLimit) break;
    TPayloadReader r(rec, 0);
    TConfessionRank c;
    c.Popularity = r.I32("the popularity");
    c.Id = r.I32("the confessor");
    c.Confessor = ShortText(r, TConfessionBoard::kConfessorBytes, "the confessor's name");
    c.Content = ShortText(r, TConfessionBoard::kContentBytes, "the content");
    c.Addressee = ShortText(r, TConfessionBoard::kAddresseeBytes, "the addressee");
    c.Reply = ShortText(r, TConfessionBoard::kReplyBytes, "the reply");
    c.Title = ShortText(r, TConfessionBoard::kTitleBytes, "the title");
    board.Ranking.push_back(std::move(c));
  }
}

// Stored last record first.
void StoreConfessionList(const std::string& data) {
  TConfessionBoard& board = SessionValue(&TItemsState::wb_ConfessionBoard);
  board.List.clear();
  std::vector<std::string> records = Records(data, kListRecord);
  // Cut before the order is reversed, so the records dropped are the last of the payload, not the
  // first.
  if (records.size() > TConfessionBoard::kListLimit) records.resize(TConfessionBoard::kListLimit);
  for (auto it = records.rbegin(); it != records.rend(); ++it) {
    TPayloadReader r(*it, 0);
    TConfessionEntry e;
    e.Id = r.I32("the confessor");
    e.Confessor = ShortText(r, TConfessionBoard::kListConfessorBytes, "the confessor's name");
    e.Addressee = ShortText(r, TConfessionBoard::kAddresseeBytes, "the addressee");
    // Two bytes here, against four in the ranking, and at the end of the record instead of the
    // start.
    e.Popularity = r.U16("the popularity");
    board.List.push_back(std::move(e));
  }
  board.Count = static_cast<int32_t>(board.List.size());
}

void OnConfessionBoard(TStageContext&, TPayloadReader& r) {
  switch (r.U8("the kind")) {
    case 1: StoreConfessionRanking(r.Rest()); break;
    case 2: StoreConfessionList(r.Rest()); break;
    case 3: {
      const uint8_t result = r.U8("the result");
      if (result == 1) AddNotice("删除成功", 0);
      if (result == 2) AddNotice("删除失败", 0);
      break;
    }
    case 4:
      // Other results are passed over without a notice.
      if (r.U8("the result") == 1) AddNotice("加油成功", 0);
      break;
    default: break;
  }
}

// A failed challenge ends the study with the master: the window goes at once, with
// its modal hold, even while a learning request waits for its answer.
void EndStudy() {
  TOzm_StudyWugon* study = SessionSlot(&TMartialState::wb_StudyWugon);
  if (!study) return;
  // Set before Close, so the window no longer counts as waiting for an answer when it is closed.
  study->FAnswerReceived = true;
  study->Close();
}

void OnPassCodeChallenge(TStageContext&, TPayloadReader& r) {
  TServiceState& s = SessionValue(&TShellState::wb_ServiceState);
  switch (r.U8("the kind")) {
    case 1: {
      const uint16_t index = r.U16("the challenge index");
      // An index that names no code opens no form and leaves a challenge already stored untouched.
      if (CodeOfIndex(index).empty()) return;
      // The index is stored, not the code; OnPassCodeEntered looks the code up again from it.
      s.PassCodeIndex = index;
      s.PassCodeOpen = true;
      OpenPassForm("请输入通关密码", CodeOfIndex(index), 3, 1, OnPassCodeEntered);
      if (wb_Cursor) wb_Cursor->SetActionMode(0);
      break;
    }
    case 2:
      if (r.U8("the result") == 1) {
        s.PassCodeTime = wb_NowTime;
        if (SessionSlot(&TMartialState::wb_StudyWugon)) SessionSlot(&TMartialState::wb_StudyWugon)->FChallenge = 0;
        // A cursor whose Kind is 0 is left in its present mode.
        if (wb_Cursor && wb_Cursor->Kind != 0) wb_Cursor->SetActionMode(1);
      } else {
        AddNotice("密码错误", 0);
        EndStudy();
      }
      break;
    // Answered at once, without a form and without touching the service state.
    case 3: CommuteSend(std::string{'\x31', '\xAB', '\x01'}); break;
    default: break;
  }
}

}  // namespace

bool OnPassCodeEntered(bool Ok, bool LastTry, const std::string& Typed) {
  TServiceState& s = SessionValue(&TShellState::wb_ServiceState);
  // Cancelling closes the challenge without a message to the server and without ending the study.
  if (!Ok) {
    s.PassCodeOpen = false;
    return false;
  }
  const std::string code = CodeOfIndex(s.PassCodeIndex);
  // The comparison is exact, upper and lower case included. The empty test is needed because an
  // index outside the table gives an empty code, which an empty entry would match.
  if (!code.empty() && Typed == code) {
    CommuteSend(std::string{'\x31', '\xAB', '\x02'} + Typed.substr(0, 4));
    s.PassCodeOpen = false;
    return true;
  }
  AddNotice("密码输入错误,请注意大小写...", 0);
  // Earlier wrong tries leave PassCodeOpen set, so the challenge goes on; the last one closes it
  // and the study with it.
  if (LastTry) {
    s.PassCodeOpen = false;
    EndStudy();
  }
  return false;
}

void RegisterPassCodeHandlers(TDispatch& d) {
  d.AddSub(189, 63, "OnConfessionBoard", OnConfessionBoard);
  d.AddSub(189, 64, "OnPassCodeChallenge", OnPassCodeChallenge);
}
