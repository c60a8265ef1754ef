// The children module: the own child's command menu, the menu of its pages (its
// equipment, bag, giving, resources and pick-ups) and the nursery's visit window, each
// one a session window; a click on the own child on the map opens the command menu. The children's server messages (191, 184/181) are handled in
// the shell for now.
#include "features/children/Ozm_ChildMenu.h"
#include "features/children/Ozm_KidsMenu.h"
#include "features/children/Ozm_ViewChild.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "features/children/ChildrenState.h"

void RegisterChildren(TGameModule& m) {
  m.Window(&TChildrenState::wb_KidsMenu);
  m.Window(&TChildrenState::wb_ChildMenu);
  m.Window(&TChildrenState::wb_ViewChild);
  m.On<TOwnChildClicked>([](TOwnChildClicked&) { TOzm_KidsMenu::OnChildClicked(); });
  m.On<TNurseryListAsked>([](TNurseryListAsked& e) {
    if (TChildrenState* state = ChildrenState()) state->wb_NurseryChoice = e.Choice;
  });
  m.On<TChildMenuPageAsked>([](TChildMenuPageAsked& e) { TOzm_ChildMenu::Open(e.Page); });
}
