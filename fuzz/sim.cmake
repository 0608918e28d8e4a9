# The simulator's scenario file reader.
tarvik_add_fuzzer(fuzz_sim_scenario ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_sim_scenario.cpp)
target_link_libraries(fuzz_sim_scenario PRIVATE tarvik_sim)
