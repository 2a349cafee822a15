/*
 * Makes sound channels through a replaceable factory. When none is installed, or it returns null,
 * a silent channel is made instead, so callers need no null check.
 */
#include "services/SoundChannel.h"

namespace services {
namespace {
ChannelFactory& TheFactory() {
  static ChannelFactory factory;
  return factory;
}
}  // namespace

void SetChannelFactory(ChannelFactory factory) { TheFactory() = std::move(factory); }

std::shared_ptr<SoundChannel> MakeChannel(const std::string& clip, bool loop) {
  if (TheFactory())
    if (auto channel = TheFactory()(clip, loop)) return channel;
  return std::make_shared<SilentChannel>();
}

}  // namespace services
