# farecrest_bake(NAME PROGRAM target INPUTS globs...)
#
# Content that is slow to make: `target FOLDER` fills build/baked/NAME, which the game reads through Paths::Baked.
# It runs again only when a file matching INPUTS has changed, and results are kept in the user's cache folder.
add_custom_target(baked ALL)

function(farecrest_bake name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROGRAM" "INPUTS")
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${arg_INPUTS})
    set(stamp ${PROJECT_BINARY_DIR}/baked/${name}.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND scripts/bake ${PROJECT_BINARY_DIR}/${arg_PROGRAM} ${PROJECT_BINARY_DIR}/baked/${name} ${inputs}
        DEPENDS ${inputs}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Baking ${name}")
    add_custom_target(baked-${name} DEPENDS ${stamp})
    add_dependencies(baked-${name} ${arg_PROGRAM})
    add_dependencies(baked baked-${name})
endfunction()
