// clang-format off
#include "losowanie/wzorzec.hpp"
#include "ui/okno/okno.hpp"
#include <QString>
  #  include <QtCore/QObject>
#include "../ui/okno/elementy.hpp"
#include <qglobal.h>
#include <qt6/QtCore/QString>
#include <sys/file.h>
#include <dirent.h>
#include <iconv.h>
