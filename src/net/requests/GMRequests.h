#pragma once
// The game-master requests (code 's'), the headquarters request of the game-master
// key, the server list and the local log of imprisonments.
#include <cstdint>
#include <optional>
#include <string>

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

// The values one game-master command carried: id and kind always, the others when
// the command carries them. The caller hands them to the window stack, which keeps
// the last command.
struct TNetGMCommand {
  uint32_t Target = 0;
  uint8_t Kind = 0;
  std::optional<uint32_t> Value;
  std::optional<uint8_t> Kind2;
  std::optional<std::string> Text;
};

// The number of lines LoadServerList read (the lines: the sender's FServerLines).
extern int32_t wb_ServerLineCount;

// Every 's' request returns the values it carried, for the window stack to keep.
// The plain command: 's', u32 id, the kind, then the game-master window's text.
TNetGMCommand SendGMCommand(Twb_MsgSender& s, int64_t id, int kind, const std::string& windowText);
TNetGMCommand SendGMText(Twb_MsgSender& s, int64_t id, int kind, const std::string& text);
TNetGMCommand SendGMItemCommand(Twb_MsgSender& s, int64_t id, int kind, int value);
TNetGMCommand SendGMValue(Twb_MsgSender& s, int64_t id, int kind, int value, int extra);
// Game masters with an id of the prison list (OwnId: the own figure's) also log
// the imprisonment.
TNetGMCommand SendGMPrison(Twb_MsgSender& s, int64_t id, int kind, int days, int32_t ownId);
// The window stack's headquarters scene (9601..9613, else 9602) and seconds (0 or
// less: 300). The caller notes with the scene controller that it was sent.
void SendGMHeadquarters(Twb_MsgSender& s, int32_t sceneNo, int32_t seconds);
void LoadServerList(Twb_MsgSender& s);
