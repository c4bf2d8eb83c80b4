# The layering rules of the includes, run as a test:
# - code outside platform/ and the public headers of platform/ include no
#   outside library (Qt, libjpeg, libsodium, zlib, libcurl, minizip);
# - the system's code (not its tests and benchmarks) includes no POSIX or
#   std::filesystem header: its file and folder work, and the checks that it
#   works on the folder meant, go through platform/win32;
# - win32 and jpeg include nothing of vcl (they sit under it);
# - family/, the stores and texts the programs share, includes nothing of the
#   main window (shell/, workbooks/, editor/, mail/, archive/), and platform/
#   includes neither.
# Usage: cmake -DROOT=<source folder> -P CheckLayerIncludes.cmake
set(outside "#include[ \t]*<(Q[A-Za-z]*|qt[a-z]*/|jpeglib|jerror|jconfig|sodium|zlib|zconf|curl/|minizip/|zip\\.h|unzip\\.h)")
set(faults "")

# Every hit is reported, not only the last one.
function(scan files pattern why)
  set(found_here "${faults}")
  foreach(f ${files})
    file(STRINGS ${f} hits REGEX "${pattern}")
    foreach(h ${hits})
      file(RELATIVE_PATH rel ${ROOT} ${f})
      string(STRIP "${h}" h)
      string(APPEND found_here "\n  ${rel}: ${h} (${why})")
    endforeach()
  endforeach()
  set(faults "${found_here}" PARENT_SCOPE)
endfunction()

set(system "")
foreach(folder family shell workbooks editor mail archive programs corriv pellago quindel plugins editions tests bench)
  file(GLOB_RECURSE found ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  list(APPEND system ${found})
endforeach()
scan("${system}" "${outside}" "outside library outside platform/")

set(posix "#[ \t]*include[ \t]*<(sys/[A-Za-z0-9_/]*\\.h|unistd\\.h|dirent\\.h|fcntl\\.h|filesystem)>")
set(product "")
foreach(folder family shell workbooks editor mail archive programs corriv pellago quindel plugins editions)
  file(GLOB_RECURSE found ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  list(APPEND product ${found})
endforeach()
scan("${product}" "${posix}" "files and folders go through platform/win32")

file(GLOB_RECURSE public ${ROOT}/platform/*.h)
list(FILTER public EXCLUDE REGEX "/(internal|detail)/")
scan("${public}" "${outside}" "outside library in a public header")

file(GLOB_RECURSE lower ${ROOT}/platform/win32/* ${ROOT}/platform/jpeg/*)
scan("${lower}" "#include[ \t]*\"platform/vcl/" "win32 and jpeg sit under vcl")

file(GLOB_RECURSE family ${ROOT}/family/*)
scan("${family}" "#include[ \t]*\"(shell|workbooks|editor|mail|archive)/" "family/ sits under the main window")

file(GLOB_RECURSE platform ${ROOT}/platform/*)
scan("${platform}" "#include[ \t]*\"(family|shell|workbooks|editor|mail|archive)/" "platform/ sits under the system")

if(faults)
  message(FATAL_ERROR "Includes that break the layers:${faults}")
endif()
