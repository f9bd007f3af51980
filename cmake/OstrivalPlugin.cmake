# ostrival_add_plugin(<target> FORMAT <VST3|VST2|AAX> [SOURCES <entry glue>...] [LIBS <format libs>...])
#
# Builds one deliverable from the plug-in's own sources (core/, and editor/
# when the editor toolkit is part of the build) compiled over the framework
# with the deliverable's definitions:
#   - a static library ostrival_core_<fmt> (lower-case format) holding
#     everything but the entry glue, for white-box tests; its compile
#     definitions and include folders are PUBLIC so that a test sees the
#     same class layout as the deliverable;
#   - the shared library <target>: the entry glue plus the same objects,
#     hidden visibility (the glue exports its entry symbols with an
#     explicit visibility attribute).
#
# The format's definition (VST3_API, VST2_API, AAX_API) is set only when every
# library named in LIBS exists; until then the deliverable is built over the
# neutral framework base. The editor (IPLUG_EDITOR=1) is on when the
# iplug_igraphics target exists. OS_MAC styles the VST3 deliverable, OS_WIN
# the VST2 and AAX ones.
#
# The VST3 deliverable is laid out as the bundle
# Ostrival.vst3/Contents/x86_64-linux/Ostrival.so with Contents/Resources/.
function(ostrival_add_plugin target)
  cmake_parse_arguments(ARG "" "FORMAT" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_FORMAT MATCHES "^(VST3|VST2|AAX)$")
    message(FATAL_ERROR "ostrival_add_plugin: FORMAT must be VST3, VST2 or AAX")
  endif()
  string(TOLOWER ${ARG_FORMAT} fmt)
  set(core_lib ostrival_core_${fmt})

  set(format_ready TRUE)
  foreach(lib IN LISTS ARG_LIBS)
    if(NOT TARGET ${lib})
      set(format_ready FALSE)
    endif()
  endforeach()
  if(NOT ARG_LIBS)
    set(format_ready FALSE)
  endif()

  set(defs)
  set(framework_libs wdl iplug_core ostrival_dsp)
  if(format_ready)
    list(APPEND defs ${ARG_FORMAT}_API)
    list(APPEND framework_libs ${ARG_LIBS})
  else()
    message(STATUS "${target}: format layer not built yet, using the neutral framework base")
  endif()
  if(ARG_FORMAT STREQUAL "VST3")
    list(APPEND defs OS_MAC)
  else()
    list(APPEND defs OS_WIN)
  endif()

  set(sources ${OSTRIVAL_CORE_SOURCES})
  if(TARGET iplug_igraphics)
    list(APPEND defs IPLUG_EDITOR=1)
    list(APPEND framework_libs iplug_igraphics)
    file(GLOB editor_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/editor/*.cpp)
    list(APPEND sources ${editor_sources})
  endif()

  # Everything but the entry glue, compiled once into an object library. The
  # framework's INTERFACE libraries are linked privately, so their sources
  # compile here and nowhere else; consumers get only their include folders,
  # definitions and link needs.
  add_library(${core_lib}_objects OBJECT ${sources})
  target_compile_definitions(${core_lib}_objects PUBLIC ${defs})
  target_link_libraries(${core_lib}_objects PRIVATE ${framework_libs} ostrival_warnings)
  target_include_directories(${core_lib}_objects PUBLIC ${OSTRIVAL_CORE_DIR})
  if(TARGET iplug_igraphics)
    target_include_directories(${core_lib}_objects PUBLIC ${PROJECT_SOURCE_DIR}/editor)
  endif()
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
  # property list naming its identifier (cmake/OstrivalResources.cmake); the
  # Windows-style deliverables embed theirs in their own CMakeLists.
  if(ARG_FORMAT STREQUAL "VST3" AND TARGET iplug_igraphics)
    include(OstrivalResources)
    file(GLOB editor_resources CONFIGURE_DEPENDS
      ${PROJECT_SOURCE_DIR}/resources/img/*.png ${PROJECT_SOURCE_DIR}/resources/fonts/*.ttf)
    ostrival_bundle_resources(${target} ${bundle} "com.Vorsandel.vst3.Ostrival" ${editor_resources})
  endif()
endfunction()
