// The tile map's objects, archives and tables, and loading a map: the map file, the
// component table, the ground textures and the two masks.
#include "scene/Fep_Draw.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "engine/Folders.h"
#include "engine/Lzss.h"
#include "engine/MrgFile.h"
#include "engine/util/EngineLog.h"
#include "engine/util/LocalMessage.h"
#include "engine/util/Ranges.h"
#include "platform/Bytes.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/Streams.h"
#include "platform/SysUtils.h"
#include "scene/GroundTextures.h"

namespace {

// The component archives in the order a picture is searched ("there is no 9").
const char* const kComArchives[] = {
    "pic\\Fep_Com12.mrg", "pic\\Fep_Com11.mrg", "pic\\Fep_Com10.mrg", "pic\\Fep_Com8.mrg",
    "pic\\Fep_Com7.mrg",  "pic\\Fep_Com6.mrg",  "pic\\Fep_Com5.mrg",  "pic\\Fep_Com4.mrg",
    "pic\\Fep_Com3.mrg",  "pic\\Fep_Com2.mrg",  "pic\\Fep_Com.mrg",
};
// These are positions in kComArchives, counted from 0, so adding or moving an archive in that list
// means changing them too.
constexpr size_t kFepCom = 10;   // "Coast", "Mt1", the farm and tree pictures
constexpr size_t kFepCom4 = 7;   // "Coast2"
constexpr size_t kFepCom5 = 6;   // "Mask3", "MazRoad"

const char* const kFarmPictures[14] = {"DropStone", "farm1", "farm2", "farm3", "farm4", "farm5", "fruit",
                                       "Mayn",      "My",    "Rice",  "Vigitable", "Ma", "KTree", "KSTree"};

// Size of the largest map file the tables can hold: the header, 640 x 480 tiles, four
// full object lists, the spare bytes and the walk mask.
constexpr size_t kMaxMapBytes = 6 + size_t{TFep_Draw::kMaxCols} * TFep_Draw::kMaxRows * 5 +
                                4 * (4 + size_t{TFep_Draw::kListSize} * 12) + 8 + TFep_Draw::kWalkMaskBytes;

// Reads a map file front to back; bytes past its end read as 0 and are counted.
struct TMapReader {
  // Only a reference is kept: the buffer must outlive the reader.
  const std::vector<uint8_t>& Data;
  size_t Pos = 0;
  size_t Missing = 0;
  void Bytes(uint8_t* To, size_t Count) {
    // Pos can already lie past the end, so it is compared before the subtraction, which would
    // otherwise wrap to a huge unsigned count.
    const size_t have = Pos < Data.size() ? std::min(Count, Data.size() - Pos) : 0;
    if (have > 0) std::memcpy(To, Data.data() + Pos, have);
    if (have < Count) std::memset(To + have, 0, Count - have);
    Missing += Count - have;
    // Pos moves by the full count even on a short read. With 10 bytes and Pos 8, a U32 takes 2
    // bytes, adds 2 to Missing and leaves Pos at 12; the next U32 adds 4 more.
    Pos += Count;
  }
  uint32_t U32() {
    uint8_t b[4];
    Bytes(b, 4);
    return LoadU32(b);
  }
  uint16_t U16() {
    uint8_t b[2];
    Bytes(b, 2);
    return static_cast<uint16_t>(b[0] | b[1] << 8);
  }
  uint8_t U8() {
    uint8_t b;
    Bytes(&b, 1);
    return b;
  }
};

// Searching backwards from position 0 can only match at the very start, so the rest of the string
// is not scanned.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The map ids read as another map.
std::string MapAlias(const std::string& Id) {
  if (Id == "9853" || Id == "9854" || Id == "9855" || Id == "9856") return "9120";
  if (Id == "9140" || Id == "9141") return "9122";
  if (Id == "6457") return "1000";
  if (Id == "8201") return "9501";
  if (Id == "9302") return "9103";
  if (Id == "9301") return "9104";
  if (StartsWith(Id, "95")) return "9501";
  return Id;
}

}  // namespace

TFep_CahPic::TFep_CahPic() {
  for (Twb_PlainPic& p : Pics) {
    p.SetSize(48, 48);
    std::memset(p.Pixels, 0, 48 * 48 * sizeof(uint16_t));
  }
}

