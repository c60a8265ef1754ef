/*
 * Replaces the overlay records with those of a file, keeping the old list when ReadCountedFile
 * returns false.
 */
#include "scene/FlashPicManager.h"

#include "engine/Folders.h"
#include "engine/tables/CountedFile.h"

void TFlashPicManager::LoadFromFile() { LoadFromFile(wb_DataFolder + "dat\\SingleFlashPic.dat"); }

void TFlashPicManager::LoadFromFile(const std::string& path) {
  std::vector<TFlashPicRecord> records;
  if (ReadCountedFile(path, records)) FRecords = std::move(records);
}
