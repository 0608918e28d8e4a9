# SLA: the tester's results page and network structure files.
tarvik_add_fuzzer(fuzz_sla_g821 ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_sla_g821.cpp)
tarvik_add_fuzzer(fuzz_sla_structure ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_sla_structure.cpp)
