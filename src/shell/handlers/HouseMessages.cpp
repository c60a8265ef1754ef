// The house messages (187): furnishing a house and the pieces and store of the house
// on show, the use of a house's furniture (cabinets and bookcases, their contents and
// permissions), the tax, loan and seizure notices of plots and houses, and the
// server's probe.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/tables/ItemTable.h"
#include "engine/util/EngineLog.h"
#include "engine/util/FileLog.h"
#include "engine/util/StrUtils.h"
#include "features/houses/HouseFurnishing.h"
#include "features/houses/HouseListForms.h"
#include "features/houses/HouseStallRules.h"
#include "features/houses/HouseView.h"
#include "features/houses/StorageFurniture.h"
#include "features/houses/Wix_homeHandle.h"
#include "hud/NoteForm.h"
#include "net/Commute.h"
#include "net/PayloadReader.h"
#include "net/ServerProbes.h"
#include "world/session/HandlerKit.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"

using handlers::KnownPlayer;
using note_form::Notice;

// The name of a village or town for the estate notices; empty for any other map.
std::string GetEstatePlaceName(int32_t Map) {
  // A village map picks its name by its distance from 21000, so 21003 gives the fourth name, 剑芫村.
  // The order of the names is therefore the order of the map numbers, and the table must cover
  // whatever range IsVillageMap accepts.
  static const char* const kVillages[] = {"百花村", "雁阳村", "绿柳村", "剑芫村", "怀湘村",
                                          "天禄村", "梅村",   "欣合村", "沁扬村", "青郎村"};
  // The towns count from 22000 in the same way: seven names for 22000 to 22006, so a town added to
  // IsTownMap needs its name here too.
  static const char* const kTowns[] = {"大理镇", "京城小镇", "西夏镇", "扬州小镇", "艋舺小镇", "打狗小镇", "莞香镇"};
  if (Twix_homeHandle::IsVillageMap(Map)) return kVillages[Map - 21000];
  if (Twix_homeHandle::IsTownMap(Map)) return kTowns[Map - 22000];
  return std::string();
}

