tarvik_add_fuzzer(fuzz_config_record ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_config_record.cpp)
tarvik_add_fuzzer(fuzz_config_file ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_config_file.cpp)
