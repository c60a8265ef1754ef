#include "platform/Url.h"

#include "platform/Host.h"

void OpenURL(const std::string& url) {
  if (url.empty()) return;  // nothing to open
  Host().OpenURL(url);
}
