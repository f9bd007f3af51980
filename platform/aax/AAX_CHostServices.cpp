#include "AAX_CHostServices.h"

namespace
{
// The host's services for as long as the module is started up.
AAX_IACFHostServices* sHostServices = nullptr;
} // namespace

void AAX_CHostServices::Set(AAX_IACFHostServices* hostServices)
{
  sHostServices = hostServices;
}

bool AAX_CHostServices::IsSet()
{
  return sHostServices != nullptr;
}

void AAX_CHostServices::HandleAssertFailure(const char* file, int32_t line, const char* note)
{
  if (!sHostServices)
    return;
  AAX_VHostServices(sHostServices).HandleAssertFailure(file, line, note);
}
