# tarvikctl: wall time of "tarvikctl events" against the simulator at 115200 baud, against the
# line time of every byte the tester sent (target: within 0.3 s).
if(UNIX)
    add_executable(bench_ctl_events ${CMAKE_CURRENT_LIST_DIR}/ctl_events.cpp)
    target_link_libraries(bench_ctl_events PRIVATE tarvik_sim)
    add_dependencies(bench_ctl_events tarvikctl)
    target_compile_definitions(bench_ctl_events PRIVATE TARVIKCTL_PATH="$<TARGET_FILE:tarvikctl>")
endif()
