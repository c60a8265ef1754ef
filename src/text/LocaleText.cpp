#include "text/LocaleText.h"

#include "platform/CodePage.h"
#include "platform/SysUtils.h"
#include "text/GBBIG5Convert.h"

// Only a traditional-Chinese locale converts: a player on any other locale reads the
// client's own simplified texts best as they are.
bool LocaleIsSimplified = true;

void InitLocale() {
  LocaleIsSimplified = !SystemLocaleIsTraditional();
  SetLocalTextConverter(&LocalText);
}

std::string LocalText(const std::string& text) {
  if (LocaleIsSimplified) return text;
  return TGBBIG5Convert::GBToTraditionalBig5(text);
}

std::string Big5TextToGB(const std::string& text) { return TGBBIG5Convert::Big5ToSimplifiedGB(text); }

std::string LocalDateTimeToStr(TDateTime value) {
  const TDateTimeParts p = DecodeDateTime(value);
  // Our date text is plain digits, the same in both code pages.
  return Format("%d-%d-%d %d:%02d:%02d", p.Year, p.Month, p.Day, p.Hour, p.Minute, p.Second);
}