TFep_Draw::TFep_Draw()
    : FSeaMask(kSeaMaskBytes, 0),
      FLayers(static_cast<size_t>(kMaxCols) * kColumnBytes, 0),
      FComs(kComCount),
      FWalkMask(kWalkMaskBytes, 0) {
  for (auto& list : FObjects) list.resize(kListSize);
  FRing.SetSize(kRingCols, kRingRows);
  FRingPics.reserve(kRingCols * kRingRows);
  for (int x = 0; x < kRingCols; ++x)
    for (int y = 0; y < kRingRows; ++y) {
      // FRingPics owns the cells and the ring is handed bare pointers. Each cell is its own heap
      // object, so its address stays valid as the vector fills.
      FRingPics.push_back(std::make_unique<TFep_CahPic>());
      FRing.SetPic(x, y, FRingPics.back().get());
    }
  FScratch.SetSize(48, 48);
  std::memset(FScratch.Pixels, 0, 48 * 48 * sizeof(uint16_t));
  FScratch.SetKeyFlags(1);
  FScratch.SetKeyColor(0);
  FMountainPic = std::make_unique<Twb_Mem8bit>();
  // Stays an empty picture until LoadMap chooses between the two coast atlases.
  FCoastPic = std::make_unique<Twb_Mem8bit>();
  // Has to run before the picture loads below, which index FComArchives and read the default
  // texture archive.
  OpenArchives();
  FMaskPic = LoadAtlas(*FComArchives[kFepCom5], "Mask3", 0xFFFF);
  FMountainPic = LoadAtlas(*FComArchives[kFepCom], "Mt1", 0);
  LoadFarmPictures();
  // Until a map is loaded only the default texture exists, for ground code 0.
  FTextureSlot.fill(-1);
  FTextureSlot[0] = 0;
  FTextureSlot[kTextureCount] = 1;
  FTextures.push_back(DecodeTexture(FDefaultTextureArchive.get(), FDefaultTextureArchive->IndexOf("Dirt1"), "Dirt1"));
  FPhase = 0;
  for (auto& slot : FPicCache) {
    slot.Com = -1;
    slot.Pic = std::make_unique<Twb_Mem8bit>();
    slot.Pic->SetKeyFlags(1);
  }
  ResetView();
  LoadComponentTable();
  FFightGround = 10000;
  FWorkMode = false;
  FHoverEntry = 0;
  InitRescuePoints();
  OpenSeaArchives();
}

TFep_Draw::~TFep_Draw() = default;

void TFep_Draw::OpenArchives() {
  for (const char* name : kComArchives) FComArchives.push_back(std::make_unique<Twb_MrgFile>(name));
  // FindEntry takes the first archive that holds a name, so a map present in both MapMrg15 and
  // MapMrg5 is read from MapMrg15.
  for (int n = 15; n >= 5; --n)
    FMapArchives.push_back(std::make_unique<Twb_MrgFile>("pic\\MapMrg" + IntToStr(n) + ".mrg"));
  FTextureArchives.push_back(std::make_unique<Twb_MrgFile>("pic\\Fep_J5.mrg"));
  FTextureArchives.push_back(std::make_unique<Twb_MrgFile>("pic\\Fep_J4.mrg"));
  FDefaultTextureArchive = std::make_unique<Twb_MrgFile>("pic\\Fep_J.mrg");
  FSpareTextureArchives.push_back(std::make_unique<Twb_MrgFile>("pic\\Fep_J2.mrg"));
  FSpareTextureArchives.push_back(std::make_unique<Twb_MrgFile>("pic\\Fep_J3.mrg"));
  FWorkArchive = std::make_unique<Twb_MrgFile>("pic\\workpic2.mrg");
}

void TFep_Draw::OpenSeaArchives() {
  FSeaArchive = std::make_unique<Twb_MrgFile>("dat\\SeaBK.mrg");
  FSeaArchive1 = std::make_unique<Twb_MrgFile>("dat\\SeaBK1.mrg");
}

std::unique_ptr<Twb_Mem8bit> TFep_Draw::LoadAtlas(Twb_MrgFile& Archive, const std::string& Name, uint16_t Key) {
  auto pic = std::make_unique<Twb_Mem8bit>();
  // A missing entry is logged but still yields a keyed, empty picture, so callers always get an
  // object and never null.
  const int entry = Archive.IndexOf(Name);
  if (entry < 0)
    EngineLogError("tile map picture " + Name + " not in " + ShownPath(Archive.FileName()));
  else
    pic->LoadFromMrg(Archive, entry);
  pic->SetKeyFlags(1);
  pic->SetKeyColor(Key);
  return pic;
}

