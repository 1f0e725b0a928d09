# cmake -DBUILD=DIR -P up-to-date.cmake: after a full build, building what ./play builds again runs nothing.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target content quillfen quillfen-sandbox
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The build failed:\n${output}")
endif()
string(REGEX MATCHALL "\n\\[[0-9]+/[0-9]+\\] [^\n]*" steps "\n${output}")
list(FILTER steps EXCLUDE REGEX "Re-checking globbed directories")
if(steps)
  message(FATAL_ERROR "An up-to-date build still ran:${steps}")
endif()
