// Built only by the test kontroler_nie_widzi_okna, which expects it not to compile: code linked to the
// controller alone reaches the controller's headers, but not the window's.
#include "ui/kontroler/kontroler.hpp"
#include "ui/okno/okno.hpp"
