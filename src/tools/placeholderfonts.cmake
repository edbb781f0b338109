# Writes the "font" folder beside the program: one raw font per code page,
# size and LCD push-button model, under the names the font manager builds.
# They are placeholders without glyphs: each starts with the marker the font
# writers refuse (MyFontManager::PlaceholderMarker), names no code page the
# font transfer would take as loaded, and fits in the flash blocks erased
# before its size is written (8 KiB for the little font of type 38).
# Usage: cmake -DOUT=<folder> -P placeholderfonts.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT OUT)
    message(FATAL_ERROR "placeholderfonts.cmake: OUT not given")
endif()
file(MAKE_DIRECTORY "${OUT}")

set(_code_pages
    "cp1250:CP1250-CROATIAN.raw" "cp1251:CP1251-CYRILLIC.raw" "cp1252:CP1252-WESTE.raw"
    "cp1253:CP1253-GREEK.raw" "cp1254:CP1254-TURKISH.raw" "cp1255:CP1255-HEBREW.raw"
    "cp1257:CP1257-BALTIC.raw")
# Size prefix and length in bytes: little, medium, big.
set(_sizes "S8-:6144" "S7-:16384" "S6-:32768")
# Family prefix: none for type 38, "XPOLU-" for type 41.
set(_families "38:" "41:XPOLU-")

string(REPEAT "0123456789abcdef" 2048 _filler)
foreach(_family IN LISTS _families)
    string(REPLACE ":" ";" _family "${_family}")
    list(GET _family 0 _type)
    list(LENGTH _family _count)
    set(_prefix "")
    if(_count GREATER 1)
        list(GET _family 1 _prefix)
    endif()
    foreach(_size IN LISTS _sizes)
        string(REPLACE ":" ";" _size "${_size}")
        list(GET _size 0 _size_prefix)
        list(GET _size 1 _length)
        foreach(_page IN LISTS _code_pages)
            string(REPLACE ":" ";" _page "${_page}")
            list(GET _page 1 _file_part)
            set(_header "AMBERVAULT PLACEHOLDER FONT WITHOUT GLYPHS\n${_size_prefix}${_prefix}${_file_part} type ${_type}\n")
            string(LENGTH "${_header}" _header_length)
            math(EXPR _rest "${_length} - ${_header_length}")
            string(SUBSTRING "${_filler}" 0 ${_rest} _body)
            file(WRITE "${OUT}/${_size_prefix}${_prefix}${_file_part}" "${_header}${_body}")
        endforeach()
    endforeach()
endforeach()
file(WRITE "${OUT}/.generated" "")
