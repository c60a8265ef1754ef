#pragma once
// The work zones (wood cutting, fishing, mining, farming). Lives as long as the scene
// controller.
class TFep_Work {};

// Present while the scene controller exists.
inline TFep_Work* wb_Work = nullptr;
