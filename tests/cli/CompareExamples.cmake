# Writes the example task files afresh into a scratch folder and checks that examples/ holds the same
# files, byte for byte. Arguments: WRITER (write_examples), EXAMPLES (examples/), OUT (scratch folder).
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND "${WRITER}" "${OUT}" RESULT_VARIABLE written)
if(NOT written EQUAL 0)
  message(FATAL_ERROR "write_examples failed: ${written}")
endif()

file(GLOB fresh RELATIVE "${OUT}" "${OUT}/*.ltb")
file(GLOB kept RELATIVE "${EXAMPLES}" "${EXAMPLES}/*.ltb")
if(NOT fresh STREQUAL kept)
  message(FATAL_ERROR "examples/ holds [${kept}], the writer gives [${fresh}]")
endif()
foreach(name IN LISTS fresh)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}/${name}" "${EXAMPLES}/${name}"
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "examples/${name} differs from what the writer gives now; rewrite it with write_examples")
  endif()
endforeach()
file(REMOVE_RECURSE "${OUT}")
