# The upgrade panel clicked with SDL mouse events in a visible window under a virtual X server: the test of
# the suite that does it, on a real X display (cli.panel_click_offscreen runs it on the offscreen driver). The
# leak check is off: at the exit of a sanitized process that has had a GL context, the leak checker's
# thread-stopping tracer itself can crash on the driver's threads.
find_program(XVFB_RUN xvfb-run REQUIRED)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=SDL_VIDEODRIVER --unset=WAYLAND_DISPLAY
                        ASAN_OPTIONS=detect_leaks=0
                        ${XVFB_RUN} -a -s "-screen 0 1280x720x24"
                        ${MOWFIELD_TESTS} --gtest_filter=WindowPanelClickTest.*
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "panel clicks under Xvfb: exit ${rc}\n${out}\n${err}")
endif()
if(NOT out MATCHES "\\[  PASSED  \\] 1 test")
  message(FATAL_ERROR "expected the one panel click test to pass, got:\n${out}")
endif()
