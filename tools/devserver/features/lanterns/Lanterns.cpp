// The wish lanterns' garden of the demo (map 2808, tools/fixtures/DemoLanternGarden):
// the spot (1900, 700) of the village leads in, the garden's spot (200, 1200) back.
// Entering lights the lanterns with two strangers' wishes (on lanterns 3 and 14), so
// that the player may still make the day's wish; a wish asked for (9E 3F, the lantern's number) opens the wish
// editor for that lantern (188/76), and the text written (9E 3E) hangs on it as the
// own wish (188/74).
#include <cstdlib>
#include <string>

#include "devserver/features/lanterns/Lanterns.h"
#include "devserver/features/contests/Quiz.h"
#include "devserver/features/houses/HouseScenario.h"
#include "fixtures/DemoLanternGarden.h"
#include "fixtures/HouseServiceWriter.h"
#include "platform/CodePage.h"

namespace {

constexpr int kEntryX = 1900, kEntryY = 700;
constexpr int kBackX = 1850, kBackY = 760;
// Wishers the garden does not know: their lanterns name nobody.
constexpr uint32_t kLanternStranger = 777002, kLanternSecondStranger = 777004;

}  // namespace

void TDevLanterns::SendWishLanterns(int map) {
  if (map != fixtures::kDemoLanternMap || Session().Feature<TDevQuiz>().SendRiddleLanterns()) return;
  Send(188, fixtures::WriteWishLanternsLit());
  Send(188, fixtures::WriteWishLanternList(
                {{kLanternSecondStranger, 3, Utf8ToGbk("愿花好月圆")}, {kLanternStranger, 14, Utf8ToGbk("愿五谷丰登")}}));
  Log("   the wish lanterns lit, with two wishes");
}

bool TDevLanterns::OnLanternWalkEnd(int x, int y) {
  if (FScenario.Section<TDevHouseScenario>().Village == 0) return false;
  const auto near = [&](int dx, int dy) { return std::abs(x - dx) <= 40 && std::abs(y - dy) <= 40; };
  if (MapNow() == FScenario.Section<TDevHouseScenario>().Village && near(kEntryX, kEntryY)) {
    SendMapChange(fixtures::kDemoLanternMap, fixtures::kDemoLanternX, fixtures::kDemoLanternY, 4);
    return true;
  }
  if (MapNow() == fixtures::kDemoLanternMap && near(fixtures::kDemoLanternDoorX, fixtures::kDemoLanternDoorY)) {
    SendMapChange(FScenario.Section<TDevHouseScenario>().Village, kBackX, kBackY, 4);
    return true;
  }
  return false;
}

void TDevLanterns::OnMakeWish(const std::string& m) {
  if (m.size() < 3) return;
  const auto lantern = static_cast<uint8_t>(m[2]);
  Send(188, std::string{static_cast<char>(76), static_cast<char>(lantern)});
  Log("   the wish editor for lantern " + std::to_string(lantern));
}

void TDevLanterns::OnWishText(const std::string& m) {
  if (m.size() < 4) return;
  const auto lantern = static_cast<uint8_t>(m[2]);
  Send(188, fixtures::WriteWishLantern(OwnId(), lantern, m.substr(3)));
  Log("   a wish on lantern " + std::to_string(lantern));
}
