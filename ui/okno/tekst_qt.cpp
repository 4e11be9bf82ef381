/*
 * Decodes by explicit length, so the view needs no terminating null.
 */
#include "ui/okno/tekst_qt.hpp"

namespace ligomat {

QString Tekst(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace ligomat
