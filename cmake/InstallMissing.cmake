# Installs those files of the list `kept` that the destination lacks, whatever the case of their names.
cmake_policy(SET CMP0057 NEW)

get_filename_component(destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
file(GLOB present RELATIVE "${destination}" "${destination}/*")
string(TOLOWER "${present}" present)

foreach(file IN LISTS kept)
    get_filename_component(name "${file}" NAME)
    string(TOLOWER "${name}" name)
    if(name IN_LIST present)
        message(STATUS "Keeping: ${name}")
    else()
        file(INSTALL "${file}" DESTINATION "${CMAKE_INSTALL_PREFIX}")
    endif()
endforeach()
