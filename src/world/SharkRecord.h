#pragma once
// The own pet shark's record, 74 bytes as the server sends them (172/14) and keeps them
// up to date: the pet-shark menu, its games and the race read it. It lives here, below
// the features, because the menu's rules and the games above read it as well as the
// handlers that write it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

struct TSharkRecord {
  static constexpr size_t kSize = 74;
  // Where the games and the menu's rules read the record.
  static constexpr size_t kSatietyAt = 25, kColourAt = 26, kTrainingsAt = 32, kGamesAt = 33;
  static constexpr size_t kIdAt = 17, kStatsAt = 21, kTrainingAt = 27, kPointsAt = 29, kResetPillsAt = 30,
                          kSharkPillsAt = 31;
  std::array<uint8_t, kSize> Bytes{};

  // The name: a length byte (at most 16 bytes follow, a longer one is cut there).
  std::string Name() const {
    const size_t n = Bytes[0] < 16 ? Bytes[0] : 16;
    return std::string(reinterpret_cast<const char*>(Bytes.data()) + 1, n);
  }
  // 0 while the player has no shark.
  int32_t Id() const {
    int32_t id = 0;
    std::memcpy(&id, Bytes.data() + kIdAt, sizeof id);
    return id;
  }
  // Strength, speed, stamina and burst (0..3).
  uint8_t Stat(size_t i) const { return Bytes[kStatsAt + i]; }
  uint16_t Training() const { return static_cast<uint16_t>(Bytes[kTrainingAt] | Bytes[kTrainingAt + 1] << 8); }
  uint8_t Points() const { return Bytes[kPointsAt]; }

  uint8_t Satiety() const { return Bytes[kSatietyAt]; }
  uint8_t Colour() const { return Bytes[kColourAt]; }
  uint8_t TrainingsToday() const { return Bytes[kTrainingsAt]; }
  uint8_t GamesToday() const { return Bytes[kGamesAt]; }
};

// The pet-shark menu's rules for its train (game 57) and play (game 58) buttons: the
// refusal shown for the record, empty when the game may start.
inline std::string SharkGameRefusal(const TSharkRecord& Shark, uint32_t Game) {
  if (Shark.Satiety() <= 9) return "鲨鱼肚子饿了，无法进行！";
  if (Game == 57 && Shark.TrainingsToday() >= 10) return "鲨鱼今天已经很累了，不适宜再训练！";
  if (Game == 58 && Shark.GamesToday() >= 10) return "鲨鱼今天已经很累了，不适宜再玩游戏！";
  return {};
}
