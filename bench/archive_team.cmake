# The team archive: 1000 entries waiting in the local archive delivered to a PostgreSQL server
# of the benchmark's own (a private cluster, as the tests start it).
if(UNIX AND TARGET tarvik_testpostgres)
    add_executable(bench_archive_team ${CMAKE_CURRENT_LIST_DIR}/archive_team.cpp)
    target_link_libraries(bench_archive_team PRIVATE tarvik_archive tarvik_testpostgres)
endif()
