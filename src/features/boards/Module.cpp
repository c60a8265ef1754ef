// The boards module: the top-ten boards and their chooser (57), the
// background-music chooser of the command panel and the appearance choosers of the
// own character and of the own child.
#include <optional>
#include <string>

#include "engine/util/FileLog.h"
#include "features/boards/B_SetBackMusicForm.h"
#include "features/boards/Ozm_Boards.h"
#include "features/boards/Qor_FaceOffForm.h"
#include "features/boards/Qor_FaceOffForm2.h"
#include "features/boards/cs_FaceOffForm.h"
#include "net/PayloadReader.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/boards/BoardsState.h"
#include "world/session/StateHandlers.h"

// The answer to a ranking request. A kind without a title is a malformed message: no
// board opens.
void TBoardsState::OnTopTenBoard(TSessionContext&, TPayloadReader& r) {
  if (SessionSlot(&TBoardsState::wb_TenBoard) || !wb_GameSession) return;
  const std::optional<boards::TBoardMessage> m = boards::ReadBoardMessage(r.Rest());
  if (!m) return;
  const std::optional<std::string> title = boards::BoardTitle(m->Kind);
  if (!title) {
    WriteErrorLog("top-ten board of unknown kind " + std::to_string(m->Kind) + " dropped");
    return;
  }
  TOzm_TenBoard& board = wb_GameSession->Open(&TBoardsState::wb_TenBoard);
  board.FTitle = *title;
  board.Open(m->Places);
}

void RegisterBoards(TGameModule& m) {
  TStateHandlers<TBoardsState> h(m);
  m.On<TBoardChooserAsked>([](TBoardChooserAsked& e) { OpenBoardChooser(e.Type); });
  m.On<TAppearanceChooserAsked>([](TAppearanceChooserAsked& e) { OpenFaceOffForm(e.Mode); });
  m.On<TChildAppearanceAsked>([](TChildAppearanceAsked& e) { OpenChildFaceOffForm(e.Face, e.Figure); });
  m.On<TMusicChooserAsked>([](TMusicChooserAsked&) { OpenBackMusicForm(); });
  h.Code<&TBoardsState::OnTopTenBoard>(57);
  m.Window(&TBoardsState::wb_billboard);
  m.Window(&TBoardsState::wb_TenBoard);
  m.Window(&TBoardsState::wb_SetBackMusicForm);
  m.Window(&TBoardsState::wb_FaceOffForm);
  m.Window(&TBoardsState::wb_QorFaceOffForm);
  m.Window(&TBoardsState::wb_QorFaceOffForm2);
}
