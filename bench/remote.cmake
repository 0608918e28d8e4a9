# Remote view: screen refresh rate against the line rate, CPU per second of connection, and the
# decode time of a worst-case frame.
add_executable(bench_remote_refresh ${CMAKE_CURRENT_LIST_DIR}/remote_refresh.cpp)
target_link_libraries(bench_remote_refresh PRIVATE tarvik_ui tarvik_sim Qt6::Test)
