# Measurements: the event statistics reply, and the characteristic and results text replies.
tarvik_add_fuzzer(fuzz_meas_events ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_meas_events.cpp)
tarvik_add_fuzzer(fuzz_meas_characteristic ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_meas_characteristic.cpp)
