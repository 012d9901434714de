# Writes the service worker of the browser build's site (cmake -P, after linking):
# its cache name is a digest of every file it keeps, so each build that changes any of
# them gets a new cache, and an unchanged rebuild keeps the old one.
#
#   cmake -DSITE=<folder> -DTEMPLATE=<quenda-sw.js.in> -DFILES=a,b,c -P WebSiteVersion.cmake
foreach(var SITE TEMPLATE FILES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "WebSiteVersion.cmake needs -D${var}")
  endif()
endforeach()
string(REPLACE "," ";" FILES "${FILES}")
set(digests "")
set(list "")
foreach(file IN LISTS FILES)
  if(NOT EXISTS "${SITE}/${file}")
    message(FATAL_ERROR "The site has no ${file}, which the service worker is to keep")
  endif()
  file(SHA256 "${SITE}/${file}" digest)
  string(APPEND digests "${file} ${digest}\n")
  if(list)
    string(APPEND list ", ")
  endif()
  string(APPEND list "'${file}'")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 QUENDA_SITE_VERSION)
set(QUENDA_SITE_FILES "${list}")
configure_file("${TEMPLATE}" "${SITE}/quenda-sw.js" @ONLY)
