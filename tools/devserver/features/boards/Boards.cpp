// The top-ten rankings of the demo: every ranking query (0x56, code) is answered with
// the board (57) of three places; and the appearance change (0x91) is granted at once.
// The board's kind is the code's own ranking: codes 2 to
// 10 and 12 to 22 are rankings 1 to 20 as the chooser lists them, 23 to 39 the sects'
// and the unaffiliated board (21 to 37), 40 and 41 the golden-mind and the officials'
// boards (39, 40).
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/boards/Boards.h"
#include "platform/CodePage.h"

namespace {

constexpr uint8_t kBoardCode = 57;

uint8_t BoardKindOf(uint8_t Code) {
  if (Code >= 2 && Code <= 8) return static_cast<uint8_t>(Code - 1);
  if (Code == 10) return 8;
  if (Code >= 12 && Code <= 22) return static_cast<uint8_t>(Code - 2);
  if (Code >= 23 && Code <= 39) return static_cast<uint8_t>(Code - 2);
  if (Code == 40 || Code == 41) return static_cast<uint8_t>(Code - 1);
  return 0;
}

std::string Place(const std::string& Name, uint32_t Value) {
  const std::string gbk = Utf8ToGbk(Name);
  return std::string(1, static_cast<char>(gbk.size())) + gbk + IntToBytes(Value) + IntToBytes(0);
}

}  // namespace

void TDevBoards::OnRankingQuery(const std::string& m) {
  if (m.size() < 2) return;
  const uint8_t kind = BoardKindOf(static_cast<uint8_t>(m[1]));
  if (kind == 0) return;
  Send(kBoardCode, std::string(1, static_cast<char>(kind)) + Place("店小二", 98765) + Place("老铁匠", 4321) +
                       Place("武馆教头", 0));
  Log("   the top-ten board " + std::to_string(kind) + ": three places");
}

// 0x91, the body's figure code, the face, the serial, the check and for modes 1 to 3 the
// mode: the own character's figure bytes change (175/5: id, figure, base figure).
void TDevBoards::OnFigureChange(const std::string& m) {
  if (m.size() < 8 || !InWorld()) return;
  const uint8_t figure = static_cast<uint8_t>(m[1]), face = static_cast<uint8_t>(m[2]);
  Send(175, std::string(1, '\x05') + IntToBytes(OwnId()) + std::string(1, static_cast<char>(figure)) +
                std::string(1, static_cast<char>(face)));
  Log("   the figure becomes " + std::to_string(figure) + " with face " + std::to_string(face));
}
