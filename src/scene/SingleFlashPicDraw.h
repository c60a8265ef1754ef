#pragma once
// One of the three light-overlay places of a character on the map; each character
// creates its three with itself and frees them with itself.
class TSingleFlashPicDraw {};
