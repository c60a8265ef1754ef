#include "items/CommandLink.h"

namespace {
ICommandLink gDefaultLink;
ICommandLink* gLink = nullptr;
}  // namespace

ICommandLink& CommandLink() { return gLink ? *gLink : gDefaultLink; }

ICommandLink* SetCommandLink(ICommandLink* link) {
  ICommandLink* old = gLink;
  gLink = link;
  return old;
}
