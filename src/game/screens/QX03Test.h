#pragma once
// A developer diagnostic behind the start screen's setting button: it writes one log line with
// the glyphs the game's texts need, each once, to check a font subset against.
#include <memory>
#include <string>

namespace screens {

class QX03Test {
 public:
  static QX03Test* Instance();

  // Logs "Before trimming: <length before> after trimming: <length after>><distinct glyphs><".
  static void TestFun();

  // The fixed glyph text: printable ASCII, a no-break space, "…", "□", and the texts of the
  // lookup table, the rules and the customers' remarks, repeats included.
  static const std::string& GlyphText();
  // Each distinct character of `text` once: every character in turn is moved to the front and
  // its other occurrences dropped.
  static std::u32string Trim(std::u32string text);

 private:
  static inline std::unique_ptr<QX03Test> instance_;
};

}  // namespace screens
