// clang-format off
// The desktop side of the seams may make system calls.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
