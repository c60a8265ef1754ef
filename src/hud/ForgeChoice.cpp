/*
 * Builds the two-option forge dialog in the shared list window and routes the chosen number to
 * ForgeChoiceDone, which opens the matching window.
 */
#include "hud/ForgeChoice.h"

#include <string>

#include "items/ListPopKit.h"
#include "items/Ozm_Form.h"
#include "ui/Cursor.h"
#include "world/FeatureWindowLink.h"

void ShowForgeChoice() {
  listpop::Build("forge choice", [](TOzm_Form& f) {
    listpop::Begin(f, {"add004", 302, 228, 144, 196}, std::string(), false, 0, listpop::kBlue, listpop::kBlue);
    f.AddOption("制作天勤武器");
    f.AddOption("强化天勤武器");
    f.FOnChoose = &ForgeChoiceDone;
    f.ShowList(1);
    f.SetLineHeight(30);
    f.SetTextTop(50);
  });
}

void ForgeChoiceDone(int32_t Option) {
  if (Option == 1) {
    // The cursor goes back to kind 0 before the recipe window opens; without a cursor object this
    // step is skipped.
    if (wb_Cursor) wb_Cursor->SetKind(0);
    // Made once and kept; refilled for the skill on every choice.
    OpenCraftRecipeWindow(201);
  } else if (Option == 2) {
    OpenInlayWindowOf(2);
  }
}
