# The browser build's libraries and page. scripts/web compiles SDL2, SDL2_ttf, SDL2_image,
# freetype, zlib and SQLite from their Debian sources into one prefix and passes it as
# QUENDA_WEB_PREFIX; they are imported here under the names the desktop build uses, so
# the modules link the same targets on either platform.

set(QUENDA_WEB_PREFIX "" CACHE PATH "Where scripts/web installed the WebAssembly libraries")
set(QUENDA_WEB_FONTS "/usr/share/fonts/truetype/dejavu" CACHE PATH "The folder of DejaVu Sans (fonts-dejavu-core)")
foreach(lib SDL2 SDL2_ttf SDL2_image freetype sqlite3 z)
  if(NOT EXISTS "${QUENDA_WEB_PREFIX}/lib/lib${lib}.a")
    message(FATAL_ERROR "lib${lib}.a is not in QUENDA_WEB_PREFIX (\"${QUENDA_WEB_PREFIX}\"): build with scripts/web")
  endif()
endforeach()
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(NOT EXISTS "${QUENDA_WEB_FONTS}/${font}")
    message(FATAL_ERROR "${font} is not in ${QUENDA_WEB_FONTS}: install fonts-dejavu-core")
  endif()
endforeach()

# Nothing here runs on a second thread (see the web platform backend): no pthreads.
foreach(option BUILD_TESTING QUENDA_BUILD_BENCH QUENDA_BUILD_TOOLS QUENDA_FUZZ QUENDA_SANITIZE)
  set(${option} OFF CACHE BOOL "Not part of the browser build" FORCE)
endforeach()

function(quenda_web_import target file)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${QUENDA_WEB_PREFIX}/lib/${file}"
    INTERFACE_INCLUDE_DIRECTORIES "${ARGN}")
endfunction()

set(include "${QUENDA_WEB_PREFIX}/include")
quenda_web_import(quenda_web_sdl2 libSDL2.a "${include};${include}/SDL2")
quenda_web_import(quenda_web_sdl2_ttf libSDL2_ttf.a "${include}/SDL2")
quenda_web_import(quenda_web_sdl2_image libSDL2_image.a "${include}/SDL2")
quenda_web_import(quenda_web_freetype libfreetype.a "${include}/freetype2")
quenda_web_import(SQLite::SQLite3 libsqlite3.a "${include}")
quenda_web_import(ZLIB::ZLIB libz.a "${include}")

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${include}")
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

add_library(quenda_platform_libraries INTERFACE)
target_link_libraries(quenda_platform_libraries INTERFACE quenda_web_sdl2_ttf quenda_web_freetype quenda_web_sdl2_image
  quenda_web_sdl2)

# C++ exceptions are part of the game's error handling (typed errors, rolled-back
# transactions): the browser build keeps them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The installable app's manifest takes its colours from the light theme, as the game's
# first frame shows it.
file(READ "${PROJECT_SOURCE_DIR}/resources/themes.json" quenda_themes)
string(JSON QUENDA_THEME_COLOR GET "${quenda_themes}" Light background)
string(JSON QUENDA_BACKGROUND_COLOR GET "${quenda_themes}" Light background)
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  "${PROJECT_SOURCE_DIR}/resources/themes.json" "${PROJECT_SOURCE_DIR}/packaging/web/manifest.webmanifest.in")
configure_file("${PROJECT_SOURCE_DIR}/packaging/web/manifest.webmanifest.in" "${PROJECT_BINARY_DIR}/page/manifest.webmanifest" @ONLY)

# Every file of the site but the service worker, which keeps them all.
set(QUENDA_WEB_SITE_FILES index.html quenda.js quenda.wasm quenda.data icon.svg icon.png manifest.webmanifest
  icons/icon-192.png icons/icon-512.png icons/icon-maskable-512.png)

# quenda_web_page(<executable>)
#
# Links the game as quenda.js and quenda.wasm with the fonts as packaged data
# (quenda.data), and puts the page beside them: index.html, the start-up, storage and
# phone scripts, the icons, the app's manifest and its service worker, whose cache is
# named after this build's files. The build folder is then the site.
function(quenda_web_page target)
  set(page "${PROJECT_SOURCE_DIR}/packaging/web")
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    "SHELL:-s ENVIRONMENT=web"
    "SHELL:-s ALLOW_MEMORY_GROWTH=1"
    "SHELL:-s INITIAL_MEMORY=33554432"
    "SHELL:-s EXIT_RUNTIME=0"
    "SHELL:-s FORCE_FILESYSTEM=1"
    "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency','UTF8ToString','stringToUTF8','lengthBytesUTF8']"
    "SHELL:-s EXPORTED_FUNCTIONS=['_main','_malloc','_free']"
    "SHELL:-s MIN_WEBGL_VERSION=1"
    "SHELL:-s MAX_WEBGL_VERSION=2"
    -lidbfs.js
    "SHELL:--pre-js ${page}/quenda-pre.js"
    "SHELL:--pre-js ${page}/quenda-phone.js"
    "SHELL:--preload-file ${QUENDA_WEB_FONTS}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
    "SHELL:--preload-file ${QUENDA_WEB_FONTS}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${page}/quenda-pre.js" "${page}/quenda-phone.js"
    "${page}/quenda-sw.js.in" "${page}/index.html")
  set(out "$<TARGET_FILE_DIR:${target}>")
  string(REPLACE ";" "," files "${QUENDA_WEB_SITE_FILES}")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy "${page}/index.html" "${out}/index.html"
    COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/resources/icon.svg" "${out}/icon.svg"
    COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/resources/icon.png" "${out}/icon.png"
    COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_BINARY_DIR}/page/manifest.webmanifest" "${out}/manifest.webmanifest"
    COMMAND ${CMAKE_COMMAND} -E copy_directory "${page}/icons" "${out}/icons"
    COMMAND ${CMAKE_COMMAND} "-DSITE=${out}" "-DTEMPLATE=${page}/quenda-sw.js.in" "-DFILES=${files}"
            -P "${PROJECT_SOURCE_DIR}/cmake/WebSiteVersion.cmake"
    VERBATIM)
endfunction()
