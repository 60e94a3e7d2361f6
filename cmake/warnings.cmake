# Our own targets build with warnings as errors; the dependencies keep their own flags.
function(zarvo_warnings target)
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Werror -Wno-missing-field-initializers>)
  if(WIN32)
    target_compile_definitions(${target} PRIVATE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
      _WIN32_WINNT=0x0601)
  endif()
endfunction()

# Native builds of the core carry the sanitizers, so every native test runs under them.
if(NOT WIN32)
  option(ZARVO_SANITIZE "Build native code with AddressSanitizer and UBSan" ON)
  if(ZARVO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
  endif()
endif()
