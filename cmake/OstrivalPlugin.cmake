# ostrival_add_plugin(<target> FORMAT <VST3|VST2|AAX> SOURCES <entry glue>...
#                     LIBS <format libs>... EXPORTS <entry symbols>...)
#
# Builds one deliverable from the plug-in's own sources (core/ and editor/)
# compiled over the framework with the deliverable's definitions:
#   - a static library ostrival_core_<fmt> (lower-case format) holding
#     everything but the entry glue, for white-box tests; its compile
#     definitions and include folders are PUBLIC so that a test sees the
#     same class layout as the deliverable;
#   - the shared library <target>: the entry glue plus the same objects.
#
# The format's definition (VST3_API, VST2_API, AAX_API) picks the framework's
# base class; its framework library comes in LIBS, and a library that this
# configuration does not define stops the configuration. OS_MAC styles the VST3 deliverable, OS_WIN the VST2
# and AAX ones.
#
# Every deliverable shows the host its entry points and nothing else: hidden
# visibility, and a version script made from EXPORTS that keeps everything else
# local, template instantiations of the C++ library included (two plug-ins in
# one host must not bind to each other's copies). Each is linked with undefined
# symbols refused. The list is kept as the target property OSTRIVAL_EXPORTS.
#
# The VST3 deliverable is laid out as the bundle
# Ostrival.vst3/Contents/x86_64-linux/Ostrival.so with Contents/Resources/.
function(ostrival_add_plugin target)
  cmake_parse_arguments(ARG "" "FORMAT" "SOURCES;LIBS;EXPORTS" ${ARGN})
  if(NOT ARG_FORMAT MATCHES "^(VST3|VST2|AAX)$")
    message(FATAL_ERROR "ostrival_add_plugin: FORMAT must be VST3, VST2 or AAX")
  endif()
  if(NOT ARG_LIBS OR NOT ARG_EXPORTS)
    message(FATAL_ERROR "ostrival_add_plugin(${target}): LIBS and EXPORTS are required")
  endif()
  string(TOLOWER ${ARG_FORMAT} fmt)
  set(core_lib ostrival_core_${fmt})

  set(defs ${ARG_FORMAT}_API IPLUG_EDITOR=1)
  set(framework_libs ostrival_core ostrival_editor wdl iplug_core ostrival_dsp iplug_igraphics ${ARG_LIBS})
  foreach(lib IN LISTS framework_libs ostrival_resources)
    if(NOT TARGET ${lib})
      message(FATAL_ERROR "${target} needs the target ${lib}, which this configuration does not define")
    endif()
  endforeach()
  if(ARG_FORMAT STREQUAL "VST3")
    list(APPEND defs OS_MAC)
  else()
    list(APPEND defs OS_WIN)
  endif()

  # Everything but the entry glue, compiled once into an object library. The
  # plug-in's and the framework's INTERFACE libraries are linked privately, so
  # their sources compile here and nowhere else; consumers get only their
  # include folders, definitions and link needs.
  add_library(${core_lib}_objects OBJECT)
  target_compile_definitions(${core_lib}_objects PUBLIC ${defs})
  target_link_libraries(${core_lib}_objects PRIVATE ${framework_libs} ostrival_warnings)
  foreach(lib IN LISTS framework_libs)
    target_include_directories(${core_lib}_objects PUBLIC $<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(${core_lib}_objects PUBLIC $<TARGET_PROPERTY:${lib},INTERFACE_COMPILE_DEFINITIONS>)
  endforeach()

  add_library(${core_lib} STATIC)
  target_link_libraries(${core_lib} PUBLIC ${core_lib}_objects)

  add_library(${target} SHARED ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${core_lib}_objects ostrival_warnings)
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    C_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    PREFIX "")

  set(exports_map ${CMAKE_CURRENT_BINARY_DIR}/${target}.exports.map)
  list(JOIN ARG_EXPORTS ";\n    " exports_text)
  file(CONFIGURE OUTPUT ${exports_map} CONTENT
    "{\n  global:\n    ${exports_text};\n  local:\n    *;\n};\n")
  target_link_options(${target} PRIVATE -Wl,--version-script=${exports_map} -Wl,--no-undefined)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${exports_map})
  set_property(TARGET ${target} PROPERTY OSTRIVAL_EXPORTS ${ARG_EXPORTS})

  if(ARG_FORMAT STREQUAL "VST3")
    set(bundle ${CMAKE_BINARY_DIR}/Ostrival.vst3)
    set_target_properties(${target} PROPERTIES
      OUTPUT_NAME Ostrival
      LIBRARY_OUTPUT_DIRECTORY ${bundle}/Contents/x86_64-linux)
    file(MAKE_DIRECTORY ${bundle}/Contents/Resources)
    set_property(TARGET ${target} PROPERTY OSTRIVAL_BUNDLE_DIR ${bundle})
  else()
    set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  endif()

  # The VST3 bundle carries the editor's images and font as files, with the
  # property list naming its identifier; the Windows-style deliverables embed
  # theirs, found through the module handle that the library's load hook
  # records (cmake/OstrivalResources.cmake).
  include(OstrivalResources)
  if(ARG_FORMAT STREQUAL "VST3")
    get_target_property(files ostrival_resources OSTRIVAL_BUNDLE_FILES)
    ostrival_bundle_resources(${target} ${bundle} ${OSTRIVAL_VST3_BUNDLE_ID} ${files})
  else()
    get_target_property(files ostrival_resources OSTRIVAL_EMBEDDED_FILES)
    ostrival_embed_resources(${target} ${files})
  endif()
endfunction()
