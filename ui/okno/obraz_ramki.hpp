// The picture Qt's Fusion style draws a group box's frame from, read ahead with no image plugin.
// Fusion reads it by file name at its first frame, and a reader left to guess a PNG's format loads
// every image plugin installed to ask each whether it reads PNG (here those of GIF, ICO and JPEG,
// libjpeg with it; on a system with more of them, more): some milliseconds of the first paint that a
// window without a group box never spends. The pixmap cache keeps what QPixmap::load read, under the
// file, so the frame finds it there.
#pragma once

namespace ligomat {

// Reads the frame's picture while the toolkit's library paths are empty, so that the image plugins'
// loader, made for that read, finds none, then gives the paths back and the loader finds the plugins
// for any later read. Only under Fusion, and to any use only before the first image is read, which
// makes that loader: later it just reads the picture early, plugins and all.
void WczytajObrazRamki();

}  // namespace ligomat
