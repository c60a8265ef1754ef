/*
 * Keeps a pointer to the installed dialogue box and a default box that reports the window as not
 * built and returns false, so TalkBox always has an object to give.
 */
#include "scene/TalkLink.h"

#include "engine/util/NotBuilt.h"

namespace {
ITalkBox gDefault;
ITalkBox* gBox = nullptr;
}  // namespace

bool ITalkBox::ShowTalk(TObject*, const std::string&, const std::vector<std::string>&) {
  NotBuilt("hud", "talk window");
  return false;
}

bool ITalkBox::AskQuestion(TObject*, const std::string&, const std::string*, const std::vector<std::string>&,
                           std::function<void(int32_t)>) {
  NotBuilt("hud", "talk window");
  return false;
}

ITalkBox& TalkBox() { return gBox ? *gBox : gDefault; }

ITalkBox* SetTalkBox(ITalkBox* Box) {
  ITalkBox* old = gBox;
  gBox = Box;
  return old;
}
