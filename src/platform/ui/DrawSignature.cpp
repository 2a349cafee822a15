/*
 * Writes a draw list into one byte string, so that comparing two pictures is comparing bytes.
 * Rebuild puts the screen size first, then each item, and notes in ends_ where the item stops;
 * SameFrom uses those marks to compare the tails of two lists. known_ turns true only after the
 * last item went in, and comparisons fail without it.
 */
#include "platform/ui/DrawSignature.h"

#include <cstring>
#include <type_traits>

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {

class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}
  template <class T>
  Writer& operator<<(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    const size_t at = out_.size();
    out_.resize(at + sizeof(T));
    std::memcpy(out_.data() + at, &value, sizeof(T));
    return *this;
  }
  // The length goes first so that neighbouring strings cannot run together: without it, "ab" then
  // "c" would give the same bytes as "a" then "bc".
  Writer& operator<<(const std::string& text) {
    *this << text.size();
    out_ += text;
    return *this;
  }

 private:
  std::string& out_;
};

const Canvas* CanvasOf(const SceneObject* o) {
  while (o && o->parent()) o = o->parent();
  return o ? o->GetComponent<Canvas>() : nullptr;
}

// The fields of each kind of graphic that change its picture. A kind this does not know draws
// every frame: a missed redraw would show a stale screen, an extra one only costs time.
bool WriteGraphic(Writer& w, const Graphic& g) {
  w << g.color;
  if (const auto* image = dynamic_cast<const Image*>(&g)) {
    w << 'I' << image->preserveAspect << image->filled << image->fillAmount;
    if (const Sprite* s = image->sprite.get())
      w << s << s->page.get() << s->x << s->y << s->w << s->h;
    else
      w << static_cast<const void*>(nullptr);
    return true;
  }
  if (const auto* label = dynamic_cast<const Label*>(&g)) {
    w << 'L' << label->text << label->fontSize << label->alignment << label->wrap << label->bold << label->outline
      << label->outlineColor;
    return true;
  }
  return false;
}

}  // namespace

DrawSignature DrawSignature::Of(const std::vector<DrawItem>& items, int screenW, int screenH) {
  DrawSignature signature;
  signature.Rebuild(items, screenW, screenH);
  return signature;
}

void DrawSignature::Rebuild(const std::vector<DrawItem>& items, int screenW, int screenH) {
  bytes_.clear();
  ends_.clear();
  known_ = false;
  Writer w(bytes_);
  w << screenW << screenH;
  headerEnd_ = bytes_.size();
  for (const DrawItem& item : items) {
    const SceneObject* owner = item.graphic->gameObject();
    const Canvas* canvas = CanvasOf(owner);
    w << static_cast<const void*>(item.graphic) << item.toCanvas << item.clipped
      << (canvas ? canvas->scaleFactor() : 1.0f) << owner->LocalRect();
    // The flag written above already tells the two layouts apart, and the rect of an unclipped
    // item has no effect on the picture.
    if (item.clipped) w << item.clip;
    // Leaves known_ false, so this signature equals no other, not even itself.
    if (!WriteGraphic(w, *item.graphic)) return;
    ends_.push_back(bytes_.size());
  }
  known_ = true;
}

bool DrawSignature::SameFrom(size_t from, const DrawSignature& other, size_t otherFrom) const {
  if (!known_ || !other.known_ || Header() != other.Header()) return false;
  // Needs from <= size() and otherFrom <= other.size(), as the counts are unsigned. Item 2 of 5
  // onwards can match item 1 of 4 onwards: three items each.
  if (size() - from != other.size() - otherFrom) return false;
  // Item i starts where item i - 1 ends, and item 0 right after the header.
  const size_t at = from == 0 ? headerEnd_ : ends_[from - 1];
  const size_t otherAt = otherFrom == 0 ? other.headerEnd_ : other.ends_[otherFrom - 1];
  return std::string_view(bytes_).substr(at) == std::string_view(other.bytes_).substr(otherAt);
}

}  // namespace platform
