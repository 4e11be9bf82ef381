// clang-format off
// Characters that CMake lists treat specially must not shift the line count: ; [ ] \ "
#include <QFile>
