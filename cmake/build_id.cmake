# Run at every build (cmake -P): writes the build's identification into
# OUTPUT, touching the file only when it changed, so that a build from an
# unchanged tree relinks nothing. The commit is the source tree's (marked
# -dirty when it has uncommitted changes, "unknown" outside git); the date
# honours SOURCE_DATE_EPOCH, for a reproducible build.
set(commit "unknown")
if(GIT_EXECUTABLE)
  execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" describe --always --dirty --abbrev=12
                  OUTPUT_VARIABLE described OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET RESULT_VARIABLE status)
  if(status EQUAL 0 AND NOT described STREQUAL "")
    set(commit "${described}")
  endif()
endif()
string(TIMESTAMP date "%Y-%m-%d" UTC)
configure_file("${SOURCE_DIR}/cmake/build_id.cpp.in" "${OUTPUT}" @ONLY)
