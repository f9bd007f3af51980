# One warnings target for the project's own code (not for third-party headers).
add_library(ostrival_warnings INTERFACE)
target_compile_options(ostrival_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wdouble-promotion
  $<$<BOOL:${OSTRIVAL_WERROR}>:-Werror>)
