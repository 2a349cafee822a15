#pragma once
// The image of one atlas page, as its PNG bytes came from the archive. Whoever draws decodes it
// (see render/PageTextures.h), so headless runs that never draw never decode an image. The bytes
// are small next to the decoded pixels and stay, so that another renderer can decode them again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AtlasPage {
 public:
  AtlasPage(std::string name, std::vector<std::uint8_t> png, int width, int height);
  AtlasPage(const AtlasPage&) = delete;
  AtlasPage& operator=(const AtlasPage&) = delete;

  const std::string& name() const { return name_; }
  // Size the frame table declares (the decoded image may differ; the decoded one is used to draw).
  int width() const { return width_; }
  int height() const { return height_; }
  // The encoded page; shared so that a decode on another thread can outlive the page.
  const std::shared_ptr<const std::vector<std::uint8_t>>& png() const { return png_; }

  // Asks every renderer to have this page ready before it is first drawn (decoded in the
  // background, uploaded between frames), so the first frame that shows it does not stall.
  static void LoadAhead(const std::shared_ptr<AtlasPage>& page);
  // The pages asked for ahead that are still alive, in the order they were asked for.
  static std::vector<std::shared_ptr<AtlasPage>> PagesToLoadAhead();

 private:
  std::string name_;
  std::shared_ptr<const std::vector<std::uint8_t>> png_;
  int width_, height_;
};

}  // namespace platform
