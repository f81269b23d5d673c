# The upgrade panel clicked with SDL mouse events in a window of SDL's offscreen driver (no display needed):
# the suite's WindowPanelClickTest in a process of its own, with the leak check off for the reason given in
# panel_click_xvfb.cmake.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen
                        ASAN_OPTIONS=detect_leaks=0
                        ${MOWFIELD_TESTS} --gtest_filter=WindowPanelClickTest.*
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "panel clicks on the offscreen driver: exit ${rc}\n${out}\n${err}")
endif()
if(NOT out MATCHES "\\[  PASSED  \\] 1 test")
  message(FATAL_ERROR "expected the one panel click test to pass, got:\n${out}")
endif()
