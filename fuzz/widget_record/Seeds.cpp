/*
 * Saves real windows with zero to three label and editor pairs, so the fuzzer starts from
 * well-formed records, then adds bare heights for the second log. No selector byte leads them, as
 * the target reads the same bytes both ways.
 */
#include <string>

#include "common/Seeds.h"
#include "platform/Streams.h"
#include "ui/Editor.h"
#include "ui/Form.h"
#include "ui/Label.h"

FUZZ_SEEDS(widget_record) {
  for (int children = 0; children < 4; ++children) {
    Twb_Form src;
    src.Caption = "窗口标题";
    // Forms 1 and 3 keep their hint text with ShowHint off, so both states are saved.
    src.ShowHint = children % 2 == 0;
    src.Hint = "提示";
    for (int i = 0; i < children; ++i) {
      auto* label = new Twb_Label(&src);
      label->SetCaption("名字" + std::to_string(i));
      auto* editor = new Twb_Editor(&src);
      editor->Caption = "e";
      editor->ShowHint = i % 2 == 0;
    }
    TMemoryStream s;
    src.SaveToStream(s);
    seeds.Add("form" + std::to_string(children), std::string(reinterpret_cast<const char*>(s.Memory()), static_cast<size_t>(s.Size())));
  }
  // The second message log's heights: in range, below, above, negative and cut short.
  for (const std::string& h : {std::string("\x96\x00\x00\x00", 4), std::string("\x05\x00\x00\x00", 4),
                               std::string("\xFF\xFF\xFF\x7F", 4), std::string("\x00\x00\x00\x80", 4),
                               std::string("\x96\x00", 2)})
    seeds.Add("second_log_height_" + std::to_string(static_cast<uint8_t>(h[0])) + "_" + std::to_string(h.size()), h);
}
