#include "world/PlayerManager.h"

#include "platform/SysUtils.h"

Twb_PlayerManager* wb_PlayerManager = nullptr;

int Twb_PlayerManager::IndexOfName(const std::string& name) const {
  for (size_t i = 0; i < FPlayers.size(); ++i)
    if (SameText(FPlayers[i]->FName, name)) return static_cast<int>(i);
  return -1;
}

Twb_Player* Twb_PlayerManager::GetByIndex(int index) const {
  return index >= 0 && index < Count() ? FPlayers[static_cast<size_t>(index)].get() : nullptr;
}

Twb_Player& Twb_PlayerManager::Add(int32_t id, const std::string& name) {
  auto player = std::make_unique<Twb_Player>();
  player->FId = id;
  player->FName = name;
  FPlayers.push_back(std::move(player));
  return *FPlayers.back();
}
