// The three list messages (115 the bounty list, 121 the game masters on line, 144
// the mentors): the payload goes whole to the shared choice list of that group.
#include <string>

#include "items/ListPops.h"
#include "shell/stage/StageCtrl.h"

void Twb_StageCtrl::OnList115(const std::string& payload) { BuildOzmListPop(115, 0, payload); }
void Twb_StageCtrl::OnList121(const std::string& payload) { BuildOzmListPop(121, 0, payload); }
void Twb_StageCtrl::OnList144(const std::string& payload) { BuildOzmListPop(144, 0, payload); }
