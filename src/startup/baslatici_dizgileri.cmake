# Writes the launcher's texts, taken from the string table at build time, as a C++ header: the
# launcher runs before Qt (and the table compiled into the program) can be loaded.
#   -DGIRDI=<resources/dizgiler.txt> -DCIKTI=<header> -DNUMARALAR=<n1,n2,...>
file(READ "${GIRDI}" tablo)
string(REPLACE "," ";" numaralar "${NUMARALAR}")
set(satirlar "")
foreach(numara IN LISTS numaralar)
  string(REGEX MATCH "(^|\n)${numara}\t[^\n]*" satir "${tablo}")
  if(NOT satir)
    message(FATAL_ERROR "dizgiler.txt: ${numara} yok")
  endif()
  string(REGEX REPLACE "^\n?${numara}\t" "" metin "${satir}")
  # The table writes \n, \t and \\ as C does; only the double quote needs escaping.
  string(REPLACE "\"" "\\\"" metin "${metin}")
  string(APPEND satirlar "    {${numara}, \"${metin}\"},\n")
endforeach()
set(icerik "// Made from resources/dizgiler.txt at build time: the texts the launcher shows.\n#pragma once\n\nstruct BaşlatıcıDizgisi {\n    int numara;\n    const char* metin;\n};\n\ninline constexpr BaşlatıcıDizgisi kBaşlatıcıDizgileri[] = {\n${satirlar}};\n")
if(EXISTS "${CIKTI}")
  file(READ "${CIKTI}" onceki)
  if(onceki STREQUAL icerik)
    return()
  endif()
endif()
file(WRITE "${CIKTI}" "${icerik}")
