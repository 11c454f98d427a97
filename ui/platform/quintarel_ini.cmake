# The INI store behind the settings file and the rules that read the main
# window's settings from it: plain C++, no Qt, so that the tests and the fuzz
# target can build them on their own. Included by this folder's
# CMakeLists.txt and by the test folders when the windows are not built.
add_library(quintarel_ini STATIC
  ${CMAKE_CURRENT_LIST_DIR}/fichier_ini.h
  ${CMAKE_CURRENT_LIST_DIR}/fichier_ini.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fichier_disque.h
  ${CMAKE_CURRENT_LIST_DIR}/fichier_disque.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reglages_fenetre.h
  ${CMAKE_CURRENT_LIST_DIR}/reglages_fenetre.cpp
)
target_include_directories(quintarel_ini PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_compile_features(quintarel_ini PUBLIC cxx_std_20)