void TFep_Draw::LoadFarmPictures() {
  Twb_MrgFile& com = *FComArchives[kFepCom];
  const auto load = [](Twb_Mem8bit& pic, Twb_MrgFile& archive, const std::string& name) {
    pic.SetKeyFlags(1);
    const int entry = archive.IndexOf(name);
    if (entry < 0)
      EngineLogError("work picture " + name + " not in " + ShownPath(archive.FileName()));
    else
      pic.LoadFromMrg(archive, entry);
  };
  for (size_t i = 0; i < std::size(kFarmPictures); ++i) load(FFarmPics[i], com, kFarmPictures[i]);
  // Slots 14 to 17 have no picture of their own and only get the key flag.
  for (int i = 14; i < kFarmSlots; ++i) FFarmPics[i].SetKeyFlags(1);
  int slot = 0;
  for (int n : {44218, 44219, 44220, 44221, 55001, 55002, 55003}) load(FCropPics[slot++], *FWorkArchive, IntToStr(n));
  // The seven pictures above fill slots 0 to 6, these 21 fill slots 7 to 27 (55040 lands in 19),
  // and the last slot, 28, stays without a picture. A longer list needs a larger kCropSlots.
  for (int n = 55028; n <= 55048; ++n) load(FCropPics[slot++], *FWorkArchive, IntToStr(n));
  FCropPics[slot].SetKeyFlags(1);
}

int32_t TFep_Draw::ComponentSlot(int64_t Number) {
  // The number ranges are folded into 3600 slots and their targets overlap: 500 and 1000 both give
  // slot 500. The record read last keeps the slot, and its Number tells which component that is.
  // The highest results are 3589 for 5839 and 3599 for 9999, so every slot returned fits FComs.
  if (Number >= 0 && Number <= 999) return static_cast<int32_t>(Number);
  if (Number >= 1000 && Number <= 1999) return static_cast<int32_t>(Number - 500);
  if (Number >= 2000 && Number <= 2199) return static_cast<int32_t>(Number - 1300);
  if (Number >= 2200 && Number <= 2399) return static_cast<int32_t>(Number - 1450);
  if (Number >= 2400 && Number <= 2599) return static_cast<int32_t>(Number - 1600);
  if (Number >= 2600 && Number <= 2999) return static_cast<int32_t>(Number - 1750);
  if (Number >= 3000 && Number <= 3199) return static_cast<int32_t>(Number - 2100);
  if (Number >= 3200 && Number <= 5839) return static_cast<int32_t>(Number - 2250);
  if (Number >= 9990 && Number <= 9999) return static_cast<int32_t>(Number - 6400);
  return -1;
}

