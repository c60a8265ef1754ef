#pragma once
// Ends what the own character is busy with, for an event that takes him as he stands
// (the quiz event's start): he comes off his horse, a pending cursor action is
// cancelled with its cancel request, and the features end their activities and close
// their windows (garden practice, the stall and price windows, the flower, lantern,
// mercenary and prison-list windows).
void CancelBusyActivities();
