# The archive: storing a 24-hour event statistics download, and opening a 10 000-entry archive
# and filtering it, as a listing and in the archive window.
add_executable(bench_archive ${CMAKE_CURRENT_LIST_DIR}/archive.cpp)
target_link_libraries(bench_archive PRIVATE tarvik_ui)
