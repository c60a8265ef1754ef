#pragma once
// The surroundings of the whole client in a benchmark: the headless host and a manual
// clock installed, a fresh demo game folder written under the system's temporary
// folder and made the current one (the logs land there), the text unit and the screen
// pictures made; all taken away at the end. `ok` is false (with `why`) when the folder
// could not be written.
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "engine/Folders.h"
#include "engine/pictures/ScreenPics.h"
#include "fixtures/DemoGame.h"
#include "platform/Clock.h"
#include "platform/HostNull.h"
#include "platform/Paths.h"
#include "text/TextUnit.h"

struct TDemoClientHost {
  TManualClock clock;
  THostNull host;
  std::filesystem::path folder, oldCwd;
  bool ok = false;
  std::string why;

  explicit TDemoClientHost(const std::string& name) {
    SetClock(&clock);
    SetHost(&host);
    host.KeepAudio = false;  // the test host's recorder is not part of the client's frame
    std::random_device rd;
    folder = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(rd()));
    std::filesystem::create_directories(folder);
    oldCwd = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    ClearPathCache();
    if (!fixtures::WriteDemoGame(folder.string(), why)) return;
    FindResourceFolders(ToClientPath(folder.string()) + "\\");
    InitTextUnit();
    CreateScreenPictures();
    FMade = ok = true;
  }
  ~TDemoClientHost() {
    if (FMade) {
      FreeScreenPictures();
      FinalizeTextUnit();
    }
    SetHost(nullptr);
    SetClock(nullptr);
    std::error_code ec;
    std::filesystem::current_path(oldCwd, ec);
    ClearPathCache();
    std::filesystem::remove_all(folder, ec);
  }
  TDemoClientHost(const TDemoClientHost&) = delete;
  TDemoClientHost& operator=(const TDemoClientHost&) = delete;

 private:
  bool FMade = false;
};
