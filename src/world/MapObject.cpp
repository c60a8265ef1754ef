/*
 * Destroying a map object clears the references to it in the menu handler, cursor, scene state and
 * map view, skipping those that do not exist.
 */
#include "world/MapObject.h"

#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "world/MapView.h"
#include "world/SceneState.h"

TMapObject::~TMapObject() { ForgetWorldObject(this); }

void ForgetWorldObject(const TObject* Object) {
  if (!Object) return;
  if (wb_MenuHandler) wb_MenuHandler->ForgetObject(Object);
  if (wb_Cursor) wb_Cursor->ForgetObject(Object);
  if (wb_SceneState) wb_SceneState->ForgetObject(Object);
  if (wb_MapView) wb_MapView->ForgetObject(Object);
}
