#include "world/RoleSettings.h"

#include <utility>

namespace {
TRoleSettingsLink& Link() {
  static TRoleSettingsLink link;
  return link;
}
}  // namespace

TRoleSettingsLink SetRoleSettingsLink(TRoleSettingsLink link) { return std::exchange(Link(), std::move(link)); }

TItemBarPages* RoleItemBarPages() { return Link().ItemBarPages ? Link().ItemBarPages() : nullptr; }

int RoleShownItemBarPage() { return Link().ShownItemBarPage ? Link().ShownItemBarPage() : 0; }

uint8_t RoleOption(int Index) { return Link().Option ? Link().Option(Index) : 0; }

std::vector<std::string> RoleFriendNames() { return Link().FriendNames ? Link().FriendNames() : std::vector<std::string>(); }

namespace {
TItemBarPageSetter& PageSetter() {
  static TItemBarPageSetter setter;
  return setter;
}
}  // namespace

TItemBarPageSetter SetRoleItemBarPageSetter(TItemBarPageSetter Setter) {
  return std::exchange(PageSetter(), std::move(Setter));
}

void SetRoleShownItemBarPage(int Page) {
  if (Page >= 1 && Page <= kItemBarPages && PageSetter()) PageSetter()(Page);
}
