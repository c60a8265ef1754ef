/*
 * Holds a pointer to the installed command link without owning it; null makes CommandLink return
 * the default object.
 */
#include "items/CommandLink.h"

namespace {
ICommandLink gCommandDefaultLink;
ICommandLink* gCommandLink = nullptr;
}  // namespace

ICommandLink& CommandLink() { return gCommandLink ? *gCommandLink : gCommandDefaultLink; }

ICommandLink* SetCommandLink(ICommandLink* link) {
  ICommandLink* old = gCommandLink;
  gCommandLink = link;
  return old;
}
