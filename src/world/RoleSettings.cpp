#include "world/RoleSettings.h"

#include <utility>

namespace {
TRoleSettingsLink& RoleSettingsLinkRef() {
  static TRoleSettingsLink link;
  return link;
}
}  // namespace

TRoleSettingsLink SetRoleSettingsLink(TRoleSettingsLink link) { return std::exchange(RoleSettingsLinkRef(), std::move(link)); }

TItemBarPages* RoleItemBarPages() { return RoleSettingsLinkRef().ItemBarPages ? RoleSettingsLinkRef().ItemBarPages() : nullptr; }

int RoleShownItemBarPage() { return RoleSettingsLinkRef().ShownItemBarPage ? RoleSettingsLinkRef().ShownItemBarPage() : 0; }

uint8_t RoleOption(int Index) { return RoleSettingsLinkRef().Option ? RoleSettingsLinkRef().Option(Index) : 0; }

std::vector<std::string> RoleFriendNames() { return RoleSettingsLinkRef().FriendNames ? RoleSettingsLinkRef().FriendNames() : std::vector<std::string>(); }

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
