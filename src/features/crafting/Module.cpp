// The crafting module: the class window a tool that makes equipment opens and the
// recipe window of a crafting class, skill, workbench or tool, with the recipe table
// they read for the length of a crafting visit, and the crafts themselves.
#include "features/crafting/CraftingState.h"
#include "features/crafting/Fep_ComChooseForm1.h"
#include "features/crafting/Fep_ComChooseForm2.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"

void RegisterCrafting(TGameModule& m) {
  m.Window(&TCraftingState::wb_ComChooseForm1);
  m.Window(&TCraftingState::wb_ComChooseForm2);
  m.State<TCraftingState>();
  m.On<TCraftClassesAsked>([](TCraftClassesAsked& e) { OpenComChooseForm1(e.Tool); });
  m.On<TCraftRecipesAsked>([](TCraftRecipesAsked& e) { OpenComChooseForm2(e.Code); });
  // A battle begins: an open chooser is cancelled (which gives the item-bar slot the
  // cursor took the tool from its bag entry back).
  m.On<TBattleEntering>([](TBattleEntering&) {
    GuardedAnswer("a battle's entry: the crafting class chooser", [] {
      if (TFep_ComChooseForm1* chooser = SessionSlot(&TCraftingState::wb_ComChooseForm1)) {
        chooser->Cancel();
      }
    });
    GuardedAnswer("a battle's entry: the recipe chooser", [] {
      if (TFep_ComChooseForm2* recipes = SessionSlot(&TCraftingState::wb_ComChooseForm2)) {
        recipes->Cancel();
      }
    });
  });
}
