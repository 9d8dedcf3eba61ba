# The browser build: the program compiled to WebAssembly with Emscripten,
# behind the web display, and put together with the terminal into one page,
# encounters.html, that loads nothing. Configured through the preset "web"
# (or emcmake), never in a native build.
#
#   encounters            the program: encounters.js and encounters.wasm
#   encounters_page       encounters.html, everything inline (the default target)
#   encounters_session    a test tool under Node: the screens the program's own
#                         code draws for a seed and a row of keys
#   tests web_page_ENGINE the page's tests in each engine: chromium (headless),
#                         firefox (firefox-esr, headless) and webkit (WebKitGTK's
#                         MiniBrowser under Xvfb, through webkit2gtk-driver); the
#                         last two play the tone into pulseaudio's null sink

find_program(ENCOUNTERS_NODE NAMES node nodejs REQUIRED)
find_program(ENCOUNTERS_NPM NAMES npm REQUIRED)

# Emscripten's JavaScript optimiser needs acorn, which Debian ships as
# node-acorn in a folder that this machine's Node only searches when NODE_PATH
# names it. Linking runs the optimiser, so the link sets it.
find_path(ENCOUNTERS_NODE_MODULES acorn/package.json
  PATHS /usr/share/nodejs /usr/lib/nodejs /usr/lib/node_modules /usr/local/lib/node_modules
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT ENCOUNTERS_NODE_MODULES)
  message(FATAL_ERROR "acorn not found for Emscripten's optimiser: install Debian's node-acorn")
endif()
set(ENCOUNTERS_EMCC_ENV ${CMAKE_COMMAND} -E env NODE_PATH=${ENCOUNTERS_NODE_MODULES})

# xterm.js and the test browsers' drivers, exactly as pinned in web/'s lock
# file, installed into the build folder and again whenever the lock changes.
set(ENCOUNTERS_WEB_PACKAGES ${PROJECT_BINARY_DIR}/web-packages)
configure_file(${PROJECT_SOURCE_DIR}/web/package.json ${ENCOUNTERS_WEB_PACKAGES}/package.json COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/web/package-lock.json ${ENCOUNTERS_WEB_PACKAGES}/package-lock.json COPYONLY)
file(SHA256 ${PROJECT_SOURCE_DIR}/web/package-lock.json ENCOUNTERS_LOCK_HASH)
set(ENCOUNTERS_LOCK_STAMP ${ENCOUNTERS_WEB_PACKAGES}/node_modules/.installed-from-lock)
set(ENCOUNTERS_INSTALLED_HASH "")
if(EXISTS ${ENCOUNTERS_LOCK_STAMP})
  file(READ ${ENCOUNTERS_LOCK_STAMP} ENCOUNTERS_INSTALLED_HASH)
endif()
if(NOT ENCOUNTERS_INSTALLED_HASH STREQUAL ENCOUNTERS_LOCK_HASH)
  message(STATUS "Installing the npm packages of web/package-lock.json")
  execute_process(COMMAND ${ENCOUNTERS_NPM} ci --no-audit --no-fund --loglevel=error
    WORKING_DIRECTORY ${ENCOUNTERS_WEB_PACKAGES} RESULT_VARIABLE npm_result)
  if(NOT npm_result EQUAL 0)
    message(FATAL_ERROR "npm ci failed in ${ENCOUNTERS_WEB_PACKAGES}")
  endif()
  file(WRITE ${ENCOUNTERS_LOCK_STAMP} ${ENCOUNTERS_LOCK_HASH})
endif()
set(ENCOUNTERS_XTERM ${ENCOUNTERS_WEB_PACKAGES}/node_modules/@xterm/xterm)

set_target_properties(encounters PROPERTIES SUFFIX ".js" CXX_LINKER_LAUNCHER "${ENCOUNTERS_EMCC_ENV}")
target_link_options(encounters PRIVATE
  # Waiting for a key or for the tone unwinds to the page and comes back.
  -sASYNCIFY=1
  -sASYNCIFY_STACK_SIZE=16384
  # Started by the page as createEncounters({page, wasmBinary, ...}).
  -sMODULARIZE=1
  -sEXPORT_NAME=createEncounters
  -sENVIRONMENT=web
  # No files, no eval: the page's security policy allows neither.
  -sFILESYSTEM=0
  -sDYNAMIC_EXECUTION=0
  -sEXIT_RUNTIME=0
  -sINITIAL_MEMORY=4194304
  -sTOTAL_STACK=262144
  # The Prepare panel asks for a sheet (src/cli/page_sheet.cpp) and reads it
  # from memory, which grows for a long sheet.
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_encountersPrepareSheet,_encountersPreparedText,_encountersPreparedSize
  -sEXPORTED_RUNTIME_METHODS=HEAPU8
  -sALLOW_MEMORY_GROWTH=1
  -sMAXIMUM_MEMORY=67108864)

