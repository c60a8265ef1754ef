// The Chinese chess messages (184/70-79 and 198) with any payload, at a chess table
// started in the game stage with the world entered, with the table's frames drawn and
// a press and release on the board between them: nothing escapes a handler or the
// frame, every point holds side 0 to 2, every piece stands on a point 0 to 90 and the
// last moved piece is one of the 32.
//
// Input: a byte choosing the own seat (bit 0), then messages: a byte choosing the
// sub-code (70 + byte mod 10, or 198 when that is 79), then the payload as a part.
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/WorldRun.h"
#include "features/minigames/Wix_ChessMan.h"
#include "platform/Clock.h"
#include "scene/SceneCtrl.h"

namespace {

bool ChessTableHolds(std::string& why) {
  const Twix_ChessMan* g = ChessManGame();
  if (!g) return true;
  for (const TChessBoard::TPoint& p : g->FPoints)
    if (p.Side > 2) why = "a point of side beyond 2";
  for (const TChessBoard::TPiece& pc : g->FPieces)
    if (pc.Position > TChessBoard::kPoints) why = "a piece off the board's points";
  if (g->FLastMoved < 1 || g->FLastMoved > TChessBoard::kPieces) why = "a last moved piece beyond 32";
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
  TManualClock clock;
  SetClock(&clock);
  const uint8_t choice = in.Byte();
  bool started = false;
  int frame = 0;
  fuzz::RunWorldMessages(
      in, 20,
      [&](fuzz::TInput& i) {
        if (!started) {
          // The hall leaves table 5 in the scene and starts the game.
          started = true;
          Twb_SceneCtrl& scene = *wb_SceneCtrl;
          scene.FTablePlayers = choice & 1 ? std::vector<int32_t>{20002, 10001} : std::vector<int32_t>{10001, 20002};
          scene.FTableNo = 5;
          scene.FTableMoveMinutes = 1;
          scene.FTableValue3 = 1;
          scene.StartSmallGame(37);
          return std::pair<uint8_t, std::string>{184, fuzz::U8(78)};
        }
        auto sub = static_cast<uint8_t>(70 + i.Byte() % 10);
        if (sub == 79) sub = 198;
        return std::pair<uint8_t, std::string>{184, fuzz::U8(sub) + i.Part()};
      },
      [&] {
        clock.Advance(400);
        Twb_SceneCtrl* scene = wb_SceneCtrl;
        if (!scene || scene->FSceneKind != 3) return;
        scene->DrawSmallGame();
        // A press on one of the own pieces' rows and a drop two rows up.
        const int x = 269 + 47 * (frame % 9) + 20, y = 387 + 20;
        scene->SmallGameMouseDown(0, 0, x, y);
        scene->SmallGameMouseUp(0, 0, x, y - 96);
        ++frame;
      },
      ChessTableHolds);
  SetClock(nullptr);
  return 0;
}
