#pragma once
// The game as the toolkit's shared dialogs and name lists see it, faked: values the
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
  bool HasOwnFigure = false;
  int32_t OwnX = 0, OwnY = 0;

  std::vector<std::string> OrgNames, Friends, Nearby;
  mutable TRect NearbyArea{};  // the area the last NearbyPlayerNames was asked for
  uint8_t PermitMode = 0;
  std::vector<std::string> PermitNames;
  std::vector<int32_t> SupplyTags;

  std::vector<std::string> Notices;

  int SceneKind() const override { return Scene; }
  bool OwnPosition(int32_t& x, int32_t& y) const override {
    x = OwnX;
    y = OwnY;
    return HasOwnFigure;
  }
  void SupplyEditorPressed(int32_t tag) override { SupplyTags.push_back(tag); }
  std::vector<std::string> OrganisationNames() const override { return OrgNames; }
  std::vector<std::string> FriendNames() const override { return Friends; }
  std::vector<std::string> NearbyPlayerNames(const TRect& area) const override {
    NearbyArea = area;
    return Nearby;
  }
  uint8_t WorkPermitMode() const override { return PermitMode; }
  std::vector<std::string> WorkPermitNames() const override { return PermitNames; }
};
