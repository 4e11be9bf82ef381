// clang-format off
#pragma once
#include "../ui/kontroler/kontroler.hpp"
