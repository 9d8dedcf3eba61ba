# CPack's package step for the browser build: the page is the package. CPack
# copies it out of its staging folder into the folder of the packages.
set(CPACK_EXTERNAL_BUILT_PACKAGES ${CPACK_TEMPORARY_DIRECTORY}/encounters.html)
