# kelvaro_headers(<target> PUBLIC <header>... [INTERNAL <header>...])
#
# The headers a layer's users may include, as "<folder>/<header>" with the
# layer's folder name: forwarding headers in the build tree, one folder per
# target, so a target sees only the headers of the targets it links. The
# INTERNAL headers are for the layer's own tests as well: the interface
# target <target>_internals exposes them together with the public ones.
# Not a FILE_SET HEADERS: its base folder would have to be the source root
# (the headers are named "<folder>/<header>"), and as an include folder of
# every user that shows every header of every layer, inner ones and those
# above alike.
function(kelvaro_headers target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;INTERNAL")
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME layer)
    set(public_dir ${PROJECT_BINARY_DIR}/include/${target})
    set(internal_dir ${PROJECT_BINARY_DIR}/include/${target}_internals)
    foreach(header IN LISTS arg_PUBLIC arg_INTERNAL)
        set(content "#include \"${CMAKE_CURRENT_SOURCE_DIR}/${header}\"\n")
        if(header IN_LIST arg_PUBLIC)
            file(CONFIGURE OUTPUT ${public_dir}/${layer}/${header} CONTENT "${content}")
        endif()
        file(CONFIGURE OUTPUT ${internal_dir}/${layer}/${header} CONTENT "${content}")
    endforeach()
    target_sources(${target} PRIVATE ${arg_PUBLIC} ${arg_INTERNAL})
    target_include_directories(${target} PUBLIC ${public_dir})
    add_library(${target}_internals INTERFACE)
    target_include_directories(${target}_internals INTERFACE ${internal_dir})
    target_link_libraries(${target}_internals INTERFACE ${target})
endfunction()
