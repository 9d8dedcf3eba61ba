# Turns the icon's drawing (packaging/windows/icon.txt, text: a palette and
# one character a pixel) into the icon resources of a Windows program, as
# resource-compiler source that windres reads: one 32-bit image (BGRA, with
# the AND mask older renderers use) for each size, each pixel of the drawing
# a square of 1, 2 or 3 pixels, and the icon group that lists them. Written
# as numbers, so that no image file and no tool beyond CMake is needed.
#
#   cmake -DICON_SOURCE=icon.txt -DOUTPUT=icon.rc -P cmake/windows-icon.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT ICON_SOURCE OR NOT OUTPUT)
  message(FATAL_ERROR "usage: cmake -DICON_SOURCE=FILE -DOUTPUT=FILE -P windows-icon.cmake")
endif()
set(_scales 1 2 3)

# The palette and the rows of the drawing.
file(STRINGS ${ICON_SOURCE} _lines)
set(_rows)
set(_in_pixels FALSE)
foreach(_line IN LISTS _lines)
  if(_line MATCHES "^#" OR _line STREQUAL "")
    continue()
  endif()
  if(_in_pixels)
    list(APPEND _rows "${_line}")
  elseif(_line STREQUAL "pixels")
    set(_in_pixels TRUE)
  elseif(_line MATCHES "^colour (.) (none|[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f])$")
    string(HEX "${CMAKE_MATCH_1}" _key)
    if(CMAKE_MATCH_2 STREQUAL "none")
      set(_colour_${_key} 0x00000000)
    else()
      set(_colour_${_key} 0xFF${CMAKE_MATCH_2})
    endif()
  else()
    message(FATAL_ERROR "${ICON_SOURCE}: a line that is no colour and comes before \"pixels\": ${_line}")
  endif()
endforeach()
list(LENGTH _rows _size)
if(_size EQUAL 0)
  message(FATAL_ERROR "${ICON_SOURCE}: no drawing after \"pixels\"")
endif()

# The colour of each pixel, row by row from the top, as 0xAARRGGBB.
set(_pixels)
foreach(_row IN LISTS _rows)
  string(LENGTH "${_row}" _width)
  if(NOT _width EQUAL _size)
    message(FATAL_ERROR "${ICON_SOURCE}: the drawing is ${_size} rows high, but a row is ${_width} wide: ${_row}")
  endif()
  math(EXPR _last "${_size} - 1")
  foreach(_x RANGE ${_last})
    string(SUBSTRING "${_row}" ${_x} 1 _char)
    string(HEX "${_char}" _key)
    if(NOT DEFINED _colour_${_key})
      message(FATAL_ERROR "${ICON_SOURCE}: \"${_char}\" names no colour, in row: ${_row}")
    endif()
    list(APPEND _pixels ${_colour_${_key}})
  endforeach()
endforeach()

# One image: a BITMAPINFOHEADER (its height counts the mask's rows too), the
# pixels from the bottom row up, then the mask, a bit a pixel, set where the
# pixel is transparent, each row filled out to whole 32-bit words.
function(_icon_image scale out_words out_bytes)
  math(EXPR side "${_size} * ${scale}")
  math(EXPR mask_words "(${side} + 31) / 32")
  math(EXPR image_bytes "${side} * ${side} * 4 + ${mask_words} * 4 * ${side}")
  math(EXPR double_side "${side} * 2")
  # biSize, biWidth, biHeight, biPlanes 1 with biBitCount 32, no compression,
  # biSizeImage, and no resolution or palette.
  set(words "40L" "${side}L" "${double_side}L" "0x00200001L" "0L" "${image_bytes}L" "0L" "0L" "0L" "0L")
  math(EXPR last_y "${side} - 1")
  math(EXPR last_word "${mask_words} - 1")
  set(colours)
  set(masks)
  foreach(y RANGE ${last_y})
    math(EXPR source_y "(${last_y} - ${y}) / ${scale}")
    set(row_words)
    foreach(word RANGE ${last_word})
      set(mask_${word} 0)
    endforeach()
    foreach(x RANGE ${last_y})
      math(EXPR source "${source_y} * ${_size} + ${x} / ${scale}")
      list(GET _pixels ${source} colour)
      list(APPEND colours "${colour}L")
      if(colour STREQUAL "0x00000000")
        # Bit 7 of a byte is its leftmost pixel; the bytes of a word are
        # little-endian.
        math(EXPR word "${x} / 32")
        math(EXPR bit "(${x} % 32) / 8 * 8 + 7 - ${x} % 8")
        math(EXPR mask_${word} "${mask_${word}} | (1 << ${bit})")
      endif()
    endforeach()
    foreach(word RANGE ${last_word})
      math(EXPR value "${mask_${word}}" OUTPUT_FORMAT HEXADECIMAL)
      list(APPEND masks "${value}L")
    endforeach()
  endforeach()
  list(APPEND words ${colours} ${masks})
  math(EXPR bytes "40 + ${image_bytes}")
  set(${out_words} "${words}" PARENT_SCOPE)
  set(${out_bytes} ${bytes} PARENT_SCOPE)
endfunction()

# Resource type 3 is an icon's image, 14 an icon group (the file header of an
# .ico with each entry naming its image by number instead of its place).
set(_text "// Written by cmake/windows-icon.cmake from ${ICON_SOURCE}: do not edit.\n")
list(LENGTH _scales _count)
set(_group "0" "1" "${_count}")
set(_id 0)
foreach(_scale IN LISTS _scales)
  math(EXPR _id "${_id} + 1")
  _icon_image(${_scale} _words _bytes)
  list(JOIN _words ", " _data)
  string(APPEND _text "${_id} 3 { ${_data} }\n")
  math(EXPR _side "${_size} * ${_scale}")
  # Width and height in one word, no palette, one plane, 32 bits a pixel.
  math(EXPR _sides "${_side} | (${_side} << 8)")
  list(APPEND _group "${_sides}" "0" "1" "32" "${_bytes}L" "${_id}")
endforeach()
list(JOIN _group ", " _data)
string(APPEND _text "1 14 { ${_data} }\n")
file(WRITE ${OUTPUT} "${_text}")
