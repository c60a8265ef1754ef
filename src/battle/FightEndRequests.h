#pragma once
// The short battle commands: the own or a run unit's stance (222) and side (214), the
// two end requests (229, 230), the escape (249), the formation requests (232, 236 and
// the stance message under 236), the hosting client's reports of the field (210, 217,
// 219), the frame lag (237), the ready signal (238) and the sect-skill charge (245).
// The body builders take what they send as arguments; the branches read the battle
// and hand the bodies on.
#include <cstdint>
#include <string>
#include <vector>

class TDZ_Fight;

// ---- Bodies (after the code byte) ----
std::string BattleNumberBody(int32_t BattleNo, uint8_t GridLast);                               // 210
std::string SideChangeBody(int32_t Id, uint8_t Side, uint8_t Check);                             // 214
// 217: the battle number, its check, then each cell as its two grid indices.
struct TGridPair {
  uint8_t First, Second;
};
std::string DeploymentCellsBody(uint16_t BattleNo, uint8_t Check, const std::vector<TGridPair>& Cells);
std::string QueuedCommandBody(int32_t Id, uint8_t Command, int32_t Serial, uint8_t Check);      // 222
std::string EndRequestBody(uint8_t EndByte, int32_t Serial, uint8_t Check);                     // 229, 230
std::string FormationRequestBody(uint8_t Mode, uint8_t Check, const std::vector<int32_t>& Ids);  // 232
std::string FormationArtBody(int32_t Art, uint8_t Check);                                        // 236
// The stance message under code 236: the stance's art value (0 leaves), check, 0x01.
std::string StanceBody(int32_t Value, uint8_t Check);

// The sums the check bytes are taken of (offsets included).
int64_t SideChangeCheckSum(int32_t Id, int32_t Side);
int64_t DeploymentCheckSum(uint16_t BattleNo);
int64_t QueuedCommandCheckSum(int32_t Serial, int32_t Command);
int64_t EndRequestCheckSum(int32_t Serial, uint8_t Code);
int64_t FormationArtCheckSum(int32_t Art);
int64_t ReadyCheckSum(int32_t Id);

// The end byte of 229 or 230 for key K (own character id + FRandIndex) and the keyed
// end code; Random4 draws 0..3 where the byte is drawn.
uint8_t EndRequestByte(uint8_t Code, int64_t K, uint16_t EndCodeKeyed, int32_t (*Random4)());

// Queues the stance message with Value (0: the stance is left).
void SendStanceMessage(int32_t Value);

// Runs codes 210, 214, 217, 219, 222, 229, 230, 232, 236, 237, 238, 245 and 249
// whole (rules, body, gate and send); false for any other code. A value the wire
// cannot carry sends nothing (logged).
bool RunEndOrFormationCommand(TDZ_Fight& Fight, uint8_t Code, uint8_t Mode, int32_t Param);
