/*
 * Draws text masks with stb_truetype, doing the decoding, line breaking and alignment itself.
 * render() turns UTF-8 into code points, breaks them into lines, sizes the mask from the measured
 * lines and then draws glyph by glyph. Measuring and drawing both go through SizedFace::advance,
 * so a line takes the width that was reserved for it. The stb_truetype implementation is compiled
 * here too, which just one source file of a program may do.
 */
#include "platform/render/font_library.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <utility>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace ot {

namespace {

constexpr int kLargestSize = 400;

// stbtt_fontinfo points into the file bytes and does not copy them, so file must stay unchanged
// for as long as info is used.
struct Face {
  std::vector<unsigned char> file;
  stbtt_fontinfo info{};

  bool load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The empty check comes first because stb_truetype reads the header without knowing the
    // buffer's size.
    return !file.empty() && stbtt_InitFont(&info, file.data(), stbtt_GetFontOffsetForIndex(file.data(), 0)) != 0;
  }
};

// One face at one pixel size, measured the way SDL_ttf measures it on the desktop: the em
// maps to the pixel size, lines are the font's line height apart.
struct SizedFace {
  // A reference, so the Face it comes from must outlive this object.
  const stbtt_fontinfo& info;
  float scale;
  int ascent;
  int height;
  int lineSkip;

  SizedFace(const stbtt_fontinfo& face, int pixelSize)
      : info(face), scale(stbtt_ScaleForMappingEmToPixels(&face, static_cast<float>(pixelSize))) {
    int up = 0, down = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &up, &down, &gap);
    ascent = static_cast<int>(std::lround(up * scale));
    // Descent is negative below the baseline, so subtracting it adds to the height: an ascent of
    // 15 and a descent of -4 give 19.
    height = ascent - static_cast<int>(std::lround(down * scale));
    lineSkip = static_cast<int>(std::lround((up - down + gap) * scale));
  }

  // The pen's movement after a glyph in pixels, kerned against the following code point. A next of
  // 0 means the line ends here and no kerning applies.
  float advance(int codepoint, int next) const {
    int width = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info, codepoint, &width, &bearing);
    if (next != 0) width += stbtt_GetCodepointKernAdvance(&info, codepoint, next);
    return static_cast<float>(width) * scale;
  }

  float measure(const std::u32string& line) const {
    float width = 0;
    for (size_t i = 0; i < line.size(); ++i)
      width += advance(static_cast<int>(line[i]), i + 1 < line.size() ? static_cast<int>(line[i + 1]) : 0);
    return width;
  }
};

// Malformed bytes become U+FFFD, so a bad label still draws and never reads past the end.
std::u32string decodeUtf8(const std::string& text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start a
    // sequence, such as a stray continuation byte.
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    if (length == 0 || i + length > text.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask drops the length bits from the lead byte: 0x7F >> 2 is 0x1F, 0x7F >> 3 is 0x0F and
    // 0x7F >> 4 is 0x07.
    char32_t codepoint = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = valid && (next >> 6) == 0x2;
      codepoint = (codepoint << 6) | (next & 0x3F);
    }
    out.push_back(valid ? codepoint : 0xFFFD);
    // A broken sequence skips just its lead byte, so good characters after it survive: the bytes
    // E2 41 42 become U+FFFD, A, B.
    i += valid ? length : 1;
  }
  return out;
}

// Breaks at newlines, then between words wherever a line would pass wrapWidth.
std::vector<std::u32string> breakLines(const std::u32string& text, const SizedFace& face, int wrapWidth) {
  std::vector<std::u32string> lines(1);
  for (char32_t c : text) {
    if (c == U'\n') {
      lines.emplace_back();
      continue;
    }
    lines.back().push_back(c);
    // A space may hang over the edge without causing a break, since trailing spaces are trimmed at
    // the end.
    if (wrapWidth <= 0 || c == U' ' || face.measure(lines.back()) <= static_cast<float>(wrapWidth)) continue;
    const size_t space = lines.back().find_last_of(U' ');
    // A word wider than wrapWidth with no space before it stays whole and runs over.
    if (space == std::u32string::npos) continue;
    // The unfinished word moves to the new line and the space before it is dropped: when the d of
    // "ab cd" no longer fits, the lines become "ab" and "cd".
    std::u32string rest = lines.back().substr(space + 1);
    lines.back().erase(space);
    lines.push_back(std::move(rest));
  }
  // On a line of spaces alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // line is erased.
  for (std::u32string& line : lines) line.erase(line.find_last_not_of(U' ') + 1);
  return lines;
}

