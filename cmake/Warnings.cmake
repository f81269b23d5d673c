# One place for the warning set; MOWFIELD_WERROR turns them into errors (the test preset and CI do).
function(mowfield_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                         -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wnull-dereference
                         $<$<BOOL:${MOWFIELD_WERROR}>:-Werror>)
endfunction()
