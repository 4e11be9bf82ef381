// The program's texts are UTF-8; the toolkit's are QString.
#pragma once

#include <QString>
#include <string_view>

namespace ligomat {

QString Tekst(std::string_view utf8);

}  // namespace ligomat
