// The readers of the organisation's members on line (92) and of the war news (173/10)
// with any payload, in a game session of the organisations module: a record cut short
// ends the list, the pages always cover the list, the war news never shows more rows
// than it built nor scrolls past them.
//
// Input: messages, each a kind byte (even: members on line, odd: war news) and the
// payload as a part.
#include <memory>
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "features/orgs/OrgMembers.h"
#include "features/orgs/OrgsNews.h"
#include "world/OrgManager.h"
#include "world/Role.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/orgs/OrgsState.h"

void RegisterOrgs(TGameModule& m);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 20000) return 0;
  fuzz::TInput in(data, size);
  TDispatch handlers;
  TGameModule modules{handlers};
  RegisterOrgs(modules);
  auto role = std::make_unique<Twb_Role>();
  role->FId = 5000;
  role->SetOrgId(40);
  wb_Role1 = role.get();
  auto orgs = std::make_unique<Twb_OrgManager>();
  orgs->GetByIndex(orgs->Add(40))->Name = "Own";
  auto session = std::make_unique<TGameSession>(modules);
  wb_GameSession = session.get();
  SessionValue(&TWorldState::wb_OrgManager) = orgs.get();
  while (!in.Empty()) {
    const bool news = in.Byte() % 2 == 1;
    const std::string payload = in.Part();
    if (news) {
      if (SessionSlot(&TOrgsState::wb_OrgsNews)) SessionSlot(&TOrgsState::wb_OrgsNews)->CloseWindow();
      OpenOrgsNews(payload);
      const TOzm_OrgsNews& w = *SessionSlot(&TOrgsState::wb_OrgsNews);
      FUZZ_CHECK(w.RowCount == static_cast<int32_t>(w.NameColumn.size()));
      FUZZ_CHECK(w.NameColumn.size() == w.StateColumn.size());
      FUZZ_CHECK(w.RowCount <= 1 + 3 + 30);
      FUZZ_CHECK(w.VisibleCount <= TOzm_OrgsNews::kShownRows);
      for (const std::string& name : w.News.Names) FUZZ_CHECK(name.size() <= 20);
      FUZZ_CHECK(w.News.Declarer.size() <= 22 && w.News.Target.size() <= 22 && w.News.AidTarget.size() <= 22);
    } else {
      if (SessionSlot(&TOrgsState::wb_OrgManOnLine)) SessionSlot(&TOrgsState::wb_OrgManOnLine)->CloseWindow();
      OpenOrgOnlineList(payload);
      Twb_OrgManOnLine& w = *SessionSlot(&TOrgsState::wb_OrgManOnLine);
      const auto count = static_cast<int32_t>(w.Names.size());
      FUZZ_CHECK(w.Ranks.size() == w.Names.size() && w.Titles.size() == w.Names.size());
      FUZZ_CHECK(w.PageCount * Twb_OrgManOnLine::kPageRows >= count);
      for (int32_t p = 0; p < w.PageCount; ++p) {
        FUZZ_CHECK(w.LastRow < count && w.FirstRow <= w.LastRow + 1);
        w.NextPage();
      }
    }
  }
  SessionValue(&TWorldState::wb_OrgManager) = nullptr;
  wb_GameSession = nullptr;
  session.reset();
  orgs.reset();
  wb_Role1 = nullptr;
  role.reset();
  return 0;
}
