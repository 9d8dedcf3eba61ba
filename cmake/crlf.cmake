# Copies a text file with its lines ended as Windows ends them (CR LF), for
# the files of the Windows zip that people open in Notepad or show with type
# and more:
#
#   cmake -DINPUT=FILE -DOUTPUT=FILE -P cmake/crlf.cmake
#
# Lines that end in CR LF already are left so.
cmake_minimum_required(VERSION 3.25)
if(NOT INPUT OR NOT OUTPUT)
  message(FATAL_ERROR "usage: cmake -DINPUT=FILE -DOUTPUT=FILE -P crlf.cmake")
endif()
file(READ ${INPUT} _text)
string(REPLACE "\r\n" "\n" _text "${_text}")
string(REPLACE "\n" "\r\n" _text "${_text}")
file(WRITE ${OUTPUT} "${_text}")
