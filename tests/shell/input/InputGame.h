#pragma once
// The game's own objects that the input rules reach, in their globals for a test's
// lifetime: the own role and its figure, the scene controller, the map view and the
// message log; the input rules installed as the window stack's sink and the game's
// input side as the toolkit's. The notices (with their colours), the places reached
// that name themselves as not built and the goals handed to the walk are kept.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/pictures/DXSurItemDB.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "hud/NoteForm.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/input/InputRules.h"
#include "shell/stage/GameInputSeams.h"
#include "ui/GameInputSink.h"
#include "ui/UiGame.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/WorldState.h"

struct TInputGame {
  TInputGame() {
    wb_Role1 = &Role;
    Men.FOwnMan = &Own;
    wb_ManManager = &Men;
    wb_SceneCtrl = &Scene;
    wb_MapCtrl = &Map;
    wb_NoteForm = &Notes;
    // A stage controller freed in the game stage by an earlier test leaves the item
    // pictures' global behind; presses here copy no item icon.
    FItemPicsBefore = std::exchange(wb_ItemPicDB, nullptr);
    Scene.FSceneKind = 0;
    Scene.FMapNo = 1000;
    FUiBefore = SetUiGame(&ClientUiInput());
    FSinkBefore = SetGameInputSink(&InputRules());
    SetNoticeSink({[this](const std::string& text, int colour) {
                     Notices.push_back(text);
                     Colours.push_back(colour);
                   },
                   nullptr});
    FNotBuiltBefore = SetNotBuiltSink([this](const std::string& what) { Reached.push_back(what); });
    FGoalsBefore = ClientUiInput().FGoalCount;
  }
  ~TInputGame() {
    SetNotBuiltSink(std::move(FNotBuiltBefore));
    SetNoticeSink({});
    SetGameInputSink(FSinkBefore);
    SetUiGame(FUiBefore);
    SessionValue(&TWorldState::wb_GMFlag) = 0;
    wb_ItemPicDB = FItemPicsBefore;
    wb_NoteForm = nullptr;
    wb_MapCtrl = nullptr;
    wb_SceneCtrl = nullptr;
    wb_ManManager = nullptr;
    wb_Role1 = nullptr;
  }

  // The place of that name in the register of places not built was reached.
  bool Reaches(const std::string& what) const { return std::find(Reached.begin(), Reached.end(), what) != Reached.end(); }
  // The goals handed to the walk since the test began, and the last of them.
  int32_t Walks() const { return ClientUiInput().FGoalCount - FGoalsBefore; }
  const TWalkGoal& LastWalk() const { return ClientUiInput().FLastGoal; }
  void ForgetWalks() { FGoalsBefore = ClientUiInput().FGoalCount; }

  Twb_Role Role;
  Twb_ManManager Men;
  Twb_Man Own;
  Twb_SceneCtrl Scene;
  Twb_MapCtrl Map;
  Twb_NoteForm Notes;

  std::vector<std::string> Notices;
  std::vector<int> Colours;
  std::vector<std::string> Reached;

 private:
  Twb_DXSurItemDB* FItemPicsBefore = nullptr;
  IUiGame* FUiBefore = nullptr;
  IGameInputSink* FSinkBefore = nullptr;
  TNotBuiltSink FNotBuiltBefore;
  int32_t FGoalsBefore = 0;
};
