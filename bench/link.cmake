# Link: how fast a blocked read wakes for a stop or a hang-up, and how soon "until OK" ends.
if(UNIX)
    add_executable(bench_link_latency ${CMAKE_CURRENT_LIST_DIR}/link_latency.cpp)
    target_link_libraries(bench_link_latency PRIVATE tarvik_core)
endif()
