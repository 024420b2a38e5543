# Writes a C++ source that holds the shipped control-texts and examples files byte
# for byte, so that every program carries them whatever folder it starts in.
#   cmake -DSTEUERTEXTE=... -DBEISPIELE=... -DZIEL=... -P einbetten.cmake
function(bytefeld datei name ergebnis)
  file(READ "${datei}" hex HEX)
  string(LENGTH "${hex}" laenge)
  math(EXPR anzahl "${laenge} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  # Sixteen bytes to a line of the source.
  string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n    " bytes "${bytes}")
  set(${ergebnis} "constexpr unsigned char ${name}[${anzahl}] = {\n    ${bytes}\n};\n" PARENT_SCOPE)
endfunction()

bytefeld("${STEUERTEXTE}" kSteuertexte steuertexte)
bytefeld("${BEISPIELE}" kBeispiele beispiele)
set(inhalt "// Generated from window/aufmachung at build time; do not edit.
#include \"window/aufmachung.h\"

namespace velkor {

namespace {

${steuertexte}
${beispiele}
}  // namespace

QByteArrayView fMitgelieferteSteuertexte() { return {kSteuertexte, sizeof kSteuertexte}; }
QByteArrayView fMitgelieferteBeispiele() { return {kBeispiele, sizeof kBeispiele}; }

}  // namespace velkor
")
# Rewritten only when it changes, so that a build without changes compiles nothing.
if(EXISTS "${ZIEL}")
  file(READ "${ZIEL}" alt)
  if(alt STREQUAL inhalt)
    return()
  endif()
endif()
file(WRITE "${ZIEL}" "${inhalt}")
