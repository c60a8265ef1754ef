#pragma once
// The players the client knows of (the player directory): id and name of each, as
// the server reports them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Twb_Player {
 public:
  const std::string& GetName() const { return FName; }

  int32_t FId = 0;  // the character id requests address the player by
  std::string FName;
};

class Twb_PlayerManager {
 public:
  int Count() const { return static_cast<int>(FPlayers.size()); }
  // The player whose name equals Name without regard to ASCII case; -1 when none.
  int IndexOfName(const std::string& name) const;
  // Null outside 0..Count-1.
  Twb_Player* GetByIndex(int index) const;
  Twb_Player& Add(int32_t id, const std::string& name);

 private:
  std::vector<std::unique_ptr<Twb_Player>> FPlayers;
};

// Created and freed with the world; null outside the game.
extern Twb_PlayerManager* wb_PlayerManager;
