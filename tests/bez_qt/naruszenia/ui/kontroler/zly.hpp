// clang-format off
#pragma once

#include <QWidget>
#include <unistd.h>
