#pragma once
// Registration of the plug-in's effects with a host.

#include "AAX_HostInterfaces.h"
#include "AAX_ICollection.h"

// Supplied by the plug-in: describes its effects into the collection.
// Main thread, before any instance exists; may allocate; may throw
// AAX::Exception::ResultError.
AAX_Result AAXDescribeEffects(AAX_ICollection* collection);

// Wraps the host's collection, has the plug-in describe its effects into it
// and, on success, hands the filled collection back through outCollection
// (null on failure). Returns the description's result, the code carried by
// a ResultError raised during it, or AAX_ERROR_STANDIN_EXCEPTION for any
// other exception. Main thread; may allocate.
AAX_Result AAXRegisterPlugin(AAX_IACFCollection* hostCollection, AAX_IACFCollection** outCollection);
