#pragma once
// The log a recording host keeps of Ostrival's AAX description.

#include "AAX.h"

#include <string>
#include <vector>

namespace aax_test
{
// A field index as the log shows it.
std::string Field(AAX_CFieldIndex index);

// The calls that describe one side-chain component.
std::vector<std::string> ExpectedComponent(int n, AAX_CTypeID native, AAX_CTypeID audioSuite, uint32_t stem);

// Every call of the plug-in's registration, in order.
std::vector<std::string> ExpectedDescription();
} // namespace aax_test
