#pragma once
// The martial-arts manager: the client's one store of martial-art data, created once
// by the first display start. So far it holds the art name table and answers the
// names of the standard arts and their moves.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#pragma pack(push, 1)
// One record of the art name table, as the file holds it.
struct TKFNameRec {
  int32_t Id;         // standard art id (4 digits)
  uint8_t Name[31];   // length byte + 30 GBK bytes
};
#pragma pack(pop)
static_assert(sizeof(TKFNameRec) == 35);

class TSC_KFManager {
 public:
  // Loads the tables below the engine's data folder.
  TSC_KFManager();

  // Reads the art name table from File (client-style name). A missing file leaves
  // the table empty without a word; a file shorter than its count keeps the whole
  // records it holds and says so in the error log.
  void LoadArtNames(const std::string& File);

  // The name of a standard art (4 digits) or of one of its moves (6 digits: the art
  // is the code / 100); empty when the table has no such art. The special moves of
  // arts 5500 .. 5529 and the self-made arts (5 and 7 digits) have no names here yet.
  std::string GetArtName(int32_t Id, int32_t FighterSlot) const;

  // The self-made arts in use: an art id above 10000 and its four step bytes (a step
  // above 80 is a large one). The server's messages fill them.
  struct TSelfMadeArt {
    uint16_t Id = 0;
    std::array<uint8_t, 4> Steps{};
  };
  std::vector<TSelfMadeArt> SelfMadeArts;

  // ---- Master and apprentice training, as the server's lists fill them ----
  static constexpr int kTrainEntries = 65;
  struct TTrainEntry {
    uint16_t Art = 0;
    uint16_t Level = 0;
    std::string Name;  // at most 18 bytes
  };
  // What the master offers (learn mode) or what an apprentice knows (detail view).
  std::array<TTrainEntry, kTrainEntries> FTrainList{};
  int32_t FTrainCount = 0;
  // The teaching window's list: the art's name in both of its name fields.
  struct TTeachEntry {
    uint16_t Art = 0;
    uint16_t Level = 0;
    std::string Name, Name2;
  };
  std::array<TTeachEntry, kTrainEntries> FTeachList{};
  int32_t FTeachCount = 0;
  std::string FTeachText;  // at most 100 bytes
  uint8_t FTeachDataReady = 0;
  // The conditions a master set for learning an art: the art and 26 values.
  struct TLearnRestriction {
    uint16_t Art = 0;
    std::array<int32_t, 26> Values{};
  };
  std::array<TLearnRestriction, 16> FLearnRestrictions{};
  // The arts a master keeps back, with the value the server gives each.
  struct TRestrictedArt {
    uint16_t Art = 0;
    uint8_t Value = 0;
  };
  std::array<TRestrictedArt, 16> FRestrictedArts{};
  // Empties the training list (used count included).
  void ClearTrainList();
  // The value of the art among the restricted arts, 0 when it is not listed.
  uint8_t RestrictedValue(uint16_t Art) const;

  // ---- Self-made arts, as the server lists them ----
  static constexpr size_t kSelfMadeRecordSize = 24;
  static constexpr int32_t kSelfMadePage = 2700;
  // One record as it arrives: u16 id, kind (grade - 1), a byte, picture number, three
  // effect picks, a byte, then the name (length byte and up to 14 bytes).
  using TSelfMadeRecord = std::array<uint8_t, kSelfMadeRecordSize>;
  std::vector<TSelfMadeRecord> FSelfMadeRecords;
  // The move-effect levels: character, art and level; a byte counts them.
  struct TArtLevel {
    int32_t CharId = 0;
    uint16_t Art = 0;
    uint16_t Level = 0;
  };
  static constexpr size_t kArtLevelLimit = 255;
  std::vector<TArtLevel> FArtLevels;

  // The name table: NameCount records and one zero record after them.
  std::vector<TKFNameRec> Names{TKFNameRec{}};
  uint16_t NameCount = 0;
};

extern TSC_KFManager* wb_KFManager;
