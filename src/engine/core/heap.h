#pragma once

namespace sf::heap {

/// A scene's first frame makes and frees big buffers of pixels by the hundred, on several threads. The C library would
/// keep their memory for reuse, arena by arena, and the process would grow with each scene. From now on, every buffer of
/// a megabyte or more gets pages of its own, which go back to the system as soon as it is freed. Called as an engine
/// starts, before the first of them is made.
void KeepBigBuffersApart();

/// Gives back to the system what the heap holds free, after a burst of temporary buffers.
void GiveBackFreeMemory();

}  // namespace sf::heap
