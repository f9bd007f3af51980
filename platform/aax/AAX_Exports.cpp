#include "AAX_Exports.h"

#include "AAX_CHostServices.h"
#include "AAX_Registration.h"

// Main thread; allocates nothing.
AAX_Result ACFStartup(AAX_IACFHostServices* hostServices)
{
  AAX_CHostServices::Set(hostServices);
  return AAX_SUCCESS;
}

// Main thread, once per registration request; allocates while describing.
AAX_Result ACFRegisterPlugin(AAX_IACFCollection* hostCollection, AAX_IACFCollection** outCollection)
{
  return AAXRegisterPlugin(hostCollection, outCollection);
}

// Main thread; allocates nothing.
AAX_Result ACFShutdown()
{
  AAX_CHostServices::Set(nullptr);
  return AAX_SUCCESS;
}
