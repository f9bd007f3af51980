/*
 * Runs the plug-in's effect description against a wrapper of the host's collection, and turns
 * every exception into a result code so that only codes reach the host.
 */
#include "AAX_Registration.h"

#include "AAX_Exception.h"
#include "AAX_VCollection.h"

AAX_Result AAXRegisterPlugin(AAX_IACFCollection* hostCollection, AAX_IACFCollection** outCollection)
{
  // outCollection is cleared before anything else, so every failure, null arguments included,
  // leaves it null.
  if (outCollection)
    *outCollection = nullptr;
  if (!hostCollection || !outCollection)
    return AAX_ERROR_NULL_OBJECT;

  AAX_Result result = AAX_SUCCESS;
  try
  {
    AAX_VCollection collection(hostCollection);
    result = AAXDescribeEffects(&collection);
  }
  catch (const AAX::Exception::ResultError& error)
  {
    result = error.Result();
  }
  catch (...)
  {
    // Nothing may unwind into the host (out of memory, for one).
    result = AAX_ERROR_STANDIN_EXCEPTION;
  }

  if (result == AAX_SUCCESS)
    *outCollection = hostCollection;
  return result;
}
