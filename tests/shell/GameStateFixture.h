#pragma once
// A stage controller with the game stage's own role, its figure and the message log
// installed in their globals (and taken away again, with any battle object).
#include "battle/DZ_Fight.h"
#include "hud/NoteForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "StageFixture.h"

struct GameStateFixture : StageFixture {
  Twb_Role role;
  Twb_ManManager men;
  Twb_Man own;
  Twb_NoteForm notes;

  void SetUp() override {
    StageFixture::SetUp();
    wb_Role1 = &role;
    men.FOwnMan = &own;
    wb_ManManager = &men;
    wb_NoteForm = &notes;
  }
  void TearDown() override {
    wb_NoteForm = nullptr;
    wb_ManManager = nullptr;
    wb_Role1 = nullptr;
    wb_DZ_Fight = nullptr;
    StageFixture::TearDown();
  }
};
