// The lanterns module: the sky-lantern and give-flowers windows that lantern and flower
// items open, and the name prompt's merge question of the command panel.
#include "features/lanterns/LanternLinks.h"
#include "features/lanterns/LanternWindows.h"
#include "features/lanterns/cs_AirLightForm.h"
#include "features/lanterns/cs_GiveFlowerForm.h"
#include "features/lanterns/Cs_TextInputForm.h"
#include "net/requests/ChatRequests.h"
#include "net/requests/OrgRequests.h"
#include "ui/MenuHandler.h"
#include "world/OrgManager.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/lanterns/LanternsState.h"

// Open yields the window in the session's slot, and OpenForItem then resets it for this item.
// Outside a session the item use does nothing.
void OpenAirLightWindow(uint16_t Item) {
  if (!wb_GameSession) return;
  wb_GameSession->Open(&TLanternsState::wb_AirLightForm).OpenForItem(Item);
}

void OpenGiveFlowerWindow(uint16_t Item) {
  if (!wb_GameSession) return;
  wb_GameSession->Open(&TLanternsState::wb_GiveFlowerForm).OpenForItem(Item);
}

// Reads the slots instead of calling Open. An empty slot or a window already hidden is skipped.
void HideLanternWindows() {
  if (Tcs_GiveFlowerForm* flowers = SessionSlot(&TLanternsState::wb_GiveFlowerForm); flowers && flowers->Visible) flowers->HideWindow();
  if (Tcs_AirLightForm* lantern = SessionSlot(&TLanternsState::wb_AirLightForm); lantern && lantern->Visible) lantern->HideWindow();
}

// The answer arrives later in OrgMergeNameEntered, a free function, so no window has to stay alive
// for it.
void AskOrgMergeName() {
  if (wb_NameInputForm)
    wb_NameInputForm->Ask("请输入欲合并组织的名称(可点选下拉按钮看组织清单)", Tcs_TextInputForm::kOrganisations,
                          &OrgMergeNameEntered);
}

// The own organisation's name is compared byte for byte. A player without one compares as an empty
// name, so an empty entry then gets the same notice and nothing is sent. Whether the named
// organisation exists is not checked here.
void OrgMergeNameEntered(bool Ok, const std::string& Name) {
  if (!Ok) return;
  const Twb_Organization* own = SessionSlot(&TWorldState::wb_OrgManager) && GameContext().Role() ? SessionSlot(&TWorldState::wb_OrgManager)->Find(GameContext().Role()->GetOrgId()) : nullptr;
  if ((own ? own->Name : std::string()) == Name) return lantern_links::Notice("你耍我呀,自己的组织怎么合并?!");
  GameContext().Send(SendOrgMerge, 4, Name, 0);
}

// Ties both session windows and the four game events to the functions above. The name prompt is
// not registered because it is held in a global of its own, outside the session's state.
void RegisterLanterns(TGameModule& m) {
  m.Window(&TLanternsState::wb_AirLightForm);
  m.Window(&TLanternsState::wb_GiveFlowerForm);
  m.On<TLanternItemUsed>([](TLanternItemUsed& e) { OpenAirLightWindow(e.Item); });
  m.On<TFlowerItemUsed>([](TFlowerItemUsed& e) { OpenGiveFlowerWindow(e.Item); });
  m.On<TBusyActivitiesCancelled>([](TBusyActivitiesCancelled&) { HideLanternWindows(); });
  m.On<TOrgMergeAsked>([](TOrgMergeAsked&) { AskOrgMergeName(); });
}
