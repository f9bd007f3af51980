#pragma once
// The process's locale as a host sets it, for the tests that run the
// plug-in the way hosts started from a user's desktop do: Qt and GTK
// applications call setlocale(LC_ALL, "") at start-up. kCommaLocale is
// de_DE.UTF-8, where the decimal mark is a comma; the build makes it for the
// tests with localedef, so it need not be installed on the machine.

namespace testsupport
{
constexpr const char* kCLocale = "C";
constexpr const char* kCommaLocale = "de_DE.UTF-8";

// Sets the whole process's locale (LC_ALL) to name while it lives, and back
// to "C" afterwards. Ok() tells whether the locale was set.
class ProcessLocale
{
public:
  explicit ProcessLocale(const char* name);
  ~ProcessLocale();
  ProcessLocale(const ProcessLocale&) = delete;
  ProcessLocale& operator=(const ProcessLocale&) = delete;

  bool Ok() const { return mOk; }
  // What the C library now writes as the decimal mark.
  const char* DecimalMark() const;

private:
  bool mOk = false;
};
} // namespace testsupport
