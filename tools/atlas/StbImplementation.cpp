// The one translation unit that holds the stb implementations the atlas tools use.
#include <zlib.h>

#include <cstdlib>
#include <cstring>

namespace {
// stb's own deflate makes pages noticeably larger than zlib at its best level.
unsigned char* ZlibCompress(unsigned char* data, int size, int* outSize, int /*quality*/) {
  uLongf capacity = compressBound(uLong(size));
  auto* out = static_cast<unsigned char*>(std::malloc(capacity));
  if (out == nullptr) return nullptr;
  if (compress2(out, &capacity, data, uLong(size), Z_BEST_COMPRESSION) != Z_OK) {
    std::free(out);
    return nullptr;
  }
  *outSize = int(capacity);
  return out;
}
}  // namespace

#define STBIW_ZLIB_COMPRESS ZlibCompress
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
