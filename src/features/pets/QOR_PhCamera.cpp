#include "features/pets/QOR_PhCamera.h"

#include "engine/util/NotBuilt.h"

void QOR_PhCamera::WriteSideFile(const std::string&, int, TDateTime) {
  NotBuilt("features/pets", "screenshot side file");
}
