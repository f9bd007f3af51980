# The product's identity as the build needs it, read from core/OstrivalIdentity.h,
# where it is written once. Included before project() so that the project's version
# is the header's. Sets:
#
#   OSTRIVAL_VERSION              "major.minor.patch"
#   OSTRIVAL_PLUGIN_NAME, OSTRIVAL_VENDOR, OSTRIVAL_VENDOR_URL, OSTRIVAL_VENDOR_EMAIL
#   OSTRIVAL_VST3_BUNDLE_ID       the VST3 bundle's identifier (Info.plist)
#   OSTRIVAL_VST3_CID             the VST3 class id as 32 upper-case hex digits, bytes in
#                                 the order the factory lays them out (moduleinfo.json)
#
# A change of the header configures the build again, so the files made from these
# values follow it.

set(OSTRIVAL_IDENTITY_HEADER ${CMAKE_CURRENT_LIST_DIR}/../core/OstrivalIdentity.h)
get_filename_component(OSTRIVAL_IDENTITY_HEADER ${OSTRIVAL_IDENTITY_HEADER} ABSOLUTE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${OSTRIVAL_IDENTITY_HEADER})

# The value of the header's line `constexpr <type> k<name> = <value>;`: the text between
# the quotes, or the number as written.
function(_ostrival_identity_value name out)
  file(STRINGS ${OSTRIVAL_IDENTITY_HEADER} lines REGEX "^constexpr [A-Za-z0-9_: ]+ k${name}(\\[\\])? = ")
  list(LENGTH lines count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "core/OstrivalIdentity.h: expected one line for k${name}, found ${count}")
  endif()
  if(lines MATCHES " = \"([^\"]*)\"")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  elseif(lines MATCHES " = (0x[0-9A-Fa-f]+|[0-9]+)")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    message(FATAL_ERROR "core/OstrivalIdentity.h: cannot read the value of k${name}")
  endif()
endfunction()

# A 32-bit word written as 0x... in the header: eight upper-case hex digits.
function(_ostrival_hex_word text out)
  if(NOT text MATCHES "^0[xX]([0-9A-Fa-f]+)$")
    message(FATAL_ERROR "core/OstrivalIdentity.h: ${text} is not written as 0x followed by hex digits")
  endif()
  set(digits "${CMAKE_MATCH_1}")
  string(LENGTH "${digits}" length)
  if(length GREATER 8)
    message(FATAL_ERROR "core/OstrivalIdentity.h: ${text} is not a 32-bit word")
  endif()
  while(length LESS 8)
    string(PREPEND digits "0")
    math(EXPR length "${length} + 1")
  endwhile()
  string(TOUPPER "${digits}" digits)
  set(${out} "${digits}" PARENT_SCOPE)
endfunction()

# A four-character code: its characters' bytes, first character first.
function(_ostrival_hex_code text out)
  string(LENGTH "${text}" length)
  if(NOT length EQUAL 4)
    message(FATAL_ERROR "core/OstrivalIdentity.h: the code '${text}' must have four characters")
  endif()
  string(HEX "${text}" digits)
  string(TOUPPER "${digits}" digits)
  set(${out} "${digits}" PARENT_SCOPE)
endfunction()

_ostrival_identity_value(VersionMajor _major)
_ostrival_identity_value(VersionMinor _minor)
_ostrival_identity_value(VersionPatch _patch)
set(OSTRIVAL_VERSION "${_major}.${_minor}.${_patch}")

_ostrival_identity_value(PluginName OSTRIVAL_PLUGIN_NAME)
_ostrival_identity_value(Vendor OSTRIVAL_VENDOR)
_ostrival_identity_value(VendorURL OSTRIVAL_VENDOR_URL)
_ostrival_identity_value(VendorEmail OSTRIVAL_VENDOR_EMAIL)
_ostrival_identity_value(VST3BundleID OSTRIVAL_VST3_BUNDLE_ID)

_ostrival_identity_value(VST3ClassIDWord1 _word1)
_ostrival_identity_value(VST3ClassIDWord2 _word2)
_ostrival_identity_value(MfrCode _mfr)
_ostrival_identity_value(PlugCode _plug)
_ostrival_hex_word(${_word1} _word1)
_ostrival_hex_word(${_word2} _word2)
_ostrival_hex_code(${_mfr} _mfr)
_ostrival_hex_code(${_plug} _plug)
set(OSTRIVAL_VST3_CID "${_word1}${_word2}${_mfr}${_plug}")
