# Debian's librecast-dev ships no CMake config.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation)
find_library(RECAST_LIB Recast)
find_library(DETOUR_LIB Detour)
find_library(DETOUR_CROWD_LIB DetourCrowd)
find_library(DETOUR_TILECACHE_LIB DetourTileCache)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Recast REQUIRED_VARS RECAST_INCLUDE_DIR RECAST_LIB DETOUR_LIB DETOUR_CROWD_LIB DETOUR_TILECACHE_LIB)
if(Recast_FOUND AND NOT TARGET Recast::Recast)
  add_library(Recast::Recast INTERFACE IMPORTED)
  set_target_properties(Recast::Recast PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${RECAST_INCLUDE_DIR}
    INTERFACE_LINK_LIBRARIES "${DETOUR_TILECACHE_LIB};${DETOUR_CROWD_LIB};${DETOUR_LIB};${RECAST_LIB}")
endif()
