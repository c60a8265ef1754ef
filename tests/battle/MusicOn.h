#pragma once
// The game's sound player with its music switched on, over a sound folder with no
// archives, on the headless host; installed while it lives.
#include "engine/sound/SoundForm.h"
#include "platform/DXSound.h"
#include "platform/HostNull.h"
#include "support/TempFolder.h"

struct TMusicOn {
  TTempFolder dir;
  THostNull host;
  // The host comes before the sound device.
  bool hostSet = (SetHost(&host), true);
  TDXSound sound{22050};
  TsoundForm player{sound, SoundArchivePaths(dir.Client())};
  TMusicOn() {
    wb_SoundPlayer = &player;
    player.ToggleMusic();
  }
  ~TMusicOn() {
    wb_SoundPlayer = nullptr;
    SetHost(nullptr);
  }
  TMusicOn(const TMusicOn&) = delete;
  TMusicOn& operator=(const TMusicOn&) = delete;
};
