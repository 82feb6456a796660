# Targets are made from folders: a new source file needs no entry anywhere.

# Only headers from outside the project are precompiled, so no edit of ours makes them stale.
set(FARECREST_COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional>
    <set> <span> <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/gtc/matrix_transform.hpp>
    <glm/gtc/quaternion.hpp>)
file(CONFIGURE OUTPUT empty.cpp CONTENT "")

function(farecrest_precompile name)
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE packages)
    target_precompile_headers(${name} PRIVATE ${FARECREST_COMMON_HEADERS} ${ARGN})
endfunction()
farecrest_precompile(common-headers)
farecrest_precompile(test-headers <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp>)
# Test code is compiled far more often than its own speed matters.
target_compile_options(test-headers PRIVATE -O0)
target_link_libraries(test-headers PRIVATE GTest::gtest GTest::gmock)

function(farecrest_compile_as_test name)
    target_compile_options(${name} PRIVATE -O0)
    set_target_properties(${name} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM test-headers)
endfunction()

# A static library of every source below the folder, except a Main.cpp.
function(farecrest_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LINK")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PUBLIC ${arg_LINK})
    if(folder MATCHES "^tests/")
        farecrest_compile_as_test(${name})
    else()
        target_precompile_headers(${name} REUSE_FROM common-headers)
    endif()
endfunction()

# The folder's Main.cpp as a program, and the rest of it as the library NAME-lib, which tests can link too.
function(farecrest_program name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LINK")
    farecrest_library(${name}-lib ${folder} LINK ${arg_LINK})
    file(GLOB main CONFIGURE_DEPENDS ${folder}/Main.cpp)
    if(main)
        add_executable(${name} ${main})
        target_link_libraries(${name} PRIVATE ${name}-lib)
        target_precompile_headers(${name} REUSE_FROM common-headers)
    endif()
endfunction()

include(GoogleTest)

# tests/NAME as the program NAME-tests; its tests carry the label NAME.
function(farecrest_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${name}/*.cpp)
    add_executable(${name}-tests ${sources} tests/support/Main.cpp)
    target_link_libraries(${name}-tests PRIVATE test-support ${arg_LINK})
    farecrest_compile_as_test(${name}-tests)
    gtest_discover_tests(${name}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${name} TIMEOUT 600)
endfunction()
