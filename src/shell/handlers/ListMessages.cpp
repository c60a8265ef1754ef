// The three list messages (115 the bounty list, 121 the game masters on line, 144
// the mentors): the payload goes whole to the shared choice list of that group.
#include <string>

#include "items/ListPops.h"
#include "net/PayloadReader.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"

namespace {

void OnList115(TStageContext&, TPayloadReader& r) { BuildOzmListPop(115, 0, std::string(r.Whole())); }
void OnList121(TStageContext&, TPayloadReader& r) { BuildOzmListPop(121, 0, std::string(r.Whole())); }
void OnList144(TStageContext&, TPayloadReader& r) { BuildOzmListPop(144, 0, std::string(r.Whole())); }

}  // namespace

void RegisterListHandlers(TDispatch& d) {
  d.Add(115, "OnList115", OnList115);
  d.Add(121, "OnList121", OnList121);
  d.Add(144, "OnList144", OnList144);
}
