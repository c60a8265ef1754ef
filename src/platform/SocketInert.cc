// A stand-in for the client socket, linked only while the build has no socket
// implementation of its own (see the top-level CMakeLists.txt): it never connects,
// sends nothing and receives nothing. It lets code written against Socket.h link
// and run its socket-free paths.
#include "platform/Socket.h"

struct TClientSocket::TImpl {};

TClientSocket::TClientSocket() : FImpl(std::make_unique<TImpl>()) {}
TClientSocket::~TClientSocket() = default;
void TClientSocket::Open() {}
void TClientSocket::Close() {}
bool TClientSocket::Active() const { return false; }
bool TClientSocket::Connected() const { return false; }
int TClientSocket::SendBuf(const void*, int) { return -1; }
int TClientSocket::ReceiveLength() const { return 0; }
int TClientSocket::ReceiveBuf(void*, int) { return 0; }
std::string TClientSocket::ReceiveText() { return {}; }
std::string TClientSocket::RemoteAddress() const { return {}; }
