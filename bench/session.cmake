# Device session: GUI stall of every job, Cancel latency, failure latency while mirrored and the
# connection opening, through the main window against the simulator.
if(UNIX)
    add_executable(bench_session_jobs ${CMAKE_CURRENT_LIST_DIR}/session_jobs.cpp)
    target_link_libraries(bench_session_jobs PRIVATE tarvik_ui tarvik_sim Qt6::Test)
endif()
