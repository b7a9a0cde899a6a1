# cmake -DCHECK=<CheckLayers.cmake> -DHERE=<this folder> -DQT_HEADERS=<dir> -P RunFixture.cmake
cmake_minimum_required(VERSION 3.25)
# Runs the layer check on a small tree that breaks each rule once beside includes that are allowed,
# and fails unless it reports exactly the faults of expected_faults.txt.
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${HERE}/fixture -DLINKS=${HERE}/fixture_links.txt
                        -DQT_HEADERS=${QT_HEADERS} -P ${CHECK}
                RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE ignored)
if(result EQUAL 0)
    message(FATAL_ERROR "the layer check passed a tree that breaks the layers:\n${output}")
endif()
string(REPLACE "\n" ";" lines "${output}")
# A fault names a file (folder/name) or, for the link graph, a target.
list(FILTER lines INCLUDE REGEX "^([a-z]+/[^ ]+|quorvia[a-z_-]*): ")
list(SORT lines)
file(STRINGS ${HERE}/expected_faults.txt expected)
list(SORT expected)
if(NOT lines STREQUAL expected)
    string(REPLACE ";" "\n" got "${lines}")
    string(REPLACE ";" "\n" want "${expected}")
    message(FATAL_ERROR "the layer check reported\n${got}\n\nbut the fixture breaks the layers at\n${want}")
endif()
message(STATUS "the layer check reports each fault of the fixture and nothing else")
