// clang-format off
// The desktop side of the seams may make system calls and use the converter.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <iconv.h>
