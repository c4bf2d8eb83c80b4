# The layering rules of the includes, run as a test:
# - code outside platform/ and the public headers of platform/ include no
#   outside library (Qt, libjpeg, libsodium, zlib, libcurl, minizip);
# - the system's code (not its tests and benchmarks) includes no POSIX or
#   std::filesystem header: its file and folder work, and the checks that it
#   works on the folder meant, go through platform/win32;
# - win32 and jpeg include nothing of vcl (they sit under it);
# - family/, the stores and texts the programs share, includes nothing of the
#   main window (shell/, workbooks/, editor/, mail/, archive/), and platform/
#   includes neither;
# - the libraries (pellago/, quindel/ and what they share, librairies/), corriv/
#   and the plug-ins include nothing of the main window, and nothing of each
#   other but librairies/ (pellago/ and quindel/ only);
# - the slices of the main window (workbooks/, editor/, mail/, archive/) meet
#   only through each one's public header and its state headers (Etat*.h); the
#   same holds for shell/ and the editions, but for the members' sections that
#   shell/TForm1.h gathers into the class.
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
foreach(folder family librairies shell workbooks editor mail archive programs corriv pellago quindel plugins editions tests bench)
  file(GLOB_RECURSE found ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  list(APPEND system ${found})
endforeach()
scan("${system}" "${outside}" "outside library outside platform/")

set(posix "#[ \t]*include[ \t]*<(sys/[A-Za-z0-9_/]*\\.h|unistd\\.h|dirent\\.h|fcntl\\.h|filesystem)>")
set(product "")
foreach(folder family librairies shell workbooks editor mail archive programs corriv pellago quindel plugins editions)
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

# Like scan, but a hit that also matches `allowed` is no fault.
function(scan_except files pattern allowed why)
  set(found_here "${faults}")
  foreach(f ${files})
    file(STRINGS ${f} hits REGEX "${pattern}")
    foreach(h ${hits})
      if(NOT h MATCHES "${allowed}")
        file(RELATIVE_PATH rel ${ROOT} ${f})
        string(STRIP "${h}" h)
        string(APPEND found_here "\n  ${rel}: ${h} (${why})")
      endif()
    endforeach()
  endforeach()
  set(faults "${found_here}" PARENT_SCOPE)
endfunction()

set(main_window "#include[ \t]*\"(shell|workbooks|editor|mail|archive)/")
foreach(folder librairies pellago quindel corriv plugins)
  file(GLOB_RECURSE found ${ROOT}/${folder}/*)
  scan("${found}" "${main_window}" "${folder}/ sits on family/ and the platform only")
endforeach()
file(GLOB_RECURSE found ${ROOT}/librairies/* ${ROOT}/corriv/* ${ROOT}/plugins/*)
scan("${found}" "#include[ \t]*\"(pellago|quindel)/" "a library's own code stays inside it")
file(GLOB_RECURSE found ${ROOT}/corriv/* ${ROOT}/plugins/*)
scan("${found}" "#include[ \t]*\"librairies/" "librairies/ is Pellago's and Quindel's")
file(GLOB_RECURSE found ${ROOT}/pellago/*)
scan("${found}" "#include[ \t]*\"quindel/" "a library's own code stays inside it")
file(GLOB_RECURSE found ${ROOT}/quindel/*)
scan("${found}" "#include[ \t]*\"pellago/" "a library's own code stays inside it")

# Each slice's public header: what the others may call.
set(public_header_workbooks Classeurs.h)
set(public_header_editor Editeur.h)
set(public_header_mail Courrier.h)
set(public_header_archive Archivage.h)
foreach(slice workbooks editor mail archive)
  set(outside_slice "")
  foreach(folder shell editions workbooks editor mail archive)
    if(NOT folder STREQUAL slice)
      file(GLOB_RECURSE found ${ROOT}/${folder}/*)
      list(APPEND outside_slice ${found})
    endif()
  endforeach()
  set(gathered ${outside_slice})
  list(FILTER outside_slice EXCLUDE REGEX "/shell/TForm1\\.h$")
  list(FILTER gathered INCLUDE REGEX "/shell/TForm1\\.h$")
  set(allowed "\"${slice}/(${public_header_${slice}}|Etat[A-Za-z]*\\.h)\"")
  set(why "the other parts reach ${slice}/ through ${slice}/${public_header_${slice}}")
  scan_except("${outside_slice}" "#include[ \t]*\"${slice}/" "${allowed}" "${why}")
  scan_except("${gathered}" "#include[ \t]*\"${slice}/" "\"${slice}/(${public_header_${slice}}|Etat[A-Za-z]*\\.h|Form1Section\\.h)\"" "${why}")
endforeach()

if(faults)
  message(FATAL_ERROR "Includes that break the layers:${faults}")
endif()
