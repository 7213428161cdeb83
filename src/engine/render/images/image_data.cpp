/*
 * Reads a picture's size, pivot and borders from its bytes, and later makes its pixels at a wanted
 * size. Parse keeps the encoded bytes and no pixels, so each rasterising call decodes them afresh.
 * Vector pictures are scaled by rewriting the attributes of their root tag in a copy of the text,
 * which SDL_image then draws; others are decoded whole and shrunk.
 */
#include "engine/render/images/image_data.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cctype>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/render/gpu/sdl_pointer.h"

namespace sf {
namespace {

constexpr float kLargestSide = 16384;
constexpr size_t kNone = std::string_view::npos;

// A type of its own, so that Service can tell this counter from other numbers.
struct ImageCount {
  size_t value = 0;
};

// The stream reads the caller's memory without copying it, so the bytes must outlive it.
SDL_RWops* Stream(std::string_view bytes) { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

/// The root element's opening tag, without its ">"; empty if there is none.
std::string_view RootTag(std::string_view svg) {
  const size_t start = svg.find("<svg");
  // Without "<svg" the search starts at npos and finds nothing, so one check covers both failures.
  const size_t end = svg.find('>', start);
  return end == kNone ? std::string_view() : svg.substr(start, end - start);
}

/// The part of `tag` that is the attribute's value; empty if it has none.
std::string_view Attribute(std::string_view tag, std::string_view name) {
  // Starts at 1 because the character before the match is read. That must be white space, or
  // "width" would also match inside "stroke-width".
  for (size_t at = tag.find(name, 1); at != kNone; at = tag.find(name, at + 1)) {
    const std::string_view rest = tag.substr(at + name.size());
    if (!std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    // The value ends at the same kind of quote that opened it: in ='40' the closing quote is at 4,
    // so 2 characters are taken.
    if (rest.starts_with("=\"") || rest.starts_with("='")) return rest.substr(2, rest.find(rest[1], 2) - 2);
  }
  return {};
}

std::vector<float> Numbers(std::string_view list) {
  std::vector<float> numbers;
  // Words that ParseFloat rejects are dropped without an error, which is why callers check how
  // many numbers came back.
  for (const std::string& word : Split(ReplaceAll(ReplaceAll(std::string(list), ",", " "), "px", ""), ' ')) {
    if (const auto number = ParseFloat(word)) numbers.push_back(*number);
  }
  return numbers;
}

void ReadSvgHead(ImageData& image, const std::filesystem::path& file) {
  const std::string_view tag = RootTag(image.bytes);
  // The closing tag is looked for as well, so that a file cut off halfway is refused.
  if (tag.empty() || image.bytes.rfind("</svg>") == kNone) throw FileError(file, "the <svg> element is not complete");

  const std::vector<float> width = Numbers(Attribute(tag, "width"));
  const std::vector<float> height = Numbers(Attribute(tag, "height"));
  if (width.size() != 1 || height.size() != 1) throw FileError(file, "<svg> needs a width and a height");
  image.size = {width[0], height[0]};

  if (const std::string_view text = Attribute(tag, "viewBox"); !text.empty()) {
    const std::vector<float> box = Numbers(text);
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) throw FileError(file, "the viewBox is no rectangle");
    // The pivot is where the drawing's own origin falls, in picture pixels: a viewBox of "-50 -20
    // 100 40" at size 200 by 80 gives (100, 40).
    image.pivot = -Vec2(box[0], box[1]) * image.size / Vec2(box[2], box[3]);
  }
  if (const std::string_view text = Attribute(tag, "data-slice"); !text.empty()) {
    const std::vector<float> sides = Numbers(text);
    // The order is left, top, right, bottom: the first and third share the width, the second and
    // fourth the height.
    if (sides.size() != 4 || sides[0] + sides[2] > image.size.x || sides[1] + sides[3] > image.size.y) {
      throw FileError(file, "data-slice needs four borders that fit the picture");
    }
    image.slice = {sides[0], sides[1], sides[2], sides[3]};
  }
}

/// The picture stretched to whole pixels both ways, so that tiles meet without a half-covered row between them; or of
/// that, the rows from `firstRow` on.
std::string Resized(const ImageData& image, int width, int height, int firstRow, int rows) {
  std::string svg = image.bytes;
  const auto set = [&svg](std::string_view name, const std::string& value) {
    // Looked up anew on each call, since the edit before may have moved the text that an older
    // view points into.
    const std::string_view tag = RootTag(svg);
    if (const std::string_view old = Attribute(tag, name); !old.empty()) {
      svg.replace(old.data() - svg.data(), old.size(), value);
    } else {
      svg.insert(tag.data() + tag.size() - svg.data(), fmt::format(" {}='{}'", name, value));
    }
  };
  // Without a viewBox, one unit is one pixel of the original size, so the box is made from that
  // before the width and height change.
  std::vector<float> box = Numbers(Attribute(RootTag(svg), "viewBox"));
  if (box.size() != 4) box = {0, 0, image.size.x, image.size.y};
  // Rows become viewBox units: with a box 40 tall drawn on 80 rows, 20 rows from row 20 on start
  // 10 units below its top and span 10.
  const float top = box[1] + box[3] * static_cast<float>(firstRow) / static_cast<float>(height);
  const float tall = box[3] * static_cast<float>(rows) / static_cast<float>(height);
  set("width", std::to_string(width));
  set("height", std::to_string(rows));
  set("viewBox", fmt::format("{} {} {} {}", box[0], top, box[2], tall));
  set("preserveAspectRatio", "none");
  return svg;
}

}  // namespace

std::filesystem::path ImageData::FileOf(std::string_view name) {
  const std::filesystem::path png = ResourcePath(fmt::format("assets/images/{}.png", name));
  std::error_code unreadable;
  // A PNG wins where both files exist; one that cannot be checked counts as absent.
  return std::filesystem::exists(png, unreadable) ? png : ResourcePath(fmt::format("assets/images/{}.svg", name));
}

ImageData ImageData::Load(const std::string& name) {
  const std::filesystem::path file = FileOf(name);
  std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) throw FileError(file, "cannot be read");
  return Parse(name, std::move(*bytes), file);
}

ImageData ImageData::Parse(std::string name, std::string bytes, const std::filesystem::path& file) {
  ImageData image{.name = std::move(name), .bytes = std::move(bytes)};
  // The content decides, not the file's extension: anything that starts with "<" after trimming is
  // read as SVG.
  image.isVector = Trim(image.bytes).starts_with('<');
  if (image.isVector) {
    ReadSvgHead(image, file);
  } else {
    // Decoded in full just to learn the size and prove that it can be read; `true` has SDL_image
    // close the stream.
    const Bitmap bitmap = Bitmap::FromSurface(IMG_Load_RW(Stream(image.bytes), true));
    if (bitmap.pixels.empty()) throw FileError(file, "not a picture");
    image.size = {bitmap.width, bitmap.height};
    image.pivot = image.size / 2.0f;
  }
  for (const float side : {image.size.x, image.size.y}) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(side > 0 && side <= kLargestSide)) throw FileError(file, "the picture's size is out of range");
  }
  // Taken last, so that a picture that fails to parse uses up no number.
  image.index = Service<ImageCount>().value++;
  return image;
}

Bitmap ImageData::Rasterise(int width, int height) const {
  if (!isVector) return Bitmap::FromSurface(IMG_Load_RW(Stream(bytes), true)).Shrunk(width, height);
  return RasteriseRows(width, height, 0, height);
}

Bitmap ImageData::RasteriseRows(int width, int height, int firstRow, int rows) const {
  const std::string svg = Resized(*this, width, height, firstRow, rows);
  // IMG_LoadSVG_RW leaves the stream open, so the temporary pointer closes it at the end of the
  // statement, while `svg` is still alive.
  return Bitmap::FromSurface(IMG_LoadSVG_RW(SdlPointer<SDL_RWops, SDL_RWclose>(Stream(svg)).get()));
}

}  // namespace sf