namespace {

// The limit ItemNotice hands to CutAtCharacter for its lead and the item name together.
constexpr size_t kNoticeLimit = 78;
// The names one permission message may carry. OnFurniturePermitList keeps the first 101 and shows
// them, while JoinedNames gives up the whole notice at the 102nd.
constexpr int kMaxNames = 101;

// ---- Furnishing, the pieces and the store of the house on show ----

// The house map the player stands on is Map; answers about any other map (or about a
// map that is no house) are dropped.
bool StandsInHouse(uint16_t Map, const char* Handler) {
  const int32_t own = TQOR_KBuildingNPC::OwnMap();
  if (Map == own && TQOR_KBuildingNPC::IsHouseMap(own)) return true;
  WriteErrorLog(std::string(Handler) + ": map " + std::to_string(Map) + " is not the house the player is in");
  return false;
}

// A piece as the house messages name it: a number or a model, then its cell.
struct TPieceTriple {
  uint8_t Lead, Column, Row;
};
// The three bytes are read in separate statements because their order in the payload is fixed.
// Lead is the label under which the first byte is read, since callers take it for different
// things.
TPieceTriple ReadPieceTriple(TPayloadReader& r, const char* Lead) {
  TPieceTriple t{};
  t.Lead = r.U8(Lead);
  t.Column = r.U8("its column");
  t.Row = r.U8("its row");
  return t;
}

// The answer decides what follows it in the payload: 3 (refused) carries nothing more that is
// read, 2 (busy) a player id, and 1 the stock and the held pieces. Other answers end here.
void OnFurnishStart(TStageContext&, TPayloadReader& r) {
  const uint16_t map = r.U16("the map");
  const uint8_t answer = r.U8("the answer");
  if (answer == 3) {
    if (StandsInHouse(map, "OnFurnishStart")) FurnishRefused();
    return;
  }
  if (answer == 2) {
    // An id that KnownPlayer does not find leaves no name to show, so the busy answer then does
    // nothing.
    const Twb_Player* p = KnownPlayer(r.I32("the player"));
    if (p && StandsInHouse(map, "OnFurnishStart")) FurnishBusy(p->GetName());
    return;
  }
  if (answer != 1) return;
  std::vector<std::pair<uint8_t, uint16_t>> stock;
  // The stock needs a count in front because the held pieces follow it and run to the end of the
  // payload. A count of 0 reads no kinds and goes straight on to the pieces.
  for (uint8_t n = r.U8("the kind count"); n > 0; --n) {
    // The kind is read into its own variable first: C++ leaves the order of function arguments
    // open, so two reads inside emplace_back could swap kind and amount.
    const uint8_t kind = r.U8("a kind");
    stock.emplace_back(kind, r.U16("its amount"));
  }
  std::vector<TQOR_KBuildingNPC::THeldPiece> held;
  while (!r.AtEnd()) {
    const TPieceTriple t = ReadPieceTriple(r, "a piece number");
    // The whole triple has been read by now, so dropping a bad number leaves the reader at the
    // start of the next piece. Piece numbers run from 1 to kPieces; 0 names none.
    if (t.Lead == 0 || t.Lead > TQOR_KBuildingNPC::kPieces) {
      WriteErrorLog("OnFurnishStart: piece number " + std::to_string(t.Lead) + " dropped");
      continue;
    }
    // Repeated piece numbers are not merged, so the range check above does not bound the length of
    // the list; this does. The pieces gathered so far are still used.
    if (held.size() == static_cast<size_t>(TQOR_KBuildingNPC::kPieces)) {
      WriteErrorLog("OnFurnishStart: more than 120 pieces hold items; the rest dropped");
      break;
    }
    held.push_back({t.Lead, t.Column, t.Row});
  }
  // The map is tested after the lists are read, so a message for another map may still log bad
  // pieces but starts no furnishing.
  if (StandsInHouse(map, "OnFurnishStart")) FurnishStart(stock, held);
}

// Result 1 is passed on as true and 2 as false; other values are dropped.
void OnFurnishResult(TStageContext&, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  if (result == 1 || result == 2) FurnishResult(result == 1);
}

// The payload names no map: the pieces belong to whatever house the player stands in when the
// message comes, which is why the own map is checked below.
void OnFurnitureObjects(TStageContext&, TPayloadReader& r) {
  const uint8_t kind = r.U8("the house kind");
  const uint8_t value = r.U8("the house value");
  std::vector<TQOR_KBuildingNPC::TSpot> pieces;
  while (!r.AtEnd()) {
    const TPieceTriple t = ReadPieceTriple(r, "a model");
    pieces.push_back({t.Lead, t.Column, t.Row});
  }
  // Both map checks come before anything is stored, so a message that arrives outside a house, or
  // in one without a layout slot, leaves FLoanLeft and the shown pieces alone.
  const int32_t map = TQOR_KBuildingNPC::OwnMap();
  if (!TQOR_KBuildingNPC::IsHouseMap(map)) {
    WriteErrorLog("OnFurnitureObjects: the player is on map " + std::to_string(map) + ", no house");
    return;
  }
  if (TQOR_KBuildingNPC::SlotOfMap(map) < 0) {
    WriteErrorLog("OnFurnitureObjects: house map " + std::to_string(map) + " has no layout slot");
    return;
  }
  // The value is the house's loan instalments left.
  if (wb_HomeHandle) wb_HomeHandle->FLoanLeft = value;
  // An empty piece list is passed on as well, so a bare house still gets its map and kind through.
  ShowHousePieces(map, kind, pieces);
}

void OnHomeStore(TStageContext&, TPayloadReader& r) {
  const uint16_t map = r.U16("the map");
  std::vector<std::pair<uint8_t, uint16_t>> entries;
  while (!r.AtEnd()) {
    const uint8_t kind = r.U8("a kind");
    const uint16_t amount = r.U16("its amount");
    // This goes on reading where OnFurnishStart breaks off: surplus entries are consumed to the
    // end, with a log line for each, and the first kEntries are the ones shown.
    if (entries.size() == TQOR_HomeStoreForm::kEntries) {
      WriteErrorLog("OnHomeStore: store entry past the 77th dropped");
      continue;
    }
    entries.emplace_back(kind, amount);
  }
  if (StandsInHouse(map, "OnHomeStore")) OpenHomeStore(entries);
}

bool IsCabinet(int32_t Model) { return house_stalls::IsCabinet(Model); }
bool IsBookcase(int32_t Model) { return house_stalls::IsBookcase(Model); }

// The model of the piece of furniture in Slot (1..120) of the house on show, or -1
// when the slot names none (the message then does nothing).
int32_t FurnitureModel(uint8_t Slot, const char* Handler) {
  // The slot is checked before the lookup, and 0 is refused because slots count from 1.
  if (Slot == 0 || Slot > 120) {
    WriteErrorLog(std::string(Handler) + ": furniture slot " + std::to_string(Slot) + " out of range");
    return -1;
  }
  // A model above 255 is logged and turned into -1, while a negative one is handed back without a
  // log line. Callers test for less than 0, so both stop them; model 0 is not refused here.
  const int32_t model = HouseView().FurnitureModel(Slot);
  if (model > 255) {
    WriteErrorLog(std::string(Handler) + ": furniture slot " + std::to_string(Slot) + " holds no known model");
    return -1;
  }
  return model;
}

// The slot must name a piece of furniture before any result is acted on, so even the two notices
// stay away for a bad slot. Result 1 opens the furniture, 2 says who is using it and 3 says the
// player has no right to it.
void OnFurnitureUse(TStageContext&, TPayloadReader& r) {
  const uint8_t slot = r.U8("the furniture slot");
  const uint8_t result = r.U8("the result");
  const int32_t model = FurnitureModel(slot, "OnFurnitureUse");
  if (model < 0) return;
  if (result == 1) {
    OpenStorageFurniture(slot, model);
  } else if (result == 2) {
    // One byte stands between the result and the player id; without the skip the id would be read
    // one byte too early.
    r.Skip(1, "a byte");
    if (const Twb_Player* p = KnownPlayer(r.I32("the player"))) Notice(p->GetName() + "正在使用此家俱");
  } else if (result == 3) {
    Notice("您无权使用此柜");
  }
}

// Fills a cabinet or bookcase that is already open; the contents do not open one themselves.
void OnFurnitureData(TStageContext&, TPayloadReader& r) {
  const uint8_t slot = r.U8("the furniture slot");
  const int32_t model = FurnitureModel(slot, "OnFurnitureData");
  // The null test on wb_HomeHandle has to stand here because the next line reads its members.
  if (model < 0 || !wb_HomeHandle || (!IsCabinet(model) && !IsBookcase(model))) return;
  // Cabinets and bookcases have separate handles, and the one for this model's sort is tested. An
  // open bookcase does not let cabinet contents through.
  const bool open = IsCabinet(model) ? wb_HomeHandle->FBoxHandle != nullptr : wb_HomeHandle->FBookHandle != nullptr;
  if (!open) {
    WriteErrorLog("OnFurnitureData: no cabinet or bookcase is open for slot " + std::to_string(slot));
    return;
  }
  std::vector<TFurnitureSlot> records;
  while (!r.AtEnd()) {
    // Tested before the next five-byte record is read. At the 41st entry the loop stops, and the
    // first 40 are still filled in below.
    if (records.size() == static_cast<size_t>(QOR_PlayerBoxHandle::kSlots)) {
      WriteErrorLog("OnFurnitureData: more than 40 entries; the rest dropped");
      break;
    }
    TFurnitureSlot s;
    s.Item = r.U16("an item");
    s.Value = r.U16("its value");
    s.Tag = r.U8("its tag");
    records.push_back(s);
  }
  FillStorageFurniture(model, records);
}

// The cut is made after lead and name are joined, so a long item name is shortened while the lead
// in front of it stays.
std::string ItemNotice(const char* Lead, uint16_t Item) {
  return CutAtCharacter(std::string(Lead) + GetItemRecord(Item).NameText(), kNoticeLimit);
}

void OnFurnitureItemStored(TStageContext&, TPayloadReader& r) {
  const uint8_t slot = r.U8("the furniture slot");
  // The payload may end right after the slot; that form of the message gives no notice and changes
  // no count.
  if (FurnitureModel(slot, "OnFurnitureItemStored") < 0 || r.AtEnd()) return;
  const uint16_t item = r.U16("the item");
  r.U16("a value");
  // The count belongs to the bookcase, so an item stored while no bookcase handle exists changes
  // nothing here.
  if (wb_HomeHandle && wb_HomeHandle->FBookHandle) --wb_HomeHandle->FBookHandle->FSecondCount;
  Notice(ItemNotice("您已经成功存入", item));
}

void OnFurnitureItemTaken(TStageContext&, TPayloadReader& r) {
  const uint8_t slot = r.U8("the furniture slot");
  const uint16_t item = r.U16("the item");
  const uint16_t value = r.U16("the value");
  const uint8_t tag = r.U8("the tag");
  // The fields are read before the slot is judged. The model then tells StorageItemTaken which
  // sort of storage the item, value and tag left.
  const int32_t model = FurnitureModel(slot, "OnFurnitureItemTaken");
  if (model < 0) return;
  StorageItemTaken(model, item, value, tag);
  Notice(ItemNotice("您已经成功提出", item));
}

void OnFurniturePermitList(TStageContext&, TPayloadReader& r) {
  const uint8_t slot = r.U8("the furniture slot");
  const uint8_t org = r.U8("the organisation flag");
  std::vector<std::string> names;
  while (!r.AtEnd()) {
    if (names.size() == static_cast<size_t>(kMaxNames)) {
      WriteErrorLog("OnFurniturePermitList: more than 101 names; the rest dropped");
      break;
    }
    names.push_back(r.Text8("a name"));
  }
  // Models outside 1 to 24 still reach ShowPermitList, with false as the last argument: 24 passes
  // true, 25 passes false.
  const int32_t model = FurnitureModel(slot, "OnFurniturePermitList");
  if (model < 0) return;
  // Only the storage and stall furniture keeps a list worth showing.
  ShowPermitList(names, org, model >= 1 && model <= 24);
}

// The names of a furniture permission answer, joined; false past 101 names.
bool JoinedNames(TPayloadReader& r, std::string& Out) {
  // The slot and the byte after it are read just to reach the names. Out is appended to, so the
  // caller passes an empty string; after a false return it holds the first 101 names and is not
  // meant for showing.
  r.U8("the furniture slot");
  r.Skip(1, "a byte");
  for (int n = 0; !r.AtEnd(); ++n) {
    if (n == kMaxNames) {
      WriteErrorLog("furniture permission: more than 101 names");
      return false;
    }
    Out += r.Text8("a name");
  }
  return true;
}

void FurniturePermitNotice(TPayloadReader& r, const char* Lead, const char* Handler) {
  // The slot is taken from index 1 of the whole payload because JoinedNames reads past it without
  // handing it back. A payload too short to have that byte gives 0, which FurnitureModel refuses.
  const uint8_t slot = static_cast<uint8_t>(r.Whole().size() > 1 ? r.Whole()[1] : 0);
  std::string names;
  if (!JoinedNames(r, names) || FurnitureModel(slot, Handler) < 0) return;
  Notice(Lead + names + "成功");
}

void OnFurniturePermitGranted(TStageContext&, TPayloadReader& r) {
  FurniturePermitNotice(r, "授权给", "OnFurniturePermitGranted");
}
void OnFurniturePermitRevoked(TStageContext&, TPayloadReader& r) {
  FurniturePermitNotice(r, "取消授权给", "OnFurniturePermitRevoked");
}

void OnFurnitureOrgPermit(TStageContext&, TPayloadReader& r) {
  r.Skip(1, "a byte");
  const uint8_t result = r.U8("the result");
  // No slot is looked up here, unlike in the revoke below. Results other than 1 and 2 show
  // nothing.
  if (result == 1) Notice("授权给组织使用此家俱成功");
  if (result == 2) Notice("授权给组织使用此家俱失败");
}

void OnFurnitureOrgRevoke(TStageContext&, TPayloadReader& r) {
  // No result byte is read: the arrival of the message is itself the success, provided the slot
  // names furniture.
  if (FurnitureModel(r.U8("the furniture slot"), "OnFurnitureOrgRevoke") < 0) return;
  Notice("取消授权给组织使用此家俱成功");
}

// ---- Tax, loan and seizure notices ----

std::string PlotLead(TPayloadReader& r, bool WithNumberMark) {
  // Reads the three bytes that open the estate notices. Map 21000 and plot 5 give \"百花村5 号\" with
  // the mark and \"百花村5\" without it; a map that is neither village nor town leaves just the
  // number.
  const uint16_t map = r.U16("the estate map");
  const uint8_t plot = r.U8("the plot");
  return GetEstatePlaceName(map) + std::to_string(plot) + (WithNumberMark ? " 号" : "");
}

void DueNotice(TPayloadReader& r, const char* What) {
  // The lead is read into a variable before the days, since the operands of + may be evaluated in
  // either order. Map 22001, plot 3 and 7 days give \"京城小镇3 号\", then What, then \" 还剩7 天到期\".
  const std::string lead = PlotLead(r, true);
  const uint8_t days = r.U8("the days");
  Notice(lead + What + " 还剩" + std::to_string(days) + " 天到期");
}

void OnLandTaxDue(TStageContext&, TPayloadReader& r) { DueNotice(r, "  此地请赶快缴交地税,"); }
void OnHouseTaxDue(TStageContext&, TPayloadReader& r) { DueNotice(r, "  此屋请赶快缴交房税,"); }
void OnHouseLoanDue(TStageContext&, TPayloadReader& r) { DueNotice(r, "  此屋请赶快缴交房贷,"); }
void OnLandSeized(TStageContext&, TPayloadReader& r) { Notice(PlotLead(r, true) + "  因为地税没缴,地被没收"); }
void OnHouseSeizedTax(TStageContext&, TPayloadReader& r) {
  Notice(PlotLead(r, false) + "  因为房税没缴,地和房子被没收");
}
void OnHouseSeizedLoan(TStageContext&, TPayloadReader& r) {
  Notice(PlotLead(r, false) + "  因为房贷没缴,地和房子被没收");
}

void OnHouseProbe(TStageContext&, TPayloadReader&) {
  // The reply goes out at once and nothing is read from the payload; without a connection object
  // the probe stays unanswered.
  if (wb_Commute) wb_Commute->SendMsg(wb_probe::HouseProbeReply());
}

void OnHouseIgnored(TStageContext&, TPayloadReader&) {}

}  // namespace

