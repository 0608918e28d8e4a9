# Simulator: how closely replies follow the chosen line rate, and the unpaced throughput.
if(UNIX)
    add_executable(bench_sim_pacing ${CMAKE_CURRENT_LIST_DIR}/sim_pacing.cpp
        ${CMAKE_SOURCE_DIR}/tests/sim/PtyClient.cpp)
    target_include_directories(bench_sim_pacing PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(bench_sim_pacing PRIVATE tarvik_sim)
endif()
