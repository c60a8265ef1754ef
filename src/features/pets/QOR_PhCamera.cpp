/*
 * Fills one fixed-size buffer with numbered slots and writes it beside a screenshot in a single
 * call. WriteSideFile decides from the scene kind and the mode whether the figures come from the
 * fight's unit list, from CollectFigures, or whether the file stays empty. One random number is
 * drawn per file; it goes into the masks of the numeric fields and is stored in the header slot
 * itself. The helpers do no range checks, so the limits on figures and units are what keep the
 * slot numbers inside the buffer.
 */
#include "features/pets/QOR_PhCamera.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>

#include "battle/DZ_Fight.h"
#include "engine/util/FileLog.h"
#include "engine/util/StrUtils.h"
#include "features/pets/PsfLayout.h"
#include "net/Commute.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Streams.h"
#include "scene/MapCtrl.h"
#include "text/ChineseType.h"
#include "text/LocaleText.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/SceneState.h"

namespace {

using TPsfBuffer = std::array<uint8_t, psf::kFileSize>;

// Stores the value low byte first, whatever the byte order of the machine: 0x01020304 at Index 2
// puts 04 03 02 01 into bytes 8 to 11 of the slot.
void PsfPutNumber(TPsfBuffer& b, size_t Slot, size_t Index, uint32_t Value) {
  uint8_t* p = b.data() + Slot * psf::kSlotSize + Index * 4;
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(Value >> (8 * i));
}

// One length byte comes first and the stored form of the text follows without a terminator, so
// StoredText must return at most 255 bytes that also fit the rest of the slot.
void PsfPutText(TPsfBuffer& b, size_t Slot, std::string_view Text) {
  const std::string stored = psf::StoredText(Text);
  uint8_t* p = b.data() + Slot * psf::kSlotSize + psf::kTextAt;
  p[0] = static_cast<uint8_t>(stored.size());
  std::copy(stored.begin(), stored.end(), p + 1);
}

// A figure slot: the id and the screen place masked, the name reversed.
void PsfPutFigure(TPsfBuffer& b, size_t Slot, uint32_t R, int32_t Id, int32_t X, int32_t Y, std::string_view Name) {
  PsfPutNumber(b, Slot, 0, psf::Mask(psf::TField::Id, static_cast<uint32_t>(Id), R));
  PsfPutNumber(b, Slot, 1, psf::Mask(psf::TField::ScreenX, static_cast<uint32_t>(X), R));
  PsfPutNumber(b, Slot, 2, psf::Mask(psf::TField::ScreenY, static_cast<uint32_t>(Y), R));
  PsfPutText(b, Slot, Name);
}

// The limit counts bytes, not characters.
std::string PsfFirstBytes(std::string Text) {
  if (Text.size() > psf::kTextMax) Text.resize(psf::kTextMax);
  return Text;
}

// Null data with size 0 is valid here and produces the empty file of a scene without figures.
bool PsfWrite(const std::string& Name, const uint8_t* Data, size_t Size) {
  if (WriteWholeFile(Name, std::string_view(reinterpret_cast<const char*>(Data), Size))) return true;
  WriteErrorLog("screenshot side file " + Name + " not written");
  return false;
}

}  // namespace

int32_t QOR_PhCamera::CollectFigures(std::vector<TFigure>& Entries, int32_t Capacity) const {
  Entries.clear();
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (!own) return 0;
  // WriteSideFile asks for 255, so 250 is the limit that applies there; characters and NPCs share
  // it.
  const int32_t limit = std::min(Capacity, kMapFigureLimit);
  const int32_t ox = own->FX, oy = own->FY;
  // The region is 800 by 600 around the own figure with the far edges left out: with the own X at
  // 1000, 600 to 1399 pass and 1400 does not. It is tested in map points; the view origin is
  // subtracted when an entry is stored.
  const auto inRegion = [&](int32_t x, int32_t y) {
    return x >= ox - 400 && x < ox + 400 && y >= oy - 300 && y < oy + 300;
  };
  const int32_t viewX = wb_MapCtrl ? wb_MapCtrl->FViewX : 0, viewY = wb_MapCtrl ? wb_MapCtrl->FViewY : 0;
  const auto full = [&] { return static_cast<int32_t>(Entries.size()) >= limit; };
  for (int32_t i = 0; i < wb_ManManager->FCount && !full(); ++i) {
    const Twb_Man* m = wb_ManManager->GetByIndex(i);
    if (!m || m == own || m->FMapNo != own->FMapNo || m->FHideFigure != 0 || !inRegion(m->FX, m->FY)) continue;
    Entries.push_back(TFigure{m->FId, m->FX - viewX, m->FY - viewY, PsfFirstBytes(m->GetName())});
  }
  for (int32_t i = 0; wb_NPCManager && i < Twb_NPCManager::kSlots && !full(); ++i) {
    const Twb_NPC* n = wb_NPCManager->GetByIndex(i);
    if (!n || n->FShown == 0 || !inRegion(n->FX, n->FY)) continue;
    // TFigure has no field for the kind of figure, so an NPC is told from a character by the base
    // added to its code.
    Entries.push_back(TFigure{psf::kNpcIdBase + n->FCode, n->FX - viewX, n->FY - viewY, PsfFirstBytes(n->FName)});
  }
  return static_cast<int32_t>(Entries.size());
}

