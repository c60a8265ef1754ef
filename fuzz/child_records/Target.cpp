// The children's records: any bytes read as a list of map records (191/82), as the
// own child record (191/68) or as travel records into the child table and the kid
// roster. Whatever the
// bytes hold, nothing is read past them, the table keeps its slot rules (ids unique,
// nothing at or above the count, the own child one of the table's) and the roster
// holds only the records it took.
//
// Input: a byte choosing the reader (by its value mod 3: map records, the own child
// record, travel records into the roster), then the bytes.
#include <set>
#include <string_view>

#include "common/FuzzTarget.h"
#include "net/PayloadReader.h"
#include "world/Ozm_ChildManager.h"
#include "world/Ozm_KidManager.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietPathWarnings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 200000) return 0;
  auto children = std::make_unique<TOzm_ChildManager>();
  auto kids = std::make_unique<TOzm_KidManager>();
  // The world the tables are lent to.
  TDispatch handlers;
  TGameModule modules{handlers};
  TGameSession session{modules};
  wb_GameSession = &session;
  SessionValue(&TWorldState::wb_ChildManager) = children.get();
  SessionValue(&TWorldState::wb_KidManager) = kids.get();
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  TPayloadReader r(bytes, 191);
  try {
    switch (data[0] % 3) {
      case 0: children->LoadMapRecords(r); break;
      case 1: children->LoadOwnChild(r); break;
      default:
        while (r.Has(TChildTravelRecord::kSize)) FUZZ_CHECK(kids->SetTravelRecord(ReadChildTravelRecord(r)) >= -1);
        break;
    }
  } catch (const TPayloadError&) {
    // A record cut short: the message ends there.
  }
  FUZZ_CHECK(children->FCount >= 0 && children->FCount <= TOzm_ChildManager::kSlots);
  std::set<int32_t> ids;
  bool ownFound = children->FOwnChild == nullptr;
  for (int32_t i = 0; i < TOzm_ChildManager::kSlots; ++i) {
    const TOzm_ChildMan* c = children->FChildren[static_cast<size_t>(i)].get();
    if (!c) continue;
    FUZZ_CHECK(i < children->FCount);
    FUZZ_CHECK(ids.insert(c->FId).second);
    FUZZ_CHECK(c->GetName().size() <= 16);
    FUZZ_CHECK(c->FState != 5 && c->FState != 6);
    ownFound = ownFound || c == children->FOwnChild;
  }
  FUZZ_CHECK(ownFound);
  FUZZ_CHECK(kids->FCount <= static_cast<int32_t>(bytes.size() / TChildTravelRecord::kSize) + 1);
  for (int32_t i = 0; i < kids->FCount; ++i)
    if (const TOzm_KidRecord* k = kids->GetByIndex(i)) FUZZ_CHECK(k->Name.size() <= 16);
  SessionValue(&TWorldState::wb_KidManager) = nullptr;
  SessionValue(&TWorldState::wb_ChildManager) = nullptr;
  wb_GameSession = nullptr;
  return 0;
}
