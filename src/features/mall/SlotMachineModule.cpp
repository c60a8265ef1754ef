// The slot machines' module: the ring machine with its prize chooser, the lotto
// exchange menu and the event slot machine, and the prizes the chooser lays out. The
// ring machine's three answers of message 50 are handled here; the event machine's
// results come with their own families (190, 189 and 169's values).
#include "features/mall/Ozm_Laba.h"
#include "features/mall/Qor_Laba.h"
#include "features/mall/Qor_Laba_Select2.h"
#include "features/mall/SlotMachineState.h"
#include "net/PayloadReader.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "features/mall/MallState.h"
#include "world/session/StateHandlers.h"

void TSlotMachineState::OnSlotOpenResult(TSessionContext&, TPayloadReader& r) { TQor_Laba::OnOpenResult(r.U8("the result")); }

void TSlotMachineState::OnSlotSpinResult(TSessionContext&, TPayloadReader& r) { TQor_Laba::OnSpinResult(r.U16("the drawn item")); }

void TSlotMachineState::OnSlotDoubleResult(TSessionContext&, TPayloadReader& r) {
  r.U16("a value");
  TQor_Laba::OnDoubleResult(r.U8("the double-up"));
}

void RegisterSlotMachines(TGameModule& m) {
  TStateHandlers<TSlotMachineState> h(m);
  h.Sub<&TSlotMachineState::OnSlotOpenResult>(50, 96);
  h.Sub<&TSlotMachineState::OnSlotSpinResult>(50, 97);
  h.Sub<&TSlotMachineState::OnSlotDoubleResult>(50, 98);
  m.Window(&TMallState::wb_QorLaba);
  m.Window(&TMallState::wb_QorLabaSelect2);
  m.Window(&TMallState::wb_OzmLaba);
  m.State<TSlotMachineState>();
  m.On<TSlotPrizeChooserAsked>([](TSlotPrizeChooserAsked&) { TQor_Laba_Select2::Open(); });
  m.On<TEventSlotMachineAsked>([](TEventSlotMachineAsked& e) { TOzm_Laba::Open(e.VariantOrItem); });
}
