# Builds every target of the tree with one sanitizer set, chosen by ZORVIK_SANITIZER:
#   address - AddressSanitizer with UndefinedBehaviorSanitizer; the first report ends the run
#   thread  - ThreadSanitizer
#   fuzzer  - coverage for libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer (clang)
# A sanitized tree lives in a build directory of its own (make test-asan, test-tsan, fuzz).
set(ZORVIK_SANITIZER "" CACHE STRING "Sanitizer set for the whole tree: address, thread, fuzzer or empty")
set_property(CACHE ZORVIK_SANITIZER PROPERTY STRINGS "" address thread fuzzer)

if(ZORVIK_SANITIZER STREQUAL "")
  return()
elseif(ZORVIK_SANITIZER STREQUAL "address")
  set(zorvik_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all)
elseif(ZORVIK_SANITIZER STREQUAL "thread")
  set(zorvik_sanitize_flags -fsanitize=thread)
elseif(ZORVIK_SANITIZER STREQUAL "fuzzer")
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ZORVIK_SANITIZER=fuzzer needs clang (libFuzzer): configure with CXX=clang++")
  endif()
  # fuzzer-no-link instruments the libraries; only the fuzz targets link libFuzzer's main.
  set(zorvik_sanitize_flags -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
else()
  message(FATAL_ERROR "ZORVIK_SANITIZER must be address, thread, fuzzer or empty, not '${ZORVIK_SANITIZER}'")
endif()

# Frame pointers keep the reports' stacks whole in optimised code. A report names functions, files
# and lines, which the line tables of -g1 hold; full debug information would only make every
# compile and link of the sanitized tree slower.
add_compile_options(${zorvik_sanitize_flags} -fno-omit-frame-pointer -g1)
add_link_options(${zorvik_sanitize_flags})

# The AddressSanitizer and fuzzing trees serve the tests and the fuzz runs alone and are built at
# -O1, the level both tools are documented with: with their instrumentation, -O2 costs half as much
# again to compile (a file using CLI11: 45 s against 29 s with gcc, 32 s against 20 s with clang)
# and buys the tests little.
if(ZORVIK_SANITIZER STREQUAL "address" OR ZORVIK_SANITIZER STREQUAL "fuzzer")
  add_compile_options(-O1)
endif()
