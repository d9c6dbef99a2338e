# Third-party libraries, all from Debian packages. Each becomes an INTERFACE target cafe_dep_*.
find_package(PkgConfig REQUIRED)

add_library(cafe_dep_glm INTERFACE)
target_compile_definitions(cafe_dep_glm INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)
find_path(GLM_INCLUDE glm/glm.hpp REQUIRED)
target_include_directories(cafe_dep_glm SYSTEM INTERFACE ${GLM_INCLUDE})

find_package(nlohmann_json 3 REQUIRED)
add_library(cafe_dep_json INTERFACE)
target_link_libraries(cafe_dep_json INTERFACE nlohmann_json::nlohmann_json)

find_package(pugixml REQUIRED)
add_library(cafe_dep_pugixml INTERFACE)
target_link_libraries(cafe_dep_pugixml INTERFACE pugixml::pugixml)

# The web client: HTTPS through OpenSSL. The packaged library was built with zlib and brotli, so the
# header takes its flags from pkg-config.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(OpenSSL REQUIRED)
add_library(cafe_dep_httplib INTERFACE)
target_link_libraries(cafe_dep_httplib INTERFACE PkgConfig::HTTPLIB OpenSSL::SSL OpenSSL::Crypto)
target_compile_definitions(cafe_dep_httplib INTERFACE CPPHTTPLIB_OPENSSL_SUPPORT)

# Debug windows exist only in test builds.
if(CAFE_TEST_BUILD)
  pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
  add_library(cafe_dep_imgui INTERFACE)
  target_link_libraries(cafe_dep_imgui INTERFACE PkgConfig::IMGUI)
endif()

find_package(Bullet REQUIRED)
add_library(cafe_dep_bullet INTERFACE)
target_include_directories(cafe_dep_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(cafe_dep_bullet INTERFACE ${BULLET_LIBRARIES})

find_package(Recast REQUIRED)
add_library(cafe_dep_recast INTERFACE)
target_link_libraries(cafe_dep_recast INTERFACE Recast::Recast)

add_library(cafe_dep_stb INTERFACE)
find_path(STB_INCLUDE stb_truetype.h PATH_SUFFIXES stb REQUIRED)
target_include_directories(cafe_dep_stb SYSTEM INTERFACE ${STB_INCLUDE})

if(CAFE_WINDOWED)
  find_package(SDL2 REQUIRED)
  find_package(SDL2_mixer REQUIRED)
  pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
  add_library(cafe_dep_sdl INTERFACE)
  target_link_libraries(cafe_dep_sdl INTERFACE SDL2::SDL2 SDL2_mixer::SDL2_mixer PkgConfig::EPOXY)
endif()

find_package(GTest REQUIRED)
include(GoogleTest)
find_package(benchmark REQUIRED)
find_package(CLI11 QUIET)
add_library(cafe_dep_cli11 INTERFACE)
if(TARGET CLI11::CLI11)
  target_link_libraries(cafe_dep_cli11 INTERFACE CLI11::CLI11)
endif()
