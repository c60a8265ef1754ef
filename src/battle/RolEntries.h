#pragma once
// The entries of the prepared battle maps in the "rol" archives, one entry per battle
// map, named by the map's number: the placements ("rol\Rol.mrg"), the opening talk
// ("rol\Tlk.mrg"), the NPC behaviour blocks ("rol\Beh.mrg") and the element scene the
// map is cut from ("rol\Sce.mrg"). The limit records ("rol\Lim.mrg") are the scene
// controller's (Twb_SceneCtrl::LoadFightLimits). Every reader takes whole records
// only and stops at its table's size; what is past them is ignored.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rol {

constexpr size_t kPlacementBytes = 8;
constexpr size_t kPlacements = 250;
constexpr size_t kTalkBytes = 8;
constexpr size_t kTalkLines = 64;
constexpr size_t kBehaviourBytes = 32;
constexpr size_t kBehaviours = 250;
// A short string of 11 bytes (length byte and up to 10 characters), then the layer.
constexpr size_t kSceneBytes = 12;
constexpr size_t kSceneNameMax = 10;
constexpr uint8_t kLayers = 10;

// One placement: the cell (x, y), the object placed (0 ends the list) and its byte.
struct TPlacement {
  uint8_t X = 0, Y = 0;
  uint16_t ObjectId = 0;
  uint8_t Byte = 0;
};

// One line of the opening talk: its speaker (-1 none) and the event text number.
struct TTalkLine {
  int16_t Speaker = 0;
  int32_t Text = 0;
};

using TBehaviour = std::array<uint8_t, kBehaviourBytes>;

struct TSceneRef {
  std::string Name;
  uint8_t Layer = 0;
};

// Whole 8-byte records, at most 250; the record whose object is 0 is the last read.
std::vector<TPlacement> ReadPlacements(std::span<const uint8_t> Entry);
// Whole 8-byte records, at most 64.
std::vector<TTalkLine> ReadTalk(std::span<const uint8_t> Entry);
// Whole 32-byte records, at most 250.
std::vector<TBehaviour> ReadBehaviour(std::span<const uint8_t> Entry);
// The scene's name and layer. False, with Why, for an entry shorter than 12 bytes, a
// name longer than 10 characters or a layer outside 0..9.
bool ReadScene(std::span<const uint8_t> Entry, TSceneRef& Out, std::string& Why);

// The entry named Name of the archive at Path, at most MaxBytes of it and whole
// records of RecordBytes only. False when the archive or the entry is missing.
bool ReadEntry(const std::string& Path, const std::string& Name, size_t RecordBytes, size_t MaxBytes,
               std::vector<uint8_t>& Out);

}  // namespace rol
