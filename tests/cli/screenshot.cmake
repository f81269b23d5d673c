# mowfield --frames N --screenshot FILE renders through SDL's offscreen driver (no display needed), writes a
# valid PNG of the window's size and prints its report with the frame's draw calls. Without a way to make an
# OpenGL context it stops with one message and exit 1, before anything is written to the data folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(shot ${WORK}/shot.png)
execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen
                        ${MOWFIELD} --frames 3 --screenshot ${shot} --size 320x180 --data-dir ${WORK}/data
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "screenshot run: exit ${rc}\n${out}\n${err}")
endif()
if(NOT EXISTS ${shot})
  message(FATAL_ERROR "no screenshot written at ${shot}\n${out}\n${err}")
endif()
string(STRIP "${out}" line)
string(JSON draw_calls ERROR_VARIABLE json_error GET "${line}" draw_calls)
if(json_error OR draw_calls LESS 1)
  message(FATAL_ERROR "expected \"draw_calls\" in the report, got: ${line} (${json_error})")
endif()

find_program(PNGCHECK pngcheck REQUIRED)
execute_process(COMMAND ${PNGCHECK} ${shot} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "OK: .*\\(320x180, 24-bit RGB")
  message(FATAL_ERROR "pngcheck does not take the screenshot:\n${out}\n${err}")
endif()

# No frames asked for: the scene as built is drawn once and still written. A picture that cannot be written
# is a failure, not a success.
execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen
                        ${MOWFIELD} --frames 0 --screenshot ${WORK}/first.png --size 160x90 --data-dir ${WORK}/data
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
execute_process(COMMAND ${PNGCHECK} ${WORK}/first.png RESULT_VARIABLE png_rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 0 OR NOT png_rc EQUAL 0)
  message(FATAL_ERROR "--frames 0: expected a valid picture and exit 0, got ${rc}\n${out}\n${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen
                        ${MOWFIELD} --frames 1 --screenshot ${WORK}/missing/folder/shot.png --size 160x90
                        --data-dir ${WORK}/data
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "screenshot")
  message(FATAL_ERROR "an unwritable screenshot: expected exit 1 and a message, got ${rc}\n${out}\n${err}")
endif()

# The dummy driver offers no OpenGL at all.
file(REMOVE_RECURSE ${WORK}/nogl)
execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy
                        ${MOWFIELD} --frames 3 --screenshot ${WORK}/nogl.png --data-dir ${WORK}/nogl/data
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "without OpenGL: expected exit 1, got ${rc}\n${out}\n${err}")
endif()
string(STRIP "${err}" message_line)
string(FIND "${message_line}" "\n" newline)
if(NOT newline EQUAL -1 OR NOT message_line MATCHES "^mowfield: ")
  message(FATAL_ERROR "without OpenGL: expected one message line, got:\n${err}")
endif()
if(EXISTS ${WORK}/nogl OR EXISTS ${WORK}/nogl.png)
  message(FATAL_ERROR "without OpenGL nothing may be written, yet ${WORK}/nogl or the picture exists")
endif()
