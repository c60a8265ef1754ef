#include "world/RoleSettings.h"

#include "world/session/GameEvents.h"

// Unanswered asks keep their defaults: no settings read outside the world is no fault.
TItemBarPages* RoleItemBarPages() {
  TItemBarPagesAsked ask;
  RaiseGameEvent(ask);
  return ask.Pages;
}

int RoleShownItemBarPage() {
  TItemBarPagesAsked ask;
  RaiseGameEvent(ask);
  return ask.Shown;
}

uint8_t RoleOption(int Index) {
  TRoleOptionAsked ask{Index};
  RaiseGameEvent(ask);
  return ask.Value;
}

std::vector<std::string> RoleFriendNames() {
  TFriendNamesAsked ask;
  RaiseGameEvent(ask);
  return ask.Names;
}

void SetRoleShownItemBarPage(int Page) {
  if (Page >= 1 && Page <= kItemBarPages) RaiseGameEvent(TShownItemBarPageSet{Page});
}
