# quorvia_add_test(NAME name SOURCES ... LIBS ... [ENV k=v ...] [KEYRING])
# One QtTest executable per feature area, run offscreen with a fixed time zone and its own temporary
# config folders; KEYRING runs it inside a private D-Bus session with an unlocked keyring.
function(quorvia_add_test)
    cmake_parse_arguments(T "KEYRING" "NAME" "SOURCES;LIBS;ENV" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS} quorvia_options)
    if(T_KEYRING)
        add_test(NAME ${T_NAME} COMMAND ${PROJECT_SOURCE_DIR}/tests/with-keyring.sh $<TARGET_FILE:${T_NAME}>)
    else()
        add_test(NAME ${T_NAME} COMMAND ${PROJECT_SOURCE_DIR}/tests/with-temp-home.sh $<TARGET_FILE:${T_NAME}>)
    endif()
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT 300
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=Asia/Kolkata;LC_ALL=C.UTF-8;QUORVIA_TEST=1;${T_ENV}")
endfunction()

# quorvia_add_area_tests(LIBS ...)
# Every tst_*.cpp of the calling folder becomes one test linking LIBS; tst_demo_* run the client's flows
# against the demo service itself and also link it (they are left out when the tools are not built).
function(quorvia_add_area_tests)
    cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(source ${sources})
        get_filename_component(name ${source} NAME_WE)
        set(libs quorvia_test_support ${A_LIBS})
        if(name MATCHES "^tst_demo_")
            if(NOT TARGET quorvia_demo_service)
                continue()
            endif()
            list(APPEND libs quorvia_demo_service)
        endif()
        quorvia_add_test(NAME ${name} SOURCES ${source} LIBS ${libs})
    endforeach()
endfunction()
