# The system libraries, as one target. A program links only those that it calls.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET
    sdl2 glesv2 egl bullet openal freetype2 icu-uc cairo stb pugixml spdlog fmt libenet libcurl)

add_library(packages INTERFACE)
target_link_libraries(packages INTERFACE PkgConfig::SYSTEM Threads::Threads ${CMAKE_DL_LIBS})
target_include_directories(packages INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools
    ${PROJECT_SOURCE_DIR}/tests)
