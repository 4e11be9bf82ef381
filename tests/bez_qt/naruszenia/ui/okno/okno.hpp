// clang-format off
// The window may include Qt: the check does not read this folder.
#include <QWidget>
