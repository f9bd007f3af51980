#include "ProcessLocale.h"

#include <clocale>
#include <cstdlib>

namespace testsupport
{
ProcessLocale::ProcessLocale(const char* name)
{
  // The locales the build made, found before the system's own.
  setenv("LOCPATH", OSTRIVAL_TEST_LOCALES, 1);
  mOk = std::setlocale(LC_ALL, name) != nullptr;
}

ProcessLocale::~ProcessLocale()
{
  std::setlocale(LC_ALL, "C");
}

const char* ProcessLocale::DecimalMark() const
{
  return std::localeconv()->decimal_point;
}
} // namespace testsupport