bool QOR_PhCamera::WriteSideFile(const std::string& PictureFile, int Mode, TDateTime Time) {
  const std::string name = ChangeFileExt(PictureFile, ".psf");
  const uint8_t kind = CurrentSceneKind();
  // Kind 0 counts as a map in any mode, kind 1 needs Mode 1, and a battle needs Mode 2. Everything
  // else still writes a file of zero bytes, so the result reports the writing and not whether
  // figures were recorded.
  const bool battle = kind == kBattleScene && Mode == 2;
  const bool map = kind == 0 || (kind == 1 && Mode == 1);
  if (!battle && !map) return PsfWrite(name, nullptr, 0);

  auto buffer = std::make_unique<TPsfBuffer>();
  TPsfBuffer& b = *buffer;
  // Slots that get no data below stay zero, such as the figure slots after the last figure.
  b.fill(0);
  const uint32_t r = static_cast<uint32_t>(Random(static_cast<int>(psf::kRandomRange)));
  using psf::TField;
  PsfPutNumber(b, psf::kHeaderSlot, 0, psf::Mask(TField::Random, r, r));
  PsfPutNumber(b, psf::kHeaderSlot, 1, psf::Mask(TField::Mode, static_cast<uint32_t>(Mode), r));
  PsfPutNumber(b, psf::kHeaderSlot, 2,
               IsSimplifiedChinese(false) ? psf::kLanguageSimplified : psf::kLanguageTraditional);
  PsfPutText(b, psf::kHeaderSlot, LocalDateTimeToStr(Time));
  PsfPutText(b, psf::kServerSlot, wb_Commute ? wb_Commute->GetRemoteAddress() : std::string());
  PsfPutText(b, psf::kLocalSlot, GetLocalIPv4());

  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  const int32_t viewX = wb_MapCtrl ? wb_MapCtrl->FViewX : 0, viewY = wb_MapCtrl ? wb_MapCtrl->FViewY : 0;
  // The own place goes as the map holds it: the scene controller keeps no offset of
  // an element scene to add.
  if (own) {
    PsfPutNumber(b, psf::kMapSlot, 0, psf::Mask(TField::MapNo, own->FMapNo, r));
    PsfPutNumber(b, psf::kMapSlot, 1, psf::Mask(TField::OwnX, static_cast<uint32_t>(own->FX), r));
    PsfPutNumber(b, psf::kMapSlot, 2, psf::Mask(TField::OwnY, static_cast<uint32_t>(own->FY), r));
  }
  PsfPutText(b, psf::kMapSlot, FServerTimeText);
  if (own) PsfPutFigure(b, psf::kOwnSlot, r, own->FId, own->FX - viewX, own->FY - viewY, own->GetName());

  if (battle) {
    if (TDZ_Fight* fight = wb_DZ_Fight) {
      // Merge first: the scan count and the units read below come from the fight after its lists
      // are joined.
      fight->MergeUnitLists();
      const int32_t ownId = own ? own->FId : TDZ_Fight::OwnCharacterId();
      const int32_t scan = std::min(fight->UnitScanCount(), kBattleScan);
      size_t slot = psf::kFirstFigureSlot;
      for (int32_t i = 0; i < scan; ++i) {
        const Human& u = fight->FUnits[i];
        if (u.Used == 0 || u.Removed != 0) continue;
        // The own unit replaces what was put in the own slot above. The scan goes on when the
        // figure slots are full, because the own unit may stand further back in the list. Unit
        // places are stored as the fight holds them, without subtracting the view origin.
        if (u.Id == ownId) {
          PsfPutFigure(b, psf::kOwnSlot, r, u.Id, u.X, u.Y, u.Name.Str());
        } else if (slot < psf::kSlots) {
          PsfPutFigure(b, slot++, r, u.Id, u.X, u.Y, u.Name.Str());
        }
      }
    }
  } else {
    std::vector<TFigure> figures;
    const int32_t count = CollectFigures(figures, kCapacity);
    for (int32_t k = 0; k < count; ++k) {
      const TFigure& f = figures[static_cast<size_t>(k)];
      // No slot check is needed: at most 250 figures starting at slot 5 end at slot 254. Raising
      // kMapFigureLimit above 251 would break this.
      PsfPutFigure(b, psf::kFirstFigureSlot + static_cast<size_t>(k), r, f.Id, f.X, f.Y, f.Name);
    }
  }
  return PsfWrite(name, b.data(), b.size());
}
