# The archive: the CSV files it imports.
tarvik_add_fuzzer(fuzz_archive_csv_import ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_archive_csv_import.cpp)
