#pragma once
#include <stdexcept>
#include <string>

namespace ProtoBuf {

// Every failure of encoding, decoding or class registration. Writing raises it to the caller;
// reading logs it per member and goes on.
class ProtoException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ProtoBuf
