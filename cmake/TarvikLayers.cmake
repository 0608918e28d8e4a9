# tarvik_add_library(<name> SOURCES <files...> [LINKS <libraries...>])
# Each folder's code is a static library that names the libraries it may use. A library compiles
# against a folder of links to its own headers and, through its links, to the headers of the
# libraries it uses, and to no others: an include of a library it does not link (a lower layer
# reaching up, or two folders reaching into each other) fails to build.
# Where the system refuses symbolic links (Windows without developer mode) every library sees the
# whole source tree instead: it still builds, only without that check.
#
# A quoted include is looked up first in the including file's own folder, which the links above
# cannot stop, so every include must name its folder and none may climb with "../":
# scripts/check-includes runs before any library compiles, and the build fails when it finds one.
if(CMAKE_HOST_UNIX AND NOT TARGET tarvik_check_includes)
    add_custom_target(tarvik_check_includes ALL
        COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-includes
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} VERBATIM)
endif()

function(tarvik_add_library name)
    cmake_parse_arguments(arg "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${arg_SOURCES})
    if(TARGET tarvik_check_includes)
        add_dependencies(${name} tarvik_check_includes)
    endif()
    set(stage ${CMAKE_BINARY_DIR}/layers/${name})
    file(REMOVE_RECURSE ${stage})
    set(staged TRUE)
    foreach(source ${arg_SOURCES})
        if(source MATCHES "\\.h$")
            get_filename_component(path ${source} ABSOLUTE)
            file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${path})
            get_filename_component(folder ${stage}/${relative} DIRECTORY)
            file(MAKE_DIRECTORY ${folder})
            file(CREATE_LINK ${path} ${stage}/${relative} RESULT result SYMBOLIC)
            if(NOT result EQUAL 0)
                set(staged FALSE)
            endif()
        endif()
    endforeach()
    if(staged)
        target_include_directories(${name} PUBLIC ${stage})
    else()
        target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    endif()
    # Generated form headers (ui_*.h) are part of the library's interface.
    if(arg_SOURCES MATCHES "\\.ui")
        target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/include)
    endif()
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
endfunction()
