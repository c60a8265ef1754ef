// The message log: link tables read off chat payloads, chat lines of any bytes,
// channels and link flags, rows drawn from any scroll position in every font size,
// notices queued and stepped. The history never holds more than 200 rows or copies,
// every row's copy index names a held copy, every row's links fit in its text, and
// the ticker's queue shrinks to nothing once it has run long enough. The window's
// edges, arrows and thumb and its saved height (four bytes) keep its height, first
// row and thumb in range.
//
// Input: steps, each an operation byte and its values.
#include <algorithm>
#include <string>

#include "common/FuzzTarget.h"
#include "engine/tables/ItemTable.h"
#include "engine/tables/ShortString.h"
#include "engine/util/FrameClock.h"
#include "hud/NoteForm.h"
#include "platform/Streams.h"
#include "ui/ScrollButton.h"

namespace {

constexpr int kMaxSteps = 300;
constexpr size_t kMaxText = 300;

void CheckHistory(const Twb_NoteForm& log) {
  FUZZ_CHECK(log.Rows().size() <= 200);
  FUZZ_CHECK(log.Copies().size() <= 200);
  FUZZ_CHECK(log.FChatLines.size() == log.Copies().size());
  for (const auto& copy : log.Copies()) FUZZ_CHECK(copy.size() <= 90);
  for (const auto& row : log.Rows()) {
    FUZZ_CHECK(row.Copy < log.Copies().size());
    for (const auto& link : row.Links)
      if (!link.Text.empty()) FUZZ_CHECK(static_cast<size_t>(link.X / 8) + link.Text.size() <= row.Text.size());
  }
  FUZZ_CHECK(log.ExpandedLinks().size() <= 5);
}

// The window keeps to the heights its edges give, its first row in range and its
// thumb within its track.
void CheckWindow(const Twb_NoteForm& log) {
  FUZZ_CHECK(log.Height >= 100 && log.Height <= 368);
  FUZZ_CHECK(log.FirstRow() >= 0);
  FUZZ_CHECK(log.FirstRow() <= std::max(0, static_cast<int32_t>(log.Rows().size()) - log.VisibleRows()));
  if (log.FThumb) FUZZ_CHECK(log.FThumb->Top <= log.FThumb->MaxPos);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Items 1..6 with names of every length a record holds (6 stays nameless).
  const char* names[] = {"A", "Sword", "ABCDEFGHIJKLMNOPQRST", "\xB0\xA1\xB0\xA1", nullptr};
  for (uint16_t i = 1; i <= 6; ++i) {
    ItemIndexMap[i] = i;
    ItemTable[i] = ItemRecord{};
    ItemTable[i].Number = i;
    if (i <= 4) SetShortStr(ItemTable[i].Name, names[i - 1]);
    if (i == 5) SetShortStr(ItemTable[i].Name, std::string(64, 'L'));
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  wb_NowTime = 1'000'000;
  Twb_NoteForm log;
  for (int step = 0; step < kMaxSteps && !in.Empty(); ++step) {
    switch (in.Below(9)) {
      case 0: {
        std::string payload = in.Part().substr(0, kMaxText);
        const std::string before = payload;
        if (!log.ReadItemLinks(payload)) FUZZ_CHECK(payload == before);
        FUZZ_CHECK(log.FItemLinks.size() <= 5);
        break;
      }
      case 1: {
        const std::string text = in.Part().substr(0, kMaxText);
        const int32_t channel = static_cast<int32_t>(in.Below(17));
        const bool check = in.Bool();
        const int32_t speaker = static_cast<int32_t>(in.U32());
        const size_t rowsBefore = log.Rows().size();
        log.AddChatLine(text, channel, check, speaker);
        FUZZ_CHECK(log.Copies().back() == log.Copies().back().substr(0, 90));
        // An empty line keeps its copy and adds no row.
        if (!text.empty()) {
          FUZZ_CHECK(!log.Rows().empty());
          if (channel == 9) FUZZ_CHECK(log.Rows().back().Speaker == -1);
        } else {
          FUZZ_CHECK(log.Rows().size() == rowsBefore);
        }
        break;
      }
      case 2:
        // The client scrolls only within the rows (the arrows, the thumb, a new line
        // at the end, a resize or a font change), so the first row picked is too.
        log.SetFirstRow(std::min(in.Between(-5, 210),
                                 std::max(0, static_cast<int32_t>(log.Rows().size()) - log.VisibleRows())));
        log.FDisplayMode = static_cast<uint8_t>(in.Below(4));
        log.FInteractive = in.Bool();
        log.FHoverRow = in.Between(-1, 25);
        log.FMouseX = in.Between(0, 800);
        log.FMouseY = in.Between(0, 600);
        log.DrawRows();
        break;
      case 3:
        log.SetFontSize(in.Between(-1, 3));
        break;
      case 4:
        log.ClearChat();
        FUZZ_CHECK(log.Rows().empty() && log.Copies().empty() && log.FirstRow() == 0);
        break;
      case 5:
        log.AddMessage(in.Part().substr(0, 60), in.Byte());
        break;
      case 7: {
        // The window: an edge dragged, the arrows and the thumb.
        const int32_t y = in.Between(0, 600);
        const int32_t downX = in.Between(0, 300);
        const int32_t downY = in.Between(0, 600);
        log.MouseDown(0, downX, downY);
        log.MouseMove(0, 10, y);
        log.MouseUp(0, 10, y);
        if (in.Bool()) log.ScrollUp();
        if (in.Bool()) log.ScrollDown();
        if (in.Bool() && log.FThumb) {
          log.FThumb->Top = in.Between(-20, 400);
          log.ThumbMoved();
          log.UpdateThumb();
        }
        CheckWindow(log);
        break;
      }
      case 8: {
        // A saved layout of any four bytes (or fewer).
        const std::string layout = in.Part().substr(0, 4);
        TMemoryStream stream;
        if (!layout.empty()) stream.WriteBuffer(layout.data(), static_cast<int64_t>(layout.size()));
        stream.SetPosition(0);
        try {
          log.LoadFromStream(stream);
        } catch (const EReadError&) {
          FUZZ_CHECK(layout.size() < 4);
        }
        CheckWindow(log);
        break;
      }
      default:
        wb_NowTime += in.Below(300);
        log.DrawTicker();
        break;
    }
    CheckHistory(log);
  }
  // Run long enough, the ticker empties: at most every 2 x 100 ms per byte.
  for (int frame = 0; frame < 200'000 && !log.FMessages.empty(); ++frame) {
    wb_NowTime += 201;
    log.DrawTicker();
  }
  FUZZ_CHECK(log.FMessages.empty());
  return 0;
}
