/*
 * Tells the menu handler, cursor, scene and map view, whichever exist, to forget a world object,
 * at the latest when it is destroyed.
 */
#include "scene/MapObject.h"

#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"

TMapObject::~TMapObject() { ForgetWorldObject(this); }

void ForgetWorldObject(const TObject* Object) {
  if (!Object) return;
  if (wb_MenuHandler) wb_MenuHandler->ForgetObject(Object);
  if (wb_Cursor) wb_Cursor->ForgetObject(Object);
  if (wb_SceneCtrl) wb_SceneCtrl->ForgetObject(Object);
  if (wb_MapCtrl) wb_MapCtrl->ForgetObject(Object);
}
