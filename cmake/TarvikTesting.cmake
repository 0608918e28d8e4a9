# tarvik_add_test(<name> SOURCES <files...> [LIBS <libs...>])
# A QtTest executable linked with both libraries, the simulator and the scripted dialogs,
# run by CTest under the offscreen platform.
function(tarvik_add_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE tarvik_testsupport tarvik_sim tarvik_ui Qt6::Test ${T_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;QT_LOGGING_RULES=*.debug=false")
endfunction()

# tarvik_add_fuzzer(<name> <source>)
# The source defines LLVMFuzzerTestOneInput. With TARVIK_LIBFUZZER (clang) it becomes a libFuzzer
# program; otherwise a smoke runner that feeds it its seed corpus and pseudo-random mutations,
# registered with CTest so every build exercises the parser with hostile input.
function(tarvik_add_fuzzer name source)
    if(TARVIK_LIBFUZZER)
        # The sanitizer and coverage flags come from TarvikSanitizers.cmake for the whole build.
        add_executable(${name} ${source})
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
        target_link_libraries(${name} PRIVATE tarvik_core)
    else()
        add_executable(${name} ${source} ${CMAKE_SOURCE_DIR}/fuzz/SmokeDriver.cpp)
        target_link_libraries(${name} PRIVATE tarvik_core)
        add_test(NAME ${name} COMMAND ${name} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
        set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
endfunction()
