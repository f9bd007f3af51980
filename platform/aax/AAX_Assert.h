#pragma once
// A check whose failure is reported to the host and otherwise ignored: the
// code after it carries on either way.

#include "AAX_CHostServices.h"

#define AAX_ASSERT(condition)                                                  \
  do                                                                           \
  {                                                                            \
    if (!(condition))                                                          \
      AAX_CHostServices::HandleAssertFailure(__FILE__, __LINE__, #condition); \
  } while (0)
