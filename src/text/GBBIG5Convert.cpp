/*
 * Passes text through UTF-8 in both directions, because the simplified/traditional mapping works
 * between the two code-page steps.
 */
#include "text/GBBIG5Convert.h"

#include "platform/CodePage.h"

std::string TGBBIG5Convert::Big5ToSimplifiedGB(std::string_view Text) {
  return ConvertCodePage(TraditionalToSimplified(Big5ToUtf8(Text)), CP_UTF8, CP_GBK);
}

std::string TGBBIG5Convert::GBToTraditionalBig5(std::string_view Text) {
  return Utf8ToBig5(SimplifiedToTraditional(GbkToUtf8(Text)));
}
