#pragma once
// The layout of a screenshot's side file (".psf"), shared by the client that writes it
// and the tools that read it back: 256 slots of 37 bytes, each three numbers and a
// string, the numbers masked and the strings reversed so that the file does not read
// as plain text. Writer and readers must agree on every offset and mask here.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace psf {

inline constexpr size_t kSlotSize = 37;
inline constexpr size_t kSlots = 256;
inline constexpr size_t kFileSize = kSlotSize * kSlots;  // 9,472
inline constexpr size_t kNumbers = 3;
inline constexpr size_t kTextAt = 12;  // length byte, then up to kTextMax bytes
inline constexpr size_t kTextMax = 24;

// Slots 0 to 4 hold the shot's header; the figures on the screen follow from slot 5.
inline constexpr size_t kHeaderSlot = 0, kServerSlot = 1, kLocalSlot = 2, kMapSlot = 3, kOwnSlot = 4;
inline constexpr size_t kFirstFigureSlot = 5;
// The random term r of a file lies in 0..kRandomRange-1.
inline constexpr uint32_t kRandomRange = 30;
// The language number of slot 0: the player reads simplified or traditional characters.
inline constexpr uint32_t kLanguageSimplified = 202, kLanguageTraditional = 193;
// Mode numbers of slot 0: a picture of the map, of a battle.
inline constexpr uint32_t kMapMode = 1, kBattleMode = 2;
// NPCs carry their number above this base as their id.
inline constexpr int32_t kNpcIdBase = 100'000'000;

// The masked fields. Each is (value + offset + term) XOR mask in 32 bits, the term
// being nothing, r or r squared.
enum class TField : uint8_t { Random, Mode, MapNo, OwnX, OwnY, Id, ScreenX, ScreenY };
enum class TTerm : uint8_t { None, R, RSquared };
struct TFieldKey {
  uint32_t Offset;
  uint32_t Mask;
  TTerm Term;
};
inline constexpr TFieldKey kFieldKeys[] = {
    {37, 0x5A, TTerm::None},         // r: 8-bit mask
    {4411, 0xC3, TTerm::None},       // mode: 8-bit mask
    {92317, 0x6E1D, TTerm::RSquared},  // map number: 16-bit mask
    {708, 0x95, TTerm::R},           // own x of slot 3: 8-bit mask
    {1233, 0x3C, TTerm::R},          // own y of slot 3: 8-bit mask
    {415926, 0x1A7E5, TTerm::RSquared},  // ids: 17-bit mask
    {55, 0xB6, TTerm::R},            // screen x: 8-bit mask
    {8, 0x71, TTerm::R},             // screen y: 8-bit mask
};

constexpr const TFieldKey& KeyOf(TField f) { return kFieldKeys[static_cast<size_t>(f)]; }
constexpr uint32_t TermOf(TField f, uint32_t r) {
  switch (KeyOf(f).Term) {
    case TTerm::R: return r;
    case TTerm::RSquared: return r * r;
    case TTerm::None: break;
  }
  return 0;
}
constexpr uint32_t Mask(TField f, uint32_t value, uint32_t r) {
  return (value + KeyOf(f).Offset + TermOf(f, r)) ^ KeyOf(f).Mask;
}
constexpr uint32_t Unmask(TField f, uint32_t stored, uint32_t r) {
  return (stored ^ KeyOf(f).Mask) - KeyOf(f).Offset - TermOf(f, r);
}

// A string as stored: its bytes end to start, then cut to the first kTextMax bytes, so
// a longer text keeps its last kTextMax bytes.
inline std::string StoredText(std::string_view text) {
  std::string reversed(text.rbegin(), text.rend());
  if (reversed.size() > kTextMax) reversed.resize(kTextMax);
  return reversed;
}

}  // namespace psf
