# SLA page: rows for 499 parts, from the part count box and from a structure file.
add_executable(bench_sla_parts ${CMAKE_CURRENT_LIST_DIR}/sla_parts.cpp)
target_link_libraries(bench_sla_parts PRIVATE tarvik_ui)
