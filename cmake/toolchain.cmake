set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fPIC)
add_compile_definitions(QT_NO_KEYWORDS)

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let ccache work with precompiled headers, and across checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Collects the C++ files under the given folders, so that a new file needs no entry in a list.
function(sources_under result)
    set(patterns)
    foreach(folder IN LISTS ARGN)
        list(APPEND patterns ${folder}/*.cpp ${folder}/*.h)
    endforeach()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

set(COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <random>
    <ranges> <span> <vector> <QAbstractListModel> <QColor> <QDateTime> <QDebug> <QHash> <QImage> <QObject> <QQuaternion> <QString>
    <QVariant> <QVector2D> <QVector3D>)

# Stops the build when a file of a lower layer includes a header from a folder that it may not know.
function(forbid_includes target folders)
    get_target_property(files ${target} SOURCES)
    add_custom_command(OUTPUT ${target}.layering
        COMMAND ${CMAKE_COMMAND} "-DFILES=${files}" "-DFORBIDDEN=${folders}" -P ${CMAKE_SOURCE_DIR}/cmake/layering.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${target}.layering
        DEPENDS ${files}
        COMMENT "Checking the includes of ${target}"
        VERBATIM)
    target_sources(${target} PRIVATE ${target}.layering)
endfunction()
