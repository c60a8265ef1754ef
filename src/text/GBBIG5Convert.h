#pragma once
// Whole-text conversion between GBK and Big5 through the system's code pages, with the
// simplified/traditional character mapping on the way. Class operations only.
#include <string>
#include <string_view>

class TGBBIG5Convert {
 public:
  TGBBIG5Convert() = delete;
  // Big5 -> GBK, then every character to its simplified form.
  static std::string Big5ToSimplifiedGB(std::string_view Text);
  // Every GBK character to its traditional form, then to Big5; characters Big5 lacks
  // come out as '?'.
  static std::string GBToTraditionalBig5(std::string_view Text);
};
