# --help prints the usage on stdout and exits 0 without touching the data folder.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${MOWFIELD} --help --data-dir ${WORK}/data RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "usage: mowfield" OR NOT out MATCHES "--frames")
  message(FATAL_ERROR "expected the usage and exit 0, got ${rc}\n${out}")
endif()
if(EXISTS ${WORK}/data)
  message(FATAL_ERROR "--help must not create the data folder")
endif()
