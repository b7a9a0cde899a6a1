# cmake -DCHECK=<quorvia-layer-check> -DHERE=<this folder> -DWORK=<a folder> -DQT_HEADERS=<dir>
#       -DGENERATOR=<CMake generator> -DCXX=<C++ compiler> -P RunFixture.cmake
cmake_minimum_required(VERSION 3.25)
# Configures the fixture project in WORK (for its compile_commands.json and link graph), runs the layer
# check on it, and fails unless the check reports exactly the faults of expected_faults.txt.
execute_process(COMMAND ${CMAKE_COMMAND} -S ${HERE}/fixture -B ${WORK} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the fixture project does not configure:\n${output}")
endif()
execute_process(COMMAND ${CHECK} ${HERE}/fixture ${WORK} ${WORK}/layer_links.txt ${QT_HEADERS}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(result EQUAL 0)
    message(FATAL_ERROR "the layer check passed a tree that breaks the layers:\n${output}${errors}")
endif()
string(REPLACE "\n" ";" lines "${output}")
# A fault names a file (folder/name) or, for the link graph, a target.
list(FILTER lines INCLUDE REGEX "^([a-z]+/[^ ]+|quorvia[a-z_-]*): ")
file(STRINGS ${HERE}/expected_faults.txt expected)
list(SORT lines)
list(SORT expected)
if(NOT lines STREQUAL expected)
    string(REPLACE ";" "\n" got "${lines}")
    string(REPLACE ";" "\n" want "${expected}")
    message(FATAL_ERROR "the layer check reported\n${got}\n\nbut the fixture breaks the layers at\n${want}\n${errors}")
endif()
message(STATUS "the layer check reports each fault of the fixture and nothing else")
