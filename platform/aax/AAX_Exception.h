#pragma once
// The exception that description code raises when an AAX call fails.

#include "AAX.h"

#include <exception>

namespace AAX
{
namespace Exception
{
class ResultError : public std::exception
{
public:
  explicit ResultError(AAX_Result result) noexcept : mResult(result) {}

  AAX_Result Result() const noexcept { return mResult; }
  const char* what() const noexcept override { return "AAX call failed"; }

private:
  AAX_Result mResult;
};
} // namespace Exception

// Raises ResultError for any result other than AAX_SUCCESS.
inline void ThrowIfFailed(AAX_Result result)
{
  if (result != AAX_SUCCESS)
    throw Exception::ResultError(result);
}
} // namespace AAX