void RegisterHouseHandlers(TDispatch& d) {
  d.Name(187, "DispatchHouseMessage");
  d.AddSub(187, 0, "DispatchHouseMessage", OnHouseIgnored);
  // Sub-code 0 and those from 21 up get the handler that does nothing. The working ones follow
  // singly, 1 to 19 and then the probe under its own constant.
  d.AddSubs(187, 21, 255, "DispatchHouseMessage", OnHouseIgnored);
  d.AddSub(187, 1, "OnFurnishStart", OnFurnishStart);
  d.AddSub(187, 2, "OnFurnishResult", OnFurnishResult);
  d.AddSub(187, 3, "OnFurnitureObjects", OnFurnitureObjects);
  d.AddSub(187, 4, "OnHomeStore", OnHomeStore);
  d.AddSub(187, 5, "OnFurnitureUse", OnFurnitureUse);
  d.AddSub(187, 6, "OnFurnitureData", OnFurnitureData);
  d.AddSub(187, 7, "OnFurnitureItemStored", OnFurnitureItemStored);
  d.AddSub(187, 8, "OnFurnitureItemTaken", OnFurnitureItemTaken);
  d.AddSub(187, 9, "OnFurniturePermitList", OnFurniturePermitList);
  d.AddSub(187, 10, "OnFurniturePermitGranted", OnFurniturePermitGranted);
  d.AddSub(187, 11, "OnFurniturePermitRevoked", OnFurniturePermitRevoked);
  d.AddSub(187, 12, "OnFurnitureOrgPermit", OnFurnitureOrgPermit);
  d.AddSub(187, 13, "OnFurnitureOrgRevoke", OnFurnitureOrgRevoke);
  d.AddSub(187, 14, "OnLandTaxDue", OnLandTaxDue);
  d.AddSub(187, 15, "OnHouseTaxDue", OnHouseTaxDue);
  d.AddSub(187, 16, "OnHouseLoanDue", OnHouseLoanDue);
  d.AddSub(187, 17, "OnLandSeized", OnLandSeized);
  d.AddSub(187, 18, "OnHouseSeizedTax", OnHouseSeizedTax);
  d.AddSub(187, 19, "OnHouseSeizedLoan", OnHouseSeizedLoan);
  d.AddSub(187, wb_probe::kHouseProbeSub, "DispatchHouseMessage", OnHouseProbe);
}
