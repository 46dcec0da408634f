# Runs before project(): takes Clang when nobody named a compiler.
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
  find_program(PLUMVALE_CLANG NAMES clang++-19 clang++)
  if(PLUMVALE_CLANG)
    set(CMAKE_CXX_COMPILER "${PLUMVALE_CLANG}")
  endif()
endif()
