#pragma once
// The whole client on the headless host over a demo game folder: the main form made
// as the launcher starts it, frames ticked by the manual clock 20 ms apart, server
// messages put straight into the receive queue, and the presented frame by its
// checksum (WB_SCREENSHOT=name.png writes it out to look at).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Folders.h"
#include "engine/pictures/LightMasks.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/Crc32.h"
#include "fixtures/DemoGame.h"
#include "support/DemoFolder.h"
#include "fixtures/PngWriter.h"
#include "fixtures/RoleBlockWriter.h"
#include "net/Commute.h"
#include "platform/Application.h"
#include "shell/MainForm.h"
#include "world/GameSet.h"
#include "shell/stage/StageContext.h"
#include "support/Headless.h"
#include "support/TempFolder.h"
#include "FrameShot.h"
#include "text/TextUnit.h"

struct TDemoClientTest : THeadlessTest {
  TTempFolder tmp;
  std::unique_ptr<TApplication> app;

  void SetUp() override {
    THeadlessTest::SetUp();
    std::string why;
    ASSERT_TRUE(CopyDemoGame(tmp.Real(), why)) << why;
    FindResourceFolders(tmp.Client());
    InitTextUnit();
    CreateScreenPictures();
    LoadLightMasks();  // a unit of the client's start-up (ClientRun)
    app = std::make_unique<TApplication>();
    app->SetParams({"client", "-r", "uwzf", "-gwsip", "127.0.0.1", "-gwsport", "7000"});
    app->CreateForm<TForm1>();
  }
  void TearDown() override {
    app->DestroyForms();
    app.reset();
    FreeLightMasks();
    FreeScreenPictures();
    FinalizeTextUnit();
    // The client's settings object went with its form; the stage tests that run after a
    // whole-client test in the same binary expect the one they had.
    wb_GameSet = FSettingsBefore;
    // The demo's item table stays loaded; the item numbers it indexed are taken back,
    // so later tests see only the records they define themselves.
    ItemIndexMap = *FItemIndexBefore;
    ItemCount = FItemCountBefore;
    THeadlessTest::TearDown();
  }
  Twb_GameSet* const FSettingsBefore = wb_GameSet;
  const std::unique_ptr<std::array<uint16_t, 65536>> FItemIndexBefore =
      std::make_unique<std::array<uint16_t, 65536>>(ItemIndexMap);
  const uint16_t FItemCountBefore = ItemCount;
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.Advance(20);
      app->Step();
    }
  }
  void Receive(uint8_t code, const std::string& payload) {
    wb_Commute->FRecvCodes.push_back(code);
    wb_Commute->FRecvPayloads.push_back(payload);
  }
  // The game stage with the character "Hero" (10001) entering the world as Spec has
  // it, and placed: the scene runs from the next frame on.
  void EnterWorld(TEnterWorldSpec Spec) {
    StageContext()->FRoleId = 10001;
    StageContext()->FNextStage = 3;
    StageContext()->ChangeStage();
    Spec.Id = 10001;
    Spec.Name = "Hero";
    Receive(30, WriteEnterWorld(Spec));
    Receive(49, std::string());
  }
  // Enters the world on the map at the point and runs two frames: the character is
  // placed and the scene runs.
  void EnterPlaced(uint16_t Map, int32_t X, int32_t Y) {
    TEnterWorldSpec s;
    s.Map = Map;
    s.X = X;
    s.Y = Y;
    EnterWorld(s);
    Frames(2);
  }
  // Writes the presented frame as a PNG to the path the variable names, if it is set.
  void MaybeSaveFrame(const char* variable = "WB_SCREENSHOT") const { MaybeSaveFrameOf(host.FrontBuffer(), variable); }
};
