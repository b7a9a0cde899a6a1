# quorvia_add_feature(<feature> [PAGE_LIBS ...])
# A feature folder's own files (holders, records, flows) become quorvia_<feature>, which links core and
# platform only; its desktop/, mobile/ and pages/ folders become quorvia_<feature>_pages, which stands on
# the feature, the widgets and the holders of other features that its pages show (PAGE_LIBS).
function(quorvia_add_feature feature)
    cmake_parse_arguments(F "" "" "PAGE_LIBS" ${ARGN})
    file(GLOB holder_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(quorvia_${feature} STATIC ${holder_sources})
    target_link_libraries(quorvia_${feature} PUBLIC quorvia_platform PRIVATE quorvia_options)

    file(GLOB page_sources CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/desktop/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/desktop/*.h
         ${CMAKE_CURRENT_SOURCE_DIR}/mobile/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/mobile/*.h
         ${CMAKE_CURRENT_SOURCE_DIR}/pages/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/pages/*.h
         ${CMAKE_CURRENT_SOURCE_DIR}/registration/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/registration/*.h)
    add_library(quorvia_${feature}_pages STATIC ${page_sources})
    target_link_libraries(quorvia_${feature}_pages PUBLIC quorvia_${feature} quorvia_widgets ${F_PAGE_LIBS}
                          PRIVATE quorvia_options)
endfunction()
