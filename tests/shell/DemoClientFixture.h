#pragma once
// The whole client on the headless host over a demo game folder: the main form made
// as the launcher starts it, frames ticked by the manual clock 20 ms apart.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Folders.h"
#include "engine/pictures/LightMasks.h"
#include "engine/pictures/ScreenPics.h"
#include "fixtures/DemoGame.h"
#include "platform/Application.h"
#include "shell/MainForm.h"
#include "support/Headless.h"
#include "support/TempFolder.h"
#include "text/TextUnit.h"

struct TDemoClientTest : THeadlessTest {
  TTempFolder tmp;
  std::unique_ptr<TApplication> app;

  void SetUp() override {
    THeadlessTest::SetUp();
    std::string why;
    ASSERT_TRUE(fixtures::WriteDemoGame(tmp.Real(), why)) << why;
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
    THeadlessTest::TearDown();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.Advance(20);
      app->Step();
    }
  }
};