void TFep_Draw::LoadComponentTable() {
  const std::string indexName = wb_DataFolder + "pic\\Comt2.Pos";
  const std::string pakName = wb_DataFolder + "Pic\\S02.pak";
  std::string index;
  if (!ReadWholeFile(indexName, index)) {
    EngineLogError("component index " + ShownPath(indexName) + " cannot be read: no map components");
    return;
  }
  std::unique_ptr<TFileStream> pak;
  try {
    pak = std::make_unique<TFileStream>(pakName, fmOpenRead);
  } catch (const std::exception&) {
    EngineLogError("component table " + ShownPath(pakName) + " cannot be opened: no map components");
    return;
  }
  const int64_t pakSize = pak->Size();
  constexpr int64_t kHead = 124;
  size_t refused = 0;
  int64_t firstRefused = 0;
  // The index is a row of 8-byte records, the component number and then its offset in the table. A
  // trailing piece shorter than 8 bytes is ignored.
  for (size_t at = 0; at + 8 <= index.size(); at += 8) {
    const auto* rec = reinterpret_cast<const uint8_t*>(index.data() + at);
    const int32_t number = static_cast<int32_t>(LoadU32(rec));
    // Read as signed, so an offset with its top bit set turns negative and is refused below.
    const int64_t offset = static_cast<int32_t>(LoadU32(rec + 4));
    const int32_t slot = ComponentSlot(number);
    if (slot < 0) continue;
    uint8_t h[kHead];
    // A record pointing outside the table (or whose header runs past its end) would
    // define a component from bytes that are not one.
    if (offset < 0 || offset > pakSize - kHead || pak->Seek(offset, soBeginning) != offset ||
        pak->Read(h, kHead) != kHead) {
      // Refusals are only counted here, with the first offset remembered, so a damaged table
      // yields one log line instead of one per record.
      if (refused++ == 0) firstRefused = offset;
      continue;
    }
    TFep_Com& c = FComs[static_cast<size_t>(slot)];
    // The name is a length byte followed by its characters. The cap of 99 keeps it in bytes 1 to
    // 99, clear of the fields that start at 104.
    const size_t length = std::min<size_t>(h[0], 99);
    const std::string file(reinterpret_cast<const char*>(h + 1), length);
    const size_t dot = file.find('.');
    // The extension is dropped: "Tree12.bmp" gives "Tree12". A file name without a dot leaves the
    // component with an empty name.
    c.Name = dot == std::string::npos ? std::string() : file.substr(0, std::min<size_t>(dot, 20));
    c.Number = number;
    // Sizes and hot spot are unsigned 16-bit values, low byte first: bytes 44 and 1 make 300.
    c.Width = h[104] | h[105] << 8;
    c.Height = h[106] | h[107] << 8;
    c.HotX = h[108] | h[109] << 8;
    c.HotY = h[110] | h[111] << 8;
    c.ByteA = h[112];
    // The cast to a signed byte turns a stored 255 into -1, the mark of a still picture.
    c.FrameCount = static_cast<int8_t>(h[114]);
    c.SpeedAdjust = static_cast<int8_t>(h[116]);
    c.ByteD = h[118];
    c.Value = LoadU32(h + 119);
    c.Source = TRect{0, 0, c.Width, c.Height};
  }
  if (refused > 0)
    EngineLogError(Format("component table %s: %zu records refused, the first at offset %lld past its %lld bytes",
                          ShownPath(pakName).c_str(), refused, static_cast<long long>(firstRefused),
                          static_cast<long long>(pakSize)));
}

// ---- Walk and sea masks ----

bool TFep_Draw::IsBlocked(int32_t Cx, int32_t Cy) const {
  // A tile is three cells wide and high. On an empty 0 x 0 map this test blocks every cell,
  // whatever the mask holds.
  if (Cx < 0 || Cy < 0 || Cx >= FWidth * 3 || Cy >= FHeight * 3) return true;
  // A map is never larger than the mask; this holds when FWidth was set by hand.
  if (Cx / 8 >= kMaskColumns || Cy >= kMaskRows) return true;
  // Cell (17, 5) is byte 2 x 1441 + 5 = 2887, bit 0x80 >> 1 = 0x40.
  return (FWalkMask[static_cast<size_t>(Cx / 8) * kMaskRows + static_cast<size_t>(Cy)] & (0x80 >> (Cx % 8))) != 0;
}

void TFep_Draw::SetBlocked(int32_t X, int32_t Y, bool Blocked) {
  // Division rounds toward zero, so pixels -15 to -1 fall into cell 0, while -16 would give cell
  // -1 and an index before the mask.
  if (X < -15 || Y < -15) return;
  const int32_t cx = X / 16;
  const int32_t cy = Y / 16;
  if (cx >= FWidth * 3 || cy >= FHeight * 3 || cx / 8 >= kMaskColumns || cy >= kMaskRows) return;
  uint8_t& b = FWalkMask[static_cast<size_t>(cx / 8) * kMaskRows + static_cast<size_t>(cy)];
  const auto bit = static_cast<uint8_t>(0x80 >> (cx % 8));
  b = static_cast<uint8_t>(Blocked ? b | bit : b & ~bit);
}

void TFep_Draw::SetShipBlocked(int32_t Tx, int32_t Ty, bool Blocked) {
  if (Tx < 0 || Ty < 0 || Tx >= FWidth * 3 || Ty >= FHeight * 3 || Tx >= kMaxCols || Ty >= kMaxRows) return;
  // Tile (10, 4) is byte 1 x 480 + 4 = 484, bit 1 << 2 = 4.
  uint8_t& b = FSeaMask[static_cast<size_t>(Tx / 8) * kMaxRows + static_cast<size_t>(Ty)];
  const auto bit = static_cast<uint8_t>(1 << (Tx % 8));
  b = static_cast<uint8_t>(Blocked ? b | bit : b & ~bit);
}

