#pragma once
// The game as the toolkit's shared dialogs and the digits editor see it, faked: values the
// tests set and what the toolkit asked of it. Installed for the test's lifetime, with a
// notice sink that keeps the notices.
#include <string>
#include <utility>
#include <vector>

#include "engine/util/GameNotice.h"
#include "ui/UiGame.h"

struct TFakeUiGame final : IUiGame {
  TFakeUiGame() {
    SetUiGame(this);
    SetNoticeSink({[this](const std::string& text, int) { Notices.push_back(text); }, nullptr});
  }
  ~TFakeUiGame() override {
    SetUiGame(nullptr);
    SetNoticeSink({});
  }

  int Scene = -1;
  std::vector<int32_t> SupplyTags;
  std::vector<std::string> Notices;

  int SceneKind() const override { return Scene; }
  void SupplyEditorPressed(int32_t tag) override { SupplyTags.push_back(tag); }
};
