#include "features/pets/QOR_PhCamera.h"

void QOR_PhCamera::WriteSideFile(const std::string&, int, TDateTime) {}