bool TFep_Draw::IsSea(int32_t X, int32_t Y) const {
  const int32_t tc = X / 48;
  const int32_t tr = Y / 48;
  // Division toward zero decides the edge: X from -47 to -1 is still column 0, and column -8, the
  // first one caught here, begins at X = -384. Negative rows must leave here too, since the row
  // indexes the mask below.
  if (tc / 8 < 0 || tr < 0) return true;
  // The mask covers the 640 x 480 tiles and nothing beyond.
  if (tr >= kMaxRows || tc >= kMaxCols) return false;
  // Columns -7 to -1 divide to byte column 0 but leave a negative remainder, which is no valid
  // shift count, so the row's whole first byte is tested instead.
  if (tc < 0) return FSeaMask[static_cast<size_t>(tr)] != 0;
  return (FSeaMask[static_cast<size_t>(tc / 8) * kMaxRows + static_cast<size_t>(tr)] & (1 << (tc % 8))) != 0;
}

void TFep_Draw::LoadSeaMask(const std::string& Id) {
  // Cleared first, so that a map without an entry has no sea and a short entry leaves zeros rather
  // than bits of the previous map.
  std::fill(FSeaMask.begin(), FSeaMask.end(), uint8_t{0});
  // SeaBK1 is asked first; SeaBK serves only the ids it lacks.
  Twb_MrgFile* archive = FSeaArchive1.get();
  int entry = archive->IndexOf(Id);
  if (entry < 0) {
    archive = FSeaArchive.get();
    entry = archive->IndexOf(Id);
  }
  if (entry < 0) return;  // a map without sea
  const int size = archive->GetSize(entry);
  if (size != kSeaMaskBytes)
    EngineLogError(Format("sea mask %s of %s has %d bytes, not %d", Id.c_str(), ShownPath(archive->FileName()).c_str(),
                          size, kSeaMaskBytes));
  // An entry of the wrong size is logged but still used: a longer one is cut to the mask, a
  // shorter one fills only the front.
  archive->ReadAt(entry, FSeaMask.data(), std::min(size, kSeaMaskBytes), 0);
}

void TFep_Draw::LoadFixedSeaMask() {
  std::fill(FSeaMask.begin(), FSeaMask.end(), uint8_t{0});
  const std::string name = wb_DataFolder + "dat\\9857.sbk";
  std::string bytes;
  if (!ReadWholeFile(name, bytes)) {
    EngineLogError("sea mask " + ShownPath(name) + " cannot be read");
  } else {
    if (bytes.size() != static_cast<size_t>(kSeaMaskBytes))
      EngineLogError(Format("sea mask %s has %zu bytes, not %d", ShownPath(name).c_str(), bytes.size(), kSeaMaskBytes));
    std::memcpy(FSeaMask.data(), bytes.data(), std::min(bytes.size(), FSeaMask.size()));
  }
  // The harbour's own tiles are land, whatever the file says.
  FSeaMask[8736] = 0;
  // Bytes are counted 480 to a byte column: 8736 = 18 x 480 + 96 is row 96 of tile columns 144 to
  // 151, and 9216 to 9219 are rows 96 to 99 of columns 152 to 159. This runs after the copy, which
  // would otherwise overwrite it.
  std::fill_n(FSeaMask.begin() + 9216, 4, uint8_t{0});
}

// ---- Loading a map ----

