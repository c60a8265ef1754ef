#pragma once
// The end of the world's loading (server message 49) is also what the scene reports
// when it has placed the own figure by itself: both take the same step.
class TStageContext;

void OnWorldLoaded(TStageContext& Stage);
