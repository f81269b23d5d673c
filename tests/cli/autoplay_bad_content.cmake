# A content file that fails its checks, or a missing one, stops the start: exit 1, one line naming the
# file and the field, and nothing written to the data folder.
file(REMOVE_RECURSE ${WORK})
file(COPY ${SOURCE}/content/ DESTINATION ${WORK}/content)
file(READ ${WORK}/content/levels/meadow.json field)
string(REPLACE "\"meadow_tile_1_0\"" "\"../outside\"" field "${field}")
file(WRITE ${WORK}/content/levels/meadow.json "${field}")
execute_process(COMMAND ${MOWFIELD} --headless --autoplay --frames 10 --content ${WORK}/content --data-dir ${WORK}/data
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "a bad mask name: expected exit 1, got ${rc}\n${out}\n${err}")
endif()
if(NOT err MATCHES "^mowfield: [^\n]*meadow\\.json: tiles\\[1\\]\\.mask: [^\n]*not a safe file name\n$")
  message(FATAL_ERROR "expected one line naming meadow.json and tiles[1].mask, got:\n${err}")
endif()
if(EXISTS ${WORK}/data)
  message(FATAL_ERROR "a refused start must not create the data folder")
endif()

file(REMOVE ${WORK}/content/vehicle.json)
file(COPY ${SOURCE}/content/levels/meadow.json DESTINATION ${WORK}/content/levels)
execute_process(COMMAND ${MOWFIELD} --headless --content ${WORK}/content --data-dir ${WORK}/data
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "^mowfield: [^\n]*vehicle\\.json[^\n]*\n$")
  message(FATAL_ERROR "a missing vehicle.json: expected exit 1 and one line naming it, got ${rc}\n${err}")
endif()
if(EXISTS ${WORK}/data)
  message(FATAL_ERROR "a refused start must not create the data folder")
endif()
