# The program as a page (included once at the top level): quendelhof.js and quendelhof.wasm, which the site's index.html loads
# (scripts/web-site.sh puts the site together). No file system: the pictures are fetched.
target_link_options(quendelhof PRIVATE -sENVIRONMENT=web -sFILESYSTEM=0 -sASYNCIFY_STACK_SIZE=65536)
set_target_properties(quendelhof PROPERTIES SUFFIX .js LINK_DEPENDS "${QUENDELHOF_WEB_PAGE_CALLS}")
# What never waits: the toolkit's list, the window's, and the program's helpers in unnamed
# namespaces (texts, numbers and the coin's seed), none of which shows a box or reads a picture.
# A box's observer is the tests' alone: the program has none, so handing it a box never waits.
quendelhof_web_never_waits(quendelhof ${QUENDELHOF_WINDOW_NEVER_WAITS} "(anonymous namespace)::*"
                           "tk::letObserverSee*")
# The browsers the page is for all decode UTF-8 with TextDecoder.
target_link_options(quendelhof PRIVATE -sTEXTDECODER=2)
