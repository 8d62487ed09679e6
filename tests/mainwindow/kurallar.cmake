# The cost rules, the entry-field behaviour and the cost amounts window. Included by this
# folder's CMakeLists.txt; paths are relative to this file so that it can be included anywhere.
orvenda_add_test(test_maliyet_kurallari
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_maliyet_kurallari.cpp
  LIBS orvenda_shared)
orvenda_add_test(test_giris_alani
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_giris_alani.cpp
  LIBS orvenda_shared Qt6::Widgets)
# The window is compiled in directly: the test needs nothing else of the main window.
orvenda_add_test(test_miktar_goster_formu
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_miktar_goster_formu.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../../src/mainwindow/miktar_goster_formu.cpp
  LIBS orvenda_shared Qt6::Widgets)
target_include_directories(test_miktar_goster_formu PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../../src/mainwindow)
