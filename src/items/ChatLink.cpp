/*
 * Hands out the installed chat link, or one shared default object while none is set.
 */
#include "items/ChatLink.h"

#include <utility>

namespace {
IChatLink gChatDefaultLink;
IChatLink* gChatLink = nullptr;
}  // namespace

IChatLink& ChatLink() { return gChatLink ? *gChatLink : gChatDefaultLink; }

IChatLink* SetChatLink(IChatLink* link) { return std::exchange(gChatLink, link); }