set(ENCOUNTERS_PAGE ${PROJECT_BINARY_DIR}/encounters.html)
set(ENCOUNTERS_PAGE_PARTS
  ${PROJECT_SOURCE_DIR}/web/page.html
  ${PROJECT_SOURCE_DIR}/web/page.css
  ${PROJECT_SOURCE_DIR}/web/page.js
  ${PROJECT_SOURCE_DIR}/web/inline_page.js
  ${ENCOUNTERS_XTERM}/lib/xterm.js
  ${ENCOUNTERS_XTERM}/css/xterm.css
  ${ENCOUNTERS_XTERM}/LICENSE
  ${PROJECT_SOURCE_DIR}/LICENSE)
set(ENCOUNTERS_LICENCE_FILE ${PROJECT_SOURCE_DIR}/LICENSE)
add_custom_command(OUTPUT ${ENCOUNTERS_PAGE}
  COMMAND ${ENCOUNTERS_NODE} ${PROJECT_SOURCE_DIR}/web/inline_page.js ${ENCOUNTERS_PAGE}
    ${PROJECT_SOURCE_DIR}/web/page.html
    XTERM_CSS=${ENCOUNTERS_XTERM}/css/xterm.css
    PAGE_CSS=${PROJECT_SOURCE_DIR}/web/page.css
    XTERM_JS=${ENCOUNTERS_XTERM}/lib/xterm.js
    PROGRAM_JS=$<TARGET_FILE:encounters>
    PROGRAM_WASM=$<TARGET_FILE_DIR:encounters>/encounters.wasm
    PAGE_JS=${PROJECT_SOURCE_DIR}/web/page.js
    XTERM_LICENCE=${ENCOUNTERS_XTERM}/LICENSE
    PROGRAM_LICENCE=${ENCOUNTERS_LICENCE_FILE}
  DEPENDS encounters ${ENCOUNTERS_PAGE_PARTS}
  COMMENT "Putting encounters.html together"
  VERBATIM)
add_custom_target(encounters_page ALL DEPENDS ${ENCOUNTERS_PAGE})

# Packages: the page is a package of its own, put beside the others in
# BUILD/packages (CPack's External generator also writes a JSON description).
install(FILES ${ENCOUNTERS_PAGE} DESTINATION .)
set(CPACK_GENERATOR External)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/web_package.cmake)
include(CPack)

if(ENCOUNTERS_TESTS)
  add_executable(encounters_session tests/web/session_screens.cpp)
  target_link_libraries(encounters_session PRIVATE encounters_core)
  # It seeds as the page does, through the web part's own header.
  encounters_link_platform_part(encounters_session web)
  set_target_properties(encounters_session PROPERTIES SUFFIX ".js" CXX_LINKER_LAUNCHER "${ENCOUNTERS_EMCC_ENV}")
  target_link_options(encounters_session PRIVATE -sENVIRONMENT=node -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0 -sFILESYSTEM=0
    --pre-js ${PROJECT_SOURCE_DIR}/tests/web/session_output.js)
  set_property(TARGET encounters_session APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/tests/web/session_output.js)

  enable_testing()
  # The system's Chromium for the tests; without one they look on PATH.
  find_program(ENCOUNTERS_CHROMIUM NAMES chromium chromium-browser)
  set(ENCOUNTERS_TEST_CHROMIUM "")
  if(ENCOUNTERS_CHROMIUM)
    set(ENCOUNTERS_TEST_CHROMIUM ${ENCOUNTERS_CHROMIUM})
  endif()
  # The same cases in each engine, one test each, so that they run side by side.
  foreach(engine chromium firefox webkit)
    add_test(NAME web_page_${engine}
      COMMAND ${ENCOUNTERS_NODE} --test ${PROJECT_SOURCE_DIR}/tests/web/page.test.cjs
        ${PROJECT_SOURCE_DIR}/tests/web/keys_during_tone.test.cjs)
    set_tests_properties(web_page_${engine} PROPERTIES
      TIMEOUT 300
      LABELS web
      ENVIRONMENT "ENCOUNTERS_ENGINE=${engine};NODE_PATH=${ENCOUNTERS_WEB_PACKAGES}/node_modules;ENCOUNTERS_PAGE=${ENCOUNTERS_PAGE};ENCOUNTERS_SESSION=$<TARGET_FILE:encounters_session>;ENCOUNTERS_CHROMIUM=${ENCOUNTERS_TEST_CHROMIUM};ENCOUNTERS_LICENCE=${ENCOUNTERS_LICENCE_FILE};ENCOUNTERS_XTERM_LICENCE=${ENCOUNTERS_XTERM}/LICENSE")
  endforeach()
endif()
