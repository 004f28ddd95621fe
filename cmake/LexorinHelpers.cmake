# Shared compile settings for every Lexorin target.
function(lexorin_target_defaults target)
    target_compile_options(${target} PRIVATE
        $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Wno-unused-parameter>)
endfunction()

# lexorin_add_test(NAME <name> SOURCES <files...> LIBS <libs...> [GUI] [TIMEOUT <s>])
# One QtTest executable registered with CTest. GUI tests run on the offscreen platform.
function(lexorin_add_test)
    cmake_parse_arguments(T "GUI" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    add_executable(${T_NAME} ${T_SOURCES})
    lexorin_target_defaults(${T_NAME})
    target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS} lexorin_test_support)
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LEXORIN_FIXTURES=${CMAKE_SOURCE_DIR}/tests/fixtures;LEXORIN_DATA_DIR=${CMAKE_SOURCE_DIR}/data")
    if(LEXORIN_SANITIZE)
        # Leaks of system libraries are not the test's to report.
        set_property(TEST ${T_NAME} APPEND PROPERTY ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp")
    endif()
endfunction()
