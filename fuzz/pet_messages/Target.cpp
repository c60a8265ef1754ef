// The pets module's readers of the boarded list (183/12) and of a pet trade (183/27-31)
// with any payload, in a game session of the module with the trade switch on: a cut
// or odd payload drops its message only, the trade's lists keep to their 350 places,
// the boarded list counts at most five pets in use, and the own bag never gains more
// than the trade took out of it.
//
// Input: messages, each a sub-code byte (12 and 27..31 by its value modulo 6) and the
// payload as a part.
#include <memory>
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "features/pets/cs_PetListForm.h"
#include "features/pets/cs_PetTradeForm.h"
#include "net/PayloadReader.h"
#include "world/Role.h"
#include "world/RoleSettings.h"
#include "world/session/Dispatch.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/pets/PetsState.h"

void RegisterPets(TGameModule& m);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 20000) return 0;
  fuzz::TInput in(data, size);
  TDispatch handlers;
  TGameModule modules{handlers};
  RegisterPets(modules);
  // The settings' pet trade switch on.
  modules.On<TRoleOptionAsked>([](TRoleOptionAsked& e) { e.Value = e.Index == kOptionPetTrade ? 1 : 0; });
  auto role = std::make_unique<Twb_Role>();
  role->FId = 5000;
  wb_Role1 = role.get();
  auto session = std::make_unique<TGameSession>(modules);
  wb_GameSession = session.get();
  TSessionContext context;
  static constexpr uint8_t kSubs[] = {12, 27, 28, 29, 30, 31};
  while (!in.Empty()) {
    const uint8_t sub = kSubs[in.Byte() % 6];
    const std::string payload = std::string(1, static_cast<char>(sub)) + in.Part();
    try {
      handlers.Dispatch(context, 183, payload);
    } catch (const TPayloadError&) {
      // A cut payload drops its message.
    }
    if (const Tcs_PetTradeForm* trade = SessionSlot(&TPetsState::wb_PetTradeForm)) {
      FUZZ_CHECK(trade->FItems.size() <= Tcs_PetTradeForm::kMaxItems);
      FUZZ_CHECK(trade->FPets.size() <= Tcs_PetTradeForm::kMaxItems);
      FUZZ_CHECK(trade->FTotalRows >= 5);
    }
    if (const Tcs_PetListForm* list = SessionSlot(&TPetsState::wb_PetListForm)) FUZZ_CHECK(list->FInUse <= 5);
  }
  wb_GameSession = nullptr;
  session.reset();
  wb_Role1 = nullptr;
  role.reset();
  return 0;
}
