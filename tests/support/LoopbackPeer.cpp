/*
 * Plays the server's end of one client connection, stepped by the test. Sending needs a client
 * taken by Accept. Received bytes gather in FInput, from which Collect decodes whole blocks into
 * FRequests and FBlocks with FKeys; SendSeed rebuilds those keys, so blocks collected afterwards
 * are decoded under the new seed.
 */
#include "LoopbackPeer.h"

#include <stdexcept>

#include "engine/util/FrameClock.h"
#include "support/ByteString.h"

TLoopbackPeer::TLoopbackPeer() = default;
TLoopbackPeer::~TLoopbackPeer() = default;

// A client no longer open is replaced: its undecoded bytes are dropped, while recorded requests
// and keys stay.
bool TLoopbackPeer::Accept(int timeoutMs) {
  if (HasClient()) return true;
  FClient = FListener.AcceptWait(timeoutMs);
  FClientClosed = false;
  FInput.clear();
  return FClient != nullptr;
}

std::string TLoopbackPeer::Bytes(std::initializer_list<int> bytes) { return ByteString(bytes); }

void TLoopbackPeer::SendBytes(std::string_view bytes) {
  if (!HasClient()) throw std::logic_error("loopback peer: no client");
  // The client drains its socket between frames; a long wait here means it stopped.
  const std::string text(bytes);
  if (FClient->SendAll(text, 10000) != text.size()) throw std::runtime_error("loopback peer: send failed");
}

// Cuts that don't advance or reach the end are skipped: 10 bytes with cuts 3, 3, 12 go out as 3
// and 7.
void TLoopbackPeer::SendSplit(std::string_view bytes, const std::vector<size_t>& cuts) {
  size_t from = 0;
  for (size_t cut : cuts) {
    if (cut <= from || cut >= bytes.size()) continue;
    SendBytes(bytes.substr(from, cut - from));
    from = cut;
  }
  SendBytes(bytes.substr(from));
}

void TLoopbackPeer::SendSeed(std::string_view seed) {
  SendBlock(SeedFrame(seed));
  FKeys.Build(seed);
}

size_t TLoopbackPeer::Collect(int timeoutMs) {
  if (!HasClient()) return 0;
  FInput += FClient->ReceiveWait(timeoutMs);
  if (FClient->PeerClosed()) FClientClosed = true;
  const size_t before = FRequests.size();
  const size_t used = DecodeStream(FInput, FKeys, FRequests, &FBlocks);
  // The tail of an incomplete block stays for the next call.
  FInput.erase(0, used);
  for (size_t i = before; i < FRequests.size(); ++i) FRequests[i].Tick = wb_NowTime;
  return FRequests.size() - before;
}

bool TLoopbackPeer::CollectUntil(size_t n, int timeoutMs) {
  for (int i = 0; i < 1000 && FRequests.size() < n; ++i) {
    // An empty read alone doesn't end the wait; the client may still write.
    if (Collect(timeoutMs) == 0 && FClientClosed) break;
  }
  return FRequests.size() >= n;
}

std::vector<std::string> TLoopbackPeer::Messages() const {
  std::vector<std::string> out;
  for (const TRequest& r : FRequests) out.push_back(r.Message);
  return out;
}

void TLoopbackPeer::CloseClient() {
  if (!FClient) return;
  FClient->Close();
  FClient.reset();
}

void TLoopbackPeer::ResetClient() {
  if (!FClient) return;
  FClient->Reset();
  FClient.reset();
}