void TFep_Draw::LoadMap(const std::string& RequestedId) {
  std::string id = RequestedId == "9115" ? std::string("9114") : RequestedId;
  LoadSeaMask(id);
  if (id == "9857") LoadFixedSeaMask();
  // Applied only after the sea mask is loaded, so 9853 shows map 9120 but keeps the sea mask
  // stored under 9853. The tests below see the replaced id.
  id = MapAlias(id);
  const int number = StrToIntDef(id, -1);

  const bool coast2 = StartsWith(id, "98") || Within(number, 9119, 9120) || Within(number, 9220, 9223) ||
                      Within(number, 9136, 9137) || Within(number, 9314, 9316);
  // Must be set before LoadGroundTextures, which picks the water pictures by it.
  FTimedPhase = coast2;
  FCoastPic = coast2 ? LoadAtlas(*FComArchives[kFepCom4], "Coast2", 0) : LoadAtlas(*FComArchives[kFepCom], "Coast", 0);

  // Only the first four characters count, so a longer id such as "91301" is treated like 9130.
  // Text that is no number gives -1 and matches none of the ranges.
  const int first4 = StrToIntDef(id.substr(0, 4), -1);
  FFlowMode = Within(first4, 9130, 9134) || first4 == 9306 || first4 == 9311 || first4 == 9312 || first4 == 9313;
  FMountainPic =
      FFlowMode ? LoadAtlas(*FComArchives[kFepCom5], "MazRoad", 0) : LoadAtlas(*FComArchives[kFepCom], "Mt1", 0);

  // A refusal can come before anything was replaced or halfway through the object lists. Clearing
  // removes either the previous map or the half-read one.
  if (!ReadMapFile(id)) {
    ClearMap();
    ResetView();
  }
  LoadGroundTextures();
  FRing.ResetAll(FViewCol - 1, FViewRow - 1);

  if (id == "2000") {
    // Opens single cells on top of the map file's mask, so it has to follow the load: pixel (8501,
    // 5572) is cell (531, 348). After a failed load the map is 0 x 0 and the call does nothing.
    SetBlocked(8501, 5572, false);
    SetBlocked(8836, 5751, false);
  } else if (id == "1000") {
    SetBlocked(9624, 2011, false);
    SetBlocked(9305, 2200, false);
  }
}

void TFep_Draw::ClearMap() {
  std::fill(FLayers.begin(), FLayers.end(), uint8_t{0});
  std::fill(FWalkMask.begin(), FWalkMask.end(), uint8_t{0});
  // The entries themselves stay in FObjects; a count of 0 is what puts them out of use.
  FObjectCount.fill(0);
  // A zero size is what makes IsBlocked answer true everywhere, since the cleared mask alone would
  // mean free ground.
  FWidth = FHeight = 0;
}

Twb_MrgFile* TFep_Draw::FindEntry(const std::vector<std::unique_ptr<Twb_MrgFile>>& Archives, const std::string& Name,
                                   int& Entry) {
  for (const auto& a : Archives) {
    Entry = a->IndexOf(Name);
    if (Entry >= 0) return a.get();
  }
  Entry = -1;
  return nullptr;
}

bool TFep_Draw::ReadMapFile(const std::string& Id) {
  int entry = -1;
  Twb_MrgFile* archive = FindEntry(FMapArchives, Id, entry);
  if (!archive) {
    EngineLogError("map " + Id + " is in no map archive: an empty map");
    return false;
  }
  const int size = archive->GetSize(entry);
  // A negative size becomes an empty buffer instead of a huge unsigned length.
  std::vector<uint8_t> packed(static_cast<size_t>(std::max(size, 0)));
  if (size > 0 && archive->ReadEntry(entry, packed.data()) != size) {
    EngineLogError("map " + Id + " cannot be read from " + ShownPath(archive->FileName()) + ": an empty map");
    return false;
  }
  const uint32_t length = LzssUnpackedSize(packed.data(), packed.size());
  // The length comes from the packed data, so it is checked before it sizes the buffer. The limit
  // works out at 2,056,111 bytes.
  if (length == 0 || length > kMaxMapBytes) {
    EngineLogError(Format("map %s of %s refused: it unpacks to %u bytes (a map has 1 to %zu)", Id.c_str(),
                          ShownPath(archive->FileName()).c_str(), length, kMaxMapBytes));
    return false;
  }
  // What the block does not code stays 0.
  std::vector<uint8_t> data(length, 0);
  const size_t produced = LzssDecode(packed.size(), packed.data(), data.data(), data.size());
  // A short result is reported but still parsed; only the checks in ParseMap can refuse it now.
  if (produced != length) {
    EngineLogError(Format("map %s unpacks to %zu of its %u bytes; the rest reads as 0", Id.c_str(), produced, length));
    ShowLocalMessage("express error");
  }
  return ParseMap(Id, data);
}