// Draws one glyph with its origin at penX on the baseline. The fraction of penX goes to the
// rasterizer, so spacing is not rounded to whole pixels: 10.25 becomes column 10 with a shift of
// 0.25.
void drawGlyph(const SizedFace& face, int codepoint, float penX, int baseline, TextMask& mask) {
  const int whole = static_cast<int>(std::floor(penX));
  const float shift = penX - static_cast<float>(whole);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetCodepointBitmapBoxSubpixel(&face.info, codepoint, face.scale, face.scale, shift, 0, &x0, &y0, &x1, &y1);
  const int w = x1 - x0, h = y1 - y0;
  // Glyphs without ink, such as a space, have an empty box.
  if (w <= 0 || h <= 0) return;
  std::vector<unsigned char> glyph(static_cast<size_t>(w) * static_cast<size_t>(h));
  stbtt_MakeCodepointBitmapSubpixel(&face.info, glyph.data(), w, h, w, face.scale, face.scale, shift, 0, codepoint);
  for (int gy = 0; gy < h; ++gy) {
    const int y = baseline + y0 + gy;
    // Glyphs may reach past the measured width or height, so pixels outside the mask are dropped.
    if (y < 0 || y >= mask.height) continue;
    for (int gx = 0; gx < w; ++gx) {
      const int x = whole + x0 + gx;
      if (x < 0 || x >= mask.width) continue;
      uint8_t& covered = mask.coverage[static_cast<size_t>(y) * mask.width + x];
      // The larger value wins, so a glyph's empty corner does not erase the neighbour it overlaps.
      covered = std::max(covered, glyph[static_cast<size_t>(gy) * w + gx]);
    }
  }
}

float lineStart(TextAlign align, int maskWidth, float lineWidth) {
  switch (align) {
    case TextAlign::Left: return 0;
    case TextAlign::Right: return static_cast<float>(maskWidth) - lineWidth;
    case TextAlign::Center: break;
  }
  // Centred lines start on a whole pixel: a 60 wide line in a 101 wide mask starts at 20, not
  // 20.5.
  return std::floor((static_cast<float>(maskWidth) - lineWidth) / 2);
}

}  // namespace

struct FontLibrary::Faces {
  Face regular;
  Face bold;
};

std::unique_ptr<FontLibrary> FontLibrary::open(const std::string& directory, std::string& error) {
  auto faces = std::make_unique<Faces>();
  for (auto [face, name] :
       {std::pair{&faces->regular, "/DejaVuSans.ttf"}, std::pair{&faces->bold, "/DejaVuSans-Bold.ttf"}})
    if (!face->load(directory + name)) {
      error = "cannot open font " + directory + name;
      return nullptr;
    }
  return std::unique_ptr<FontLibrary>(new FontLibrary(std::move(faces)));
}

FontLibrary::FontLibrary(std::unique_ptr<Faces> faces) : faces_(std::move(faces)) {}

// Defaulted here because unique_ptr needs the complete Faces type to delete it, and the header
// just declares it.
FontLibrary::~FontLibrary() = default;

TextMask FontLibrary::render(const std::string& text, int pixelSize, bool bold, int wrapWidth, TextAlign align) {
  const SizedFace face((bold ? faces_->bold : faces_->regular).info, std::clamp(pixelSize, 1, kLargestSize));
  const std::vector<std::u32string> lines = breakLines(decodeUtf8(text), face, wrapWidth);
  std::vector<float> widths;
  for (const std::u32string& line : lines) widths.push_back(face.measure(line));
  TextMask mask;
  // breakLines returns at least one line even for empty text, so max_element has something to
  // point at.
  mask.width = static_cast<int>(std::ceil(*std::max_element(widths.begin(), widths.end())));
  // Lines before the last take lineSkip and the last its full height: three lines with a skip of
  // 20 and a height of 19 need 2 * 20 + 19 = 59 rows.
  mask.height = static_cast<int>(lines.size() - 1) * face.lineSkip + face.height;
  if (mask.width <= 0 || mask.height <= 0) return {};
  mask.coverage.assign(static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height), 0);
  for (size_t i = 0; i < lines.size(); ++i) {
    float penX = lineStart(align, mask.width, widths[i]);
    const int baseline = static_cast<int>(i) * face.lineSkip + face.ascent;
    for (size_t k = 0; k < lines[i].size(); ++k) {
      const int codepoint = static_cast<int>(lines[i][k]);
      drawGlyph(face, codepoint, penX, baseline, mask);
      penX += face.advance(codepoint, k + 1 < lines[i].size() ? static_cast<int>(lines[i][k + 1]) : 0);
    }
  }
  return mask;
}

}  // namespace ot
