# Sanitizer and fuzzing builds. The flags are set for the whole build (every library, the
# harnesses and the tests), so the code under test is instrumented, not only its callers.
#   TARVIK_TSAN       ThreadSanitizer (scripts/tsan)
#   TARVIK_ASAN       AddressSanitizer + UndefinedBehaviorSanitizer, any finding fatal
#                     (scripts/test-asan)
#   TARVIK_LIBFUZZER  clang's libFuzzer with ASan + UBSan and coverage instrumentation; the fuzz
#                     targets become libFuzzer programs (scripts/fuzz)
option(TARVIK_TSAN "Build with ThreadSanitizer" OFF)
option(TARVIK_ASAN "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TARVIK_LIBFUZZER "Build the fuzz targets with clang's libFuzzer" OFF)

if(TARVIK_TSAN AND (TARVIK_ASAN OR TARVIK_LIBFUZZER))
    message(FATAL_ERROR "ThreadSanitizer cannot be combined with AddressSanitizer")
endif()

if(TARVIK_TSAN)
    add_compile_options(-fsanitize=thread -g -O1)
    add_link_options(-fsanitize=thread)
endif()

if(TARVIK_ASAN OR TARVIK_LIBFUZZER)
    # Undefined behaviour stops the program like a memory fault, so no finding passes unseen.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -g)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

if(TARVIK_LIBFUZZER)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "TARVIK_LIBFUZZER needs clang (CMAKE_CXX_COMPILER=clang++)")
    endif()
    # Coverage feedback from every library; the harnesses link the fuzzer's own main().
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
