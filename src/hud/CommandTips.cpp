// The players' tips: read from "dat\tip.dat" once while the command panel lives,
// listed in the choice dialog and read in the reading window.
#include <cstdio>
#include <string>

#include "engine/Folders.h"
#include "engine/util/FileLog.h"
#include "engine/util/NotBuilt.h"
#include "hud/CommandForm.h"
#include "hud/TipFile.h"
#include "items/ListPopKit.h"
#include "items/Ozm_Form.h"
#include "platform/Files.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameEvents.h"

namespace {

// The option text: the number, a dot and the title padded to 35 bytes (a longer one
// stays whole).
std::string TipOption(const TTipRecord& tip) {
  std::string title = tip.Title;
  if (title.size() < 35) title.append(35 - title.size(), ' ');
  return tip.Number + "." + title;
}

}  // namespace

int32_t Twb_CommandForm::LoadTips() {
  if (!FTips.empty()) return static_cast<int32_t>(FTips.size());
  const std::string name = wb_ProgramFolder + "dat\\tip.dat";
  std::string data;
  if (!FileExists(name) || !ReadWholeFile(name, data)) return 0;
  std::string problem;
  FTips = tipfile::Parse(data, &problem);
  if (!problem.empty()) WriteLog("tip.dat: " + problem);
  return static_cast<int32_t>(FTips.size());
}

void Twb_CommandForm::ShowTipsList() {
  listpop::Build("tips list", [this](TOzm_Form& f) {
    listpop::Begin(f, {"amuse21", 260, 150, 353, 217}, "岚老师的小提醒", false, 0, listpop::kBlue, listpop::kDark);
    if (f.CloseButton) f.CloseButton->SetBounds(315, 20, 16, 16);
    // The list stays open while a tip is read.
    f.FCloseOnChoose = false;
    f.FOnChoose = [](int32_t option) {
      if (wb_CommandForm) wb_CommandForm->ShowTip(option);
    };
    const int32_t n = LoadTips();
    for (int32_t i = 0; i < n; ++i) f.AddOption(TipOption(FTips[static_cast<size_t>(i)]));
    f.ShowList(2);
  });
}

void Twb_CommandForm::ShowTip(int32_t option) {
  if (option < 1 || option > static_cast<int32_t>(FTips.size())) return;
  if (!RaiseGameEvent(TTipAsked{FTips[static_cast<size_t>(option - 1)].Text})) NotBuilt("features/mall", "the tip's reading window");
}
