#pragma once
// The world the request builder reads from: an own man at (100, 200) on map 1000,
// a role, a note form, the frame clock at 432000 and the file version "V1.2 A".
// A test fixture inherits it and installs it around the connection under test.
#include "hud/NoteForm.h"
#include "net/Commute.h"
#include "engine/util/TextUtils.h"
#include "engine/util/FrameClock.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

struct TSenderWorld {
  Twb_Role role;
  Twb_ManManager men;
  Twb_Man own;
  Twb_NoteForm notes;

  void InstallWorld(Twb_Commute& commute) {
    wb_Commute = &commute;
    wb_Role1 = &role;
    men.FOwnMan = &own;
    wb_ManManager = &men;
    wb_NoteForm = &notes;
    own.FX = 100;
    own.FY = 200;
    own.FMapNo = 1000;
    wb_NowTime = 432'000;
    wb_FileVersion.Text = "V1.2 A";
  }
  void RemoveWorld() {
    wb_NoteForm = nullptr;
    wb_ManManager = nullptr;
    wb_Role1 = nullptr;
    wb_Commute = nullptr;
  }
};
