#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/math.h"
#include "engine/render/gpu/region.h"
#include "engine/render/gpu/sdl_pointer.h"
#include "engine/render/images/bitmap.h"

namespace sf {

/// Where a bitmap that is sent in rows will lie: `rect` holds it with its border, and `region` is what it shows.
struct Placement {
  SDL_Texture* texture = nullptr;
  SDL_Rect rect{};
  Region region;
};

/// The textures of a renderer. Small bitmaps share large pages, so that they can be drawn together; a big one gets a
/// texture of its own.
class Atlas {
 public:
  explicit Atlas(SDL_Renderer* renderer);

  /// A region without a texture if the bitmap is empty or the driver refuses it.
  Region Add(const Bitmap& bitmap);
  /// The same for a bitmap that is Extruded already, which may have been done on another thread.
  Region AddExtruded(Bitmap padded);
  /// Room for an Extruded bitmap of the size, whose rows are then sent in any order with Fill; nothing if there is
  /// none. Textures hold the rows as they are, so on a driver without premultiplied blending they must be straight.
  std::optional<Placement> Reserve(int paddedWidth, int paddedHeight);
  /// Rows of a placed bitmap, from `firstRow` of its border on.
  static void Fill(const Placement& placement, int firstRow, const Bitmap& rows);
  /// A white spot for plain fills, on `preferred` if that is one of the pages.
  Region White(const SDL_Texture* preferred);
  /// Frees everything; all regions become invalid.
  void Clear();
  /// The same, but the first page's texture is kept to be filled again, which spares the driver making a new one.
  void Empty();

  /// False where the driver has only the standard blend modes. Textures then hold straight alpha.
  bool IsPremultiplied() const { return premultiplied_; }
  /// The longest side that a bitmap may have.
  int LargestSide() const { return pageSide_ - 2; }
  size_t PageCount() const { return pages_.size(); }
  size_t Bytes() const { return bytes_; }

 private:
  using Texture = SdlPointer<SDL_Texture, SDL_DestroyTexture>;

  /// A row of bitmaps of about one height.
  struct Shelf {
    int top;
    int height;
    int usedWidth = 0;
  };
  struct Page {
    Texture texture;
    int height;
    Region white;
    std::vector<Shelf> shelves;
  };

  Texture MakeTexture(int width, int height);
  void AddPage();
  /// The white spot of the newest page.
  void AddWhite();
  /// On the newest page; nothing if that is full.
  std::optional<Placement> Shelve(int paddedWidth, int paddedHeight);

  SDL_Renderer* renderer_;
  int pageSide_;
  bool premultiplied_ = false;
  size_t bytes_ = 0;
  std::vector<Page> pages_;
  std::vector<Texture> singles_;
};

}  // namespace sf
