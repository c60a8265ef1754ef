/*
 * Defines the display-wide shared objects; the JPEG buffer takes 1,440,000 bytes from start-up.
 */
#include "engine/pictures/SharedSurfaces.h"

uint8_t wb_Is15BitDisplay = 0;
TDirectDrawSurface* wb_SharedIconSurface = nullptr;
std::vector<uint8_t> wb_JpegBuffer(800 * 600 * 3);
