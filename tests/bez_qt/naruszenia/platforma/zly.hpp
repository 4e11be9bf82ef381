// clang-format off
#ifdef _WIN32
#include <QFile>
#endif
