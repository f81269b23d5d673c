# The visible window under a virtual X server: a few frames with a shown, resizable window, then exit 0 and
# the report with the frame's draw calls.
file(REMOVE_RECURSE ${WORK})
find_program(XVFB_RUN xvfb-run REQUIRED)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=SDL_VIDEODRIVER --unset=WAYLAND_DISPLAY
                        ${XVFB_RUN} -a -s "-screen 0 1280x720x24"
                        ${MOWFIELD} --frames 5 --size 640x360 --data-dir ${WORK}/data
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "window under Xvfb: exit ${rc}\n${out}\n${err}")
endif()
string(STRIP "${out}" line)
string(JSON frames ERROR_VARIABLE json_error GET "${line}" frames)
if(json_error OR NOT frames EQUAL 5)
  message(FATAL_ERROR "expected \"frames\": 5 in the report, got: ${line} (${json_error})")
endif()
string(JSON draw_calls ERROR_VARIABLE json_error GET "${line}" draw_calls)
if(json_error OR draw_calls LESS 1)
  message(FATAL_ERROR "expected \"draw_calls\" in the report, got: ${line} (${json_error})")
endif()
