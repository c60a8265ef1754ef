// The stage's name rules and word filter, which the handlers and the windows below the
// stage ask (the server decides what is filtered).
#include <string>

#include "hud/CommandForm.h"
#include "platform/SysUtils.h"
#include "shell/stage/StageContext.h"
#include "text/ChineseType.h"
#include "text/DirtyWord.h"
#include "text/GBBIG5Convert.h"

bool TStageContext::IsValidName(const std::string& name) const {
  // A name typed in Big5 mode is compared and filtered as GB text; a GB name is taken
  // as it is (converting it as Big5 would garble it, and "系统" would pass).
  const std::string working = IsSimplifiedChinese(false) ? name : TGBBIG5Convert::Big5ToSimplifiedGB(name);
  if (!Twb_CommandForm::HasNoBlanks(name)) return false;
  if (Trim(working) == kSystemName) return false;
  if (!IsPlainText(name)) return false;
  return !HasDirtyWord(working);
}

bool TStageContext::HasDirtyWord(const std::string& text) const {
  // The servers of the third and fourth hundred filter nothing.
  if (FServerNo >= 201 && FServerNo <= 400) return false;
  return wb_DirtyWord && wb_DirtyWord->Contains(text);
}
