// The one error type of the host: a message meant for the user, printed as it stands.
#pragma once

#include <stdexcept>
#include <string>

class HostError : public std::runtime_error
{
public:
  explicit HostError(const std::string& message) : std::runtime_error(message) {}
};
