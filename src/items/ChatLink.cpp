#include "items/ChatLink.h"

#include <utility>

namespace {
IChatLink gDefaultLink;
IChatLink* gLink = nullptr;
}  // namespace

IChatLink& ChatLink() { return gLink ? *gLink : gDefaultLink; }

IChatLink* SetChatLink(IChatLink* link) { return std::exchange(gLink, link); }
