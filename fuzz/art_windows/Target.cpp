// The messages of the martial-art windows with any payload, in the game stage with the
// world entered: the art record (184/5), the attribute window's openings and results
// (176), the unique points (50/43, 50/44) and the companion's switches (169/110,
// 169/111), the windows drawn after each. Whatever they say, the record shows at most
// one line per whole entry and a page at a time, the attribute window opens only with
// a kind of 1..12 and at most one free point, and nothing escapes a handler.
//
// Input: messages: a byte choosing the message, then the payload as a part.
#include <iterator>
#include <string>
#include <utility>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/WorldRun.h"
#include "features/martial/Ozm_RecordWugon.h"
#include "features/martial/SCTransmigration.h"
#include "ui/MenuHandler.h"
#include "features/martial/MartialState.h"
#include "world/session/GameSession.h"

namespace {

// {code, sub-code}; sub-code 0 of 176 leaves the sub-code to the payload.
constexpr std::pair<uint8_t, uint8_t> kMessages[] = {{184, 5}, {176, 0}, {50, 43}, {50, 44}, {169, 110}, {169, 111}};

size_t LastRecordBytes = 0;

bool WindowsHold(std::string& why) {
  if (const TOzm_RecordWugon* w = SessionSlot(&TMartialState::wb_RecordWugon)) {
    if (w->FNames.size() != w->FLevels.size() || w->RowCount != static_cast<int32_t>(w->FNames.size()))
      why = "the record's lists disagree";
    if (w->FNames.size() > LastRecordBytes / 4) why = "more lines than whole entries";
    if (w->RowsShown() > 10 || w->RowsShown() < 0) why = "more than a page of lines";
  }
  if (TSCTransmigration* w = SessionSlot(&TMartialState::wb_SCTransmigration)) {
    if (w->FWindowKind < 1 || w->FWindowKind > 12) why = "an attribute window of no kind";
    if (w->PointsLeft() < 0 || w->PointsLeft() > 1) why = "points left the window never gives";
  }
  return why.empty();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 20000) return 0;
  fuzz::TInput in(data, size);
  LastRecordBytes = 0;
  fuzz::RunWorldMessages(
      in, 20,
      [](fuzz::TInput& i) {
        const auto [code, sub] = kMessages[i.Byte() % std::size(kMessages)];
        const std::string payload = i.Part();
        // The record window takes only the first record; a later one is ignored.
        if (code == 184 && !SessionSlot(&TMartialState::wb_RecordWugon)) LastRecordBytes = payload.size();
        return std::pair<uint8_t, std::string>{code, sub == 0 ? payload : std::string(1, static_cast<char>(sub)) + payload};
      },
      [] {
        if (wb_MenuHandler) wb_MenuHandler->DrawAll();
      },
      WindowsHold);
  return 0;
}
