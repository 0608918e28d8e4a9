# The commissioning report: gathered from the archive and drawn as a PDF.
add_executable(bench_report ${CMAKE_CURRENT_LIST_DIR}/report.cpp)
target_link_libraries(bench_report PRIVATE tarvik_report_pdf tarvik_sim)
