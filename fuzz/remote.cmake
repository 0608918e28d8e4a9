# The tester's screen frame (decoder and end-of-frame scanner) and its LED word reply.
tarvik_add_fuzzer(fuzz_frame ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_frame.cpp)