bool TFep_Draw::ParseMap(const std::string& Id, const std::vector<uint8_t>& Data) {
  std::fill(FLayers.begin(), FLayers.end(), uint8_t{0});
  TMapReader in{Data};
  const int32_t w = in.U16();
  const int32_t h = in.U16();
  if (w > kMaxCols || h > kMaxRows) {
    EngineLogError(Format("map %s refused: %d x %d tiles, more than %d x %d", Id.c_str(), w, h, kMaxCols, kMaxRows));
    return false;
  }
  FWidth = w;
  FHeight = h;
  // Has to stand between the new size and the reads below: it sets both scroll speeds to 1 and
  // zeroes the layers of FWidth x FHeight tiles, so a later call would wipe what was just read.
  ResetView();
  // Speeds are stored with 128 added: 130 means 2, 128 means standing still, 127 means -1.
  FScrollSpeedX = in.U8() - 128;
  FScrollSpeedY = in.U8() - 128;
  // The file packs columns of h x 5 bytes, while memory keeps a fixed stride of 2400. With h =
  // 100, column 1 is read from 500 bytes into the tile data and stored at byte 2400.
  for (int32_t c = 0; c < w; ++c) in.Bytes(FLayers.data() + static_cast<size_t>(c) * kColumnBytes, static_cast<size_t>(h) * 5);
  for (size_t list = 0; list < FObjects.size(); ++list) {
    const uint32_t n = in.U32();
    // Each list has exactly kListSize entries allocated, so the count is checked before the loop
    // writes by index. What was read up to here stays in place until LoadMap clears it.
    if (n > static_cast<uint32_t>(kListSize)) {
      EngineLogError(Format("map %s refused: object list %zu has %u entries, more than %d", Id.c_str(), list + 1, n,
                            kListSize));
      return false;
    }
    for (uint32_t i = 0; i < n; ++i) {
      TFep_MapObject& o = FObjects[list][i];
      o.Com = in.U32();
      o.Col = static_cast<int32_t>(in.U32());
      o.Row = static_cast<int32_t>(in.U32());
    }
    FObjectCount[list] = static_cast<int32_t>(n);
  }
  uint8_t spare[8];
  // Read only to move past these bytes to the walk mask; the values are not used.
  in.Bytes(spare, sizeof spare);
  // The file holds the mask at full size whatever the map's own size. Reading replaces every byte,
  // so no clearing is needed before; bytes missing at the end become free cells.
  in.Bytes(FWalkMask.data(), FWalkMask.size());
  if (in.Missing > 0)
    EngineLogError(Format("map %s is %zu bytes short of its layout; they read as 0", Id.c_str(), in.Missing));
  return true;
}

void TFep_Draw::FreeGroundTextures() {
  FTextures.clear();
  FTextureSlot.fill(-1);
  FTextureSlot[kTextureCount] = 0;
}

void TFep_Draw::LoadGroundTextures() {
  std::array<bool, kTextureCount> used{};
  // Layer 0 of each tile is its ground code. All codes AnimatedGroundCodes returns for it are
  // marked, not just the stored one, so their textures are loaded too.
  for (int32_t c = 0; c < FWidth; ++c)
    for (int32_t r = 0; r < FHeight; ++r)
      for (int32_t code : AnimatedGroundCodes(FLayers[static_cast<size_t>(c) * kColumnBytes + static_cast<size_t>(r) * 5])) {
        const TGroundTexture* g = FindGroundTexture(code);
        if (g) used[static_cast<size_t>(g->Texture)] = true;
      }
  FTextureSlot.fill(-1);
  // Used textures are numbered without gaps: if only 2, 5 and 18 occur, they get slots 0, 1 and 2,
  // and entry 35 becomes 3, the place of the default picture. An empty map loads the default
  // alone.
  int32_t n = 0;
  for (int32_t t = 0; t < kTextureCount; ++t)
    if (used[static_cast<size_t>(t)]) FTextureSlot[static_cast<size_t>(t)] = n++;
  FTextureSlot[kTextureCount] = n;
  // The old pictures are released before the new ones are decoded, so two sets are never held at
  // once; one picture takes 480 x 384 x 2 = 368,640 bytes.
  FTextures.clear();
  FTextures.resize(static_cast<size_t>(n) + 1);
  for (int32_t t = 0; t < kTextureCount; ++t) {
    if (!used[static_cast<size_t>(t)]) continue;
    // On the timed-phase maps the number after the first five letters goes up by 6: "water2"
    // becomes "water8". A name without a number there counts as 1 and becomes "water7".
    std::string name = GroundTextureName(t);
    // The maps of the second coast have their own, darker water.
    if (FTimedPhase && ((t >= 18 && t <= 20) || (t >= 23 && t <= 25)))
      name = "water" + IntToStr(StrToIntDef(name.substr(5), 1) + 6);
    int entry = -1;
    Twb_MrgFile* archive = FindEntry(FTextureArchives, name, entry);
    if (!archive) {
      EngineLogError("ground texture " + name + " is in no texture archive");
      ShowLocalMessage(name + "缺图");
    }
    // With no archive found, DecodeTexture gets null and returns a blank picture, so the slot is
    // still filled.
    FTextures[static_cast<size_t>(FTextureSlot[static_cast<size_t>(t)])] = DecodeTexture(archive, entry, name);
  }
  FTextures[static_cast<size_t>(n)] =
      DecodeTexture(FDefaultTextureArchive.get(), FDefaultTextureArchive->IndexOf("Dirt1"), "Dirt1");
}

