// The program's start: a screen, the toolkit, the output folder and the window, then the loop.
#pragma once

#include <functional>

class QWidget;

namespace ligomat {

// Runs Ligomat until its window is closed and gives the exit code. `po_pokazaniu` is called with
// the window once it has been asked to show; the program itself passes nothing.
int UruchomLigomat(char* nazwa_programu, const std::function<void(QWidget&)>& po_pokazaniu = {});

}  // namespace ligomat
