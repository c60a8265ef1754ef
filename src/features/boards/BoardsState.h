#pragma once
// The windows of the boards for one stay in the world, each lent to its slot
// while it lives. The game session makes the state at world entry and frees it at leave,
// after the windows.
#include "world/session/GameSession.h"

class TB_SetBackMusicForm;
class TOzm_TenBoard;
class TOzm_billboard;
class TPayloadReader;
class TQor_FaceOffForm;
class TQor_FaceOffForm2;
class TSessionContext;
class Tcs_FaceOffForm;

struct TBoardsState : TFeatureState {
  Tcs_FaceOffForm* wb_FaceOffForm = nullptr;
  TB_SetBackMusicForm* wb_SetBackMusicForm = nullptr;
  TQor_FaceOffForm* wb_QorFaceOffForm = nullptr;
  TOzm_billboard* wb_billboard = nullptr;
  TOzm_TenBoard* wb_TenBoard = nullptr;
  TQor_FaceOffForm2* wb_QorFaceOffForm2 = nullptr;

  // The top-ten board (57), registered by the module.
  void OnTopTenBoard(TSessionContext& c, TPayloadReader& r);
};

// The state of the current session; null outside the world.
inline TBoardsState* BoardsState() { return SessionState<TBoardsState>(); }