std::unique_ptr<Twb_PlainPic> TFep_Draw::DecodeTexture(Twb_MrgFile* Archive, int Entry, const std::string& Name) {
  auto pic = std::make_unique<Twb_PlainPic>();
  pic->SetSize(kTextureWidth, kTextureHeight);
  const size_t count = static_cast<size_t>(kTextureWidth) * kTextureHeight;
  std::span<uint16_t> pixels(pic->Pixels, count);
  bool decoded = false;
  // A null archive passes both branches silently, because the caller has already logged the
  // missing texture.
  if (Archive && Entry < 0) {
    EngineLogError("ground texture " + Name + " not in " + ShownPath(Archive->FileName()));
  } else if (Archive) {
    // The entry must be opened first, since the decoder then works on the opened one; && skips
    // decoding when that fails.
    decoded = FJpeg.Open(Entry, *Archive) &&
              FJpeg.DecodeToRGB565(TRect{0, 0, kTextureWidth, kTextureHeight}, pixels, kTextureWidth);
    if (!decoded)
      EngineLogError(Format("ground texture %s of %s does not decode as %d x %d: left blank", Name.c_str(),
                            ShownPath(Archive->FileName()).c_str(), kTextureWidth, kTextureHeight));
  }
  // Also clears whatever a decode that failed partway may have left in the picture.
  if (!decoded) std::memset(pic->Pixels, 0, count * sizeof(uint16_t));
  return pic;
}

void TFep_Draw::ResetView() {
  FCullCols = (FViewWidth - FSubX) / 48 + 2;
  FCullRows = (FViewHeight - FSubY) / 48 + 2;
  FLastViewCol = FLastViewRow = -1;
  FFrameCounter = 0;
  FSubX = FSubY = -16;
  FScrollSpeedX = FScrollSpeedY = 1;
  // Erases the layer bytes of the whole current map, so this may run on a map only before its
  // tiles are read or when it is being discarded.
  for (int32_t c = 0; c < FWidth; ++c)
    std::fill_n(FLayers.begin() + static_cast<ptrdiff_t>(c) * kColumnBytes, static_cast<size_t>(FHeight) * 5, uint8_t{0});
  // Random starting values from 0 to 7 keep copies of one component from animating in step.
  for (uint8_t& b : FAnimTable) b = static_cast<uint8_t>(Random(8));
}

uint8_t TFep_Draw::Layer(int32_t c, int32_t r, int32_t k) const {
  // The limits are those of the 640 x 480 grid, not of the loaded map. Tiles past the map's own
  // size read 0 because ParseMap clears the whole array first.
  if (c < 0 || c >= kMaxCols || r < 0 || r >= kMaxRows || k < 0 || k >= kLayerBytes) return 0;
  return FLayers[static_cast<size_t>(c) * kColumnBytes + static_cast<size_t>(r) * kLayerBytes + static_cast<size_t>(k)];
}

void TFep_Draw::SetLayer(int32_t c, int32_t r, int32_t k, uint8_t v) {
  if (c < 0 || c >= kMaxCols || r < 0 || r >= kMaxRows || k < 0 || k >= kLayerBytes) return;
  // Tile (2, 3), layer 4 is byte 2 x 2400 + 3 x 5 + 4 = 4819.
  FLayers[static_cast<size_t>(c) * kColumnBytes + static_cast<size_t>(r) * kLayerBytes + static_cast<size_t>(k)] = v;
}
