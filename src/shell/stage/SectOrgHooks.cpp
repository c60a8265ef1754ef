// What the sect and organisation tables ask of the stage: the listed ids (they hold
// no honour title), the filtered words (an organisation name holding one is refused)
// and the rank editor of the rank-view window's "ChangeRank" and of the command panel.
#include <algorithm>

#include "features/orgs/OrgRankForm.h"
#include "shell/stage/StageContext.h"
#include "world/FactionManager.h"
#include "world/OrgManager.h"

bool TStageContext::IsListedId(int32_t id) const {
  const auto count = static_cast<std::ptrdiff_t>(std::clamp<int32_t>(FIdCount, 0, static_cast<int32_t>(FIds.size())));
  return std::find(FIds.begin(), FIds.begin() + count, static_cast<uint32_t>(id)) != FIds.begin() + count;
}

void TStageContext::ConnectSectAndOrgHooks() const {
  // The tables live with the world, the stage controller longer: the hooks ask the
  // live controller, so a table never calls into a freed one.
  if (wb_FactionManager)
    wb_FactionManager->FIsListedId = [](int32_t id) { return StageContext() && StageContext()->IsListedId(id); };
  if (wb_OrgManager) {
    wb_OrgManager->FHasDirtyWord = [](const std::string& text) {
      return StageContext() && StageContext()->HasDirtyWord(text);
    };
    // The rank editor answers the table: a rank (mode 2) or a title (mode 1).
    wb_OrgManager->FOpenRankEditor = [] {
      OpenOrgRankEditor(2, [](bool Ok, const std::string& Text) {
        if (wb_OrgManager) wb_OrgManager->OnRankEntered(Ok, Text);
      });
    };
    wb_OrgManager->FOpenTitleEditor = [] {
      OpenOrgRankEditor(1, [](bool Ok, const std::string& Text) {
        if (wb_OrgManager) wb_OrgManager->OnTitleEntered(Ok, Text);
      });
    };
  }
}
