# Measurements: downloads end to end against the simulator at 115200 baud, and the CSV export
# of the 1440-row event statistics table.
add_executable(bench_meas_downloads ${CMAKE_CURRENT_LIST_DIR}/meas_downloads.cpp)
target_link_libraries(bench_meas_downloads PRIVATE tarvik_ui tarvik_sim Qt6::Test)
add_executable(bench_meas_csv ${CMAKE_CURRENT_LIST_DIR}/meas_csv.cpp)
target_link_libraries(bench_meas_csv PRIVATE tarvik_ui)
